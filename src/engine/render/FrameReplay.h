#pragma once

// While a result panel shows, the world behind it stands still: frame after frame starts with the
// very same draws. The headless software frame is kept as it stands after such a run of draws (at
// most two such points: where the still world ends, and where the still panel ends), and a later
// frame that begins with the same draws starts from the latest copy it can use instead of drawing
// them again. Draws are compared by everything that decides their pixels, so a frame comes out
// exactly as if drawn in full; a texture let go, or a new screen size, forgets it all.
//
// The renderer hands every draw to Submit and calls EndFrame last; `drawer` is called for each
// draw whose pixels must be drawn now (a draw held back is drawn later, in order, if the frame
// turns out to differ before the kept point).

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class FrameReplay {
public:
    // Everything that decides what a draw puts on the screen.
    struct Draw {
        enum class Kind : std::uint8_t { Clear, Quad };
        Kind kind = Kind::Quad;
        bool mirrorX = false;
        bool mirrorY = false;
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_FRect target{};
        SDL_FPoint centre{};
        float angle = 0.0f;
        Color color;

        bool operator==(const Draw& other) const;
    };

    // A run of draws kept must cover at least this many screens to be worth a copy of the frame.
    static constexpr double ScreensWorthKeeping = 2.0;
    static constexpr std::size_t MostKept = 2;

    // `sdl` (may be null) is flushed before the frame's pixels are read or written.
    explicit FrameReplay(SDL_Renderer* sdl) : _sdl(sdl) {}

    // Starts a frame drawn into `frame` (null: nothing is kept or skipped).
    void BeginFrame(SDL_Surface* frame);
    template <class Drawer>
    void Submit(const Draw& draw, Drawer&& drawer);
    template <class Drawer>
    void EndFrame(Drawer&& drawer);
    // Forgets what was kept (between frames: a texture went away, the screen changed size).
    void Forget();

    // For checks: draws that were not drawn again in the last frame.
    std::size_t Skipped() const { return _skipped; }
    std::size_t CopiesHeld() const { return _kept.size(); }

private:
    // The frame's pixels after its first `at` draws.
    struct Kept {
        std::size_t at = 0;
        std::vector<Uint8> pixels;
    };

    double Area(const Draw& draw) const;
    void Keep(std::size_t at);
    // Goes on from the latest copy kept at or before draw `at` (or from the frame's start),
    // drawing what was held back after it.
    template <class Drawer>
    void Resume(std::size_t at, Drawer&& drawer);
    bool Worth() const { return _frame != nullptr && _areaSince >= ScreensWorthKeeping * _frame->w * _frame->h; }

    SDL_Renderer* _sdl;
    SDL_Surface* _frame = nullptr;
    std::vector<Draw> _previous;
    std::vector<Draw> _current;
    std::vector<Kept> _kept;  // earliest first
    bool _same = false;       // this frame's draws so far are the last frame's
    bool _holding = false;    // and they are held back, up to the last kept point
    double _areaSince = 0.0;  // pixels drawn since the frame began or was restored
    std::size_t _skipped = 0;
};

template <class Drawer>
void FrameReplay::Resume(std::size_t at, Drawer&& drawer) {
    _holding = false;
    while (!_kept.empty() && _kept.back().at > at) _kept.pop_back();
    std::size_t from = 0;
    if (!_kept.empty()) {
        if (_sdl != nullptr) SDL_RenderFlush(_sdl);
        std::copy(_kept.back().pixels.begin(), _kept.back().pixels.end(), static_cast<Uint8*>(_frame->pixels));
        from = _kept.back().at;
    }
    _skipped = from;
    _areaSince = 0.0;
    for (std::size_t i = from; i < at; ++i) {
        drawer(_current[i]);
        _areaSince += Area(_current[i]);
    }
}

template <class Drawer>
void FrameReplay::Submit(const Draw& draw, Drawer&& drawer) {
    const std::size_t at = _current.size();
    _current.push_back(draw);
    const bool same = _same && at < _previous.size() && _previous[at] == draw;
    if (_holding) {
        if (same && at < _kept.back().at) return;
        Resume(at, drawer);
    }
    if (_same && !same) {
        _same = false;
        if (Worth()) Keep(at);
    }
    drawer(draw);
    _areaSince += Area(draw);
}

template <class Drawer>
void FrameReplay::EndFrame(Drawer&& drawer) {
    if (_holding) Resume(_current.size(), drawer);
    // The same frame as the last: the whole of it is worth keeping.
    if (_same && _current.size() == _previous.size() && Worth()) Keep(_current.size());
    _previous.swap(_current);
    _current.clear();
}

}  // namespace engine
