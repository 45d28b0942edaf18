#pragma once

// Plays sprite clips (engine/render/SpriteClip.h) on the Sprite of its own object.
//
//     animator->Play("basic_attack1");                    // frame 0, both callbacks cleared
//     animator->AnimationCompleted = [this](engine::SpriteAnimator&, const engine::SpriteClip&) { EndBlow(); };
//     animator->AnimationEventTriggered = [this](engine::SpriteAnimator&, const engine::SpriteClip&, int frame) {
//         HitTest();
//     };
//
// The contract:
//  - Play(name) starts that clip from frame 0, also when it is already playing, and clears both
//    callbacks. A name none of the animator's libraries holds logs one error and changes nothing.
//  - Clips run on scaled frame time, in the animator's update. Frame i shows from i / fps seconds.
//  - A frame event fires for every event frame reached, in order, even when one long frame passes
//    several (a looping clip fires them again on every round); frame 0's event fires on the first
//    update after Play.
//  - A once-clip completes when its last frame has shown for 1 / fps seconds: it stays on the last
//    frame, IsPlaying turns false, and the completion callback fires once. Looping clips never
//    complete; a clip interrupted by Play or Stop never completes.
//  - Callbacks may call Play: the old clip stops at once (no later events, no completion).
//  - A hidden object (switched off) keeps its clip's place; it goes on when switched on again.
//
// Scene data: {"type": "SpriteAnimator", "fields": {"libraries": ["Character1"],
//              "defaultClip": "basic_wait", "playAutomatically": true}}

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/render/SpriteClip.h"

namespace engine {

class Sprite;

class SpriteAnimator : public Component {
public:
    using CompletedHandler = std::function<void(SpriteAnimator&, const SpriteClip&)>;
    using EventHandler = std::function<void(SpriteAnimator&, const SpriteClip&, int frame)>;

    // With room for the libraries an animator usually has, so that its first clip in play allocates nothing.
    SpriteAnimator() { _loaded.reserve(2); }

    // Clip library names, searched in order.
    std::vector<std::string> libraries;
    std::string defaultClip;
    bool playAutomatically = false;

    CompletedHandler AnimationCompleted;
    EventHandler AnimationEventTriggered;

    bool Play(std::string_view clip);
    // Stops where it is (no completion).
    void Stop();
    bool IsPlaying() const { return _playing; }
    bool IsPlaying(std::string_view clip) const { return _playing && _clip != nullptr && _clip->name == clip; }
    // The clip last played (also once it has completed), or null.
    const SpriteClip* CurrentClip() const { return _clip; }
    int CurrentFrame() const { return _frame; }
    // The clip of that name in the animator's libraries, or null.
    const SpriteClip* GetClipByName(std::string_view clip);

    // Moves the clip on by that much time; the update step calls it with the scaled frame time.
    void Advance(double seconds);

    // Adds a library made elsewhere (tests), searched after those named.
    void AddLibrary(std::shared_ptr<const SpriteClipLibrary> library) { _extra.push_back(std::move(library)); }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowFrame(int frame);
    const SpriteClip* FindClip(std::string_view clip, std::shared_ptr<const SpriteClipLibrary>& owner);

    std::vector<std::shared_ptr<const SpriteClipLibrary>> _extra;
    std::vector<std::shared_ptr<const SpriteClipLibrary>> _loaded;
    std::size_t _loadedCount = 0;  // how many names of `libraries` were looked up
    std::set<std::string, std::less<>> _reportedMissing;
    std::shared_ptr<const SpriteClipLibrary> _clipOwner;
    const SpriteClip* _clip = nullptr;
    Handle<Sprite> _sprite;
    double _time = 0.0;
    long long _lastFired = -1;
    int _frame = 0;
    bool _playing = false;
    std::uint64_t _generation = 0;  // changes with every Play and Stop
};

}  // namespace engine
