/*
 * Plays clips by showing their frames on the object's Sprite as time passes. Play finds a clip and
 * resets the clock; Update then feeds each time step to Advance, which fires the events passed,
 * shows the frame reached and reports the end of a clip that does not loop. Handlers may call Play
 * or Stop, and _generation tells Advance that one did.
 */
#include "engine/render/SpriteAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Frame times are sums of float steps; a step that lands a hair short of a frame still reaches it.
constexpr double FrameSlack = 1e-6;
// A looping clip under a huge time step fires at most this many frames in one update.
constexpr long long MostFramesPerUpdate = 1000;

}  // namespace

// The owner is dropped on return, so the pointer lasts only as long as something else holds the
// library.
const SpriteClip* SpriteAnimator::GetClipByName(std::string_view clip) {
    std::shared_ptr<const SpriteClipLibrary> owner;
    return FindClip(clip, owner);
}

const SpriteClip* SpriteAnimator::FindClip(std::string_view clip, std::shared_ptr<const SpriteClipLibrary>& owner) {
    if (_loadedCount != libraries.size()) {
        _loaded.clear();
        SpriteClipCache* cache = SpriteClipCache::Of(*this);
        for (const std::string& name : libraries) {
            std::shared_ptr<const SpriteClipLibrary> library = cache != nullptr ? cache->Find(name) : nullptr;
            if (library != nullptr) _loaded.push_back(std::move(library));
        }
        _loadedCount = libraries.size();
    }
    // When a name occurs twice, the first library listed wins, and _loaded comes before _extra.
    for (const auto* list : {&_loaded, &_extra}) {
        for (const auto& library : *list) {
            if (const SpriteClip* found = library->FindClip(clip)) {
                owner = library;
                return found;
            }
        }
    }
    return nullptr;
}

bool SpriteAnimator::Play(std::string_view name) {
    std::shared_ptr<const SpriteClipLibrary> owner;
    const SpriteClip* clip = FindClip(name, owner);
    if (clip == nullptr) {
        if (_reportedMissing.insert(std::string(name)).second) {
            Log::Error("no sprite clip \"" + std::string(name) + "\" in the animator of \"" + GetGameObject().Name() +
                       "\"");
        }
        // The clip already playing goes on untouched.
        return false;
    }
    ++_generation;
    _clipOwner = std::move(owner);  // keeps the clip alive even if the library list changes
    _clip = clip;
    _time = 0.0;
    // Nothing has fired yet, so frame 0's event comes with the next Advance, even one of zero
    // seconds.
    _lastFired = -1;
    _playing = true;
    // Handlers belong to one run of a clip: set them after Play, not before.
    AnimationCompleted = nullptr;
    AnimationEventTriggered = nullptr;
    ShowFrame(0);
    return true;
}

void SpriteAnimator::Stop() {
    ++_generation;
    _playing = false;
}

void SpriteAnimator::ShowFrame(int frame) {
    _frame = frame;
    if (!_sprite) _sprite = GetGameObject().GetComponent<Sprite>();
    if (_sprite) _sprite->SetSprite(_clip->atlas, _clip->frames[static_cast<std::size_t>(frame)]);
}

void SpriteAnimator::Advance(double seconds) {
    if (!_playing || _clip == nullptr) return;
    const SpriteClip& clip = *_clip;
    const std::uint64_t generation = _generation;
    const long long count = static_cast<long long>(clip.frames.size());
    if (seconds > 0.0) _time += seconds;
    // At 10 frames a second, a time of 0.29999999 gives 2.9999999, which the slack lifts to frame
    // 3.
    long long reached = static_cast<long long>(std::floor(_time * clip.fps + FrameSlack));
    bool completes = !clip.loop && reached >= count;
    // With four frames and no loop, reaching 4 completes the clip, but the last frame fired is 3.
    long long lastToFire = clip.loop ? reached : std::min(reached, count - 1);
    if (lastToFire - _lastFired > MostFramesPerUpdate) _lastFired = lastToFire - MostFramesPerUpdate;
    // _lastFired counts on across loops: in a loop of four frames, 5 means index 1.
    while (_lastFired < lastToFire) {
        ++_lastFired;
        int index = static_cast<int>(_lastFired % count);
        if (!clip.HasEventAt(index)) continue;
        // Shown first, so that the handler finds the sprite on the event's own frame.
        ShowFrame(index);
        if (AnimationEventTriggered) {
            EventHandler handler = AnimationEventTriggered;  // the handler may replace itself
            handler(*this, clip, index);
            if (_generation != generation) return;  // a callback played another clip
        }
    }
    ShowFrame(static_cast<int>(clip.loop ? reached % count : std::min(reached, count - 1)));
    if (completes) {
        // Cleared before the handler runs, so that a Play inside it stays in force.
        _playing = false;
        if (AnimationCompleted) {
            CompletedHandler handler = AnimationCompleted;
            handler(*this, clip);
        }
    }
}

void SpriteAnimator::Awake() {
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void SpriteAnimator::Update() { Advance(Time::DeltaTime()); }

}  // namespace engine
