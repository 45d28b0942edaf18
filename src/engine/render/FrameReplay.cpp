/*
 * Sets up each frame, forgets old copies and takes new ones for the templates in the header.
 * BeginFrame decides whether draws may be held back, Area gives the pixel counts that Worth
 * weighs, and Keep copies the frame.
 */
#include "engine/render/FrameReplay.h"

#include <algorithm>
#include <cstring>

namespace engine {

bool FrameReplay::Draw::operator==(const Draw& other) const {
    return kind == other.kind && mirrorX == other.mirrorX && mirrorY == other.mirrorY && texture == other.texture &&
           source.x == other.source.x && source.y == other.source.y && source.w == other.source.w &&
           source.h == other.source.h && target.x == other.target.x && target.y == other.target.y &&
           target.w == other.target.w && target.h == other.target.h && centre.x == other.centre.x &&
           centre.y == other.centre.y && angle == other.angle && color == other.color;
}

void FrameReplay::BeginFrame(SDL_Surface* frame) {
    // The pixels of a surface that needs locking cannot be read directly, so it counts as no
    // frame.
    if (frame != nullptr && SDL_MUSTLOCK(frame)) frame = nullptr;
    if (frame != _frame) Forget();
    _frame = frame;
    _current.clear();
    _same = _frame != nullptr && !_previous.empty();
    _holding = _same && !_kept.empty();
    _areaSince = 0.0;
    _skipped = 0;
}

void FrameReplay::Forget() {
    if (_holding) return;  // only between frames, or once what was held back is drawn
    _kept.clear();
    // In mid-frame the last frame's draws stay, since Submit still compares against them.
    if (_current.empty()) _previous.clear();
}

double FrameReplay::Area(const Draw& draw) const {
    if (_frame == nullptr) return 0.0;
    if (draw.kind == Draw::Kind::Clear) return static_cast<double>(_frame->w) * _frame->h;
    const float left = std::max(draw.target.x, 0.0f), top = std::max(draw.target.y, 0.0f);
    const float right = std::min(draw.target.x + draw.target.w, static_cast<float>(_frame->w));
    const float bottom = std::min(draw.target.y + draw.target.h, static_cast<float>(_frame->h));
    // On a 640 by 480 frame, a 100 by 100 target at x -40, y 0 counts 60 * 100 = 6000 pixels; one
    // wholly outside counts 0.
    return right > left && bottom > top ? static_cast<double>(right - left) * (bottom - top) : 0.0;
}

void FrameReplay::Keep(std::size_t at) {
    // Copies stay in rising order of `at`, which Resume relies on when it drops them from the
    // back.
    if (!_kept.empty() && _kept.back().at >= at) return;
    if (_sdl != nullptr) SDL_RenderFlush(_sdl);
    // The earliest point stays (the still world); a later one takes the last one's place.
    Kept kept = _kept.size() == MostKept ? std::move(_kept.back()) : Kept{};
    if (_kept.size() == MostKept) _kept.pop_back();
    const std::size_t bytes = static_cast<std::size_t>(_frame->pitch) * static_cast<std::size_t>(_frame->h);
    kept.at = at;
    kept.pixels.resize(bytes);
    std::memcpy(kept.pixels.data(), _frame->pixels, bytes);
    _kept.push_back(std::move(kept));
    _areaSince = 0.0;
}

}  // namespace engine
