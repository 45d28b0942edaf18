#pragma once

// What the renderer keeps beside each texture it made, so that the software path copies pixels
// 1:1 instead of rescaling them on every copy: each rectangle of a texture scaled once to each size
// it keeps being drawn at (the screen's density: a sprite at its camera's pixels a unit, a widget
// at the interface's), mirrored for sprites that face the other way; which of its rows are opaque
// (copied without blending); and which rectangles are one flat colour (the middle of a nine-slice),
// drawn as fills.
//
// A scaled copy is made once the same rectangle has been asked for at the same size in two game
// frames running (a frame drawn twice counts once), so that a pop-up growing in (a new size every
// frame) makes none; copies unused for a while are let go, and a change of screen size drops them
// all.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class TextureCopies {
public:
    // Copies unused this many game frames are let go.
    static constexpr std::int64_t KeepFrames = 300;
    // The pixel format every texture made here has.
    static constexpr Uint32 Format = SDL_PIXELFORMAT_ARGB8888;

    explicit TextureCopies(SDL_Renderer* sdl) : _sdl(sdl) {}
    ~TextureCopies();
    TextureCopies(const TextureCopies&) = delete;
    TextureCopies& operator=(const TextureCopies&) = delete;

    // Makes a texture of `pixels` (any format; converted to the one the renderer copies fastest).
    // Null when SDL cannot.
    SDL_Texture* Make(const SDL_Surface& pixels);
    // Makes a `width` x `height` texture whose pixels `fill` writes straight into its memory (in
    // Format, rows `pitch` bytes apart). Null when SDL cannot or `fill` fails.
    SDL_Texture* Make(int width, int height, const std::function<bool(void* pixels, int pitch)>& fill);
    // Destroys a texture made here with all its copies.
    void Destroy(SDL_Texture* texture);

    // Most runs of rows a piece keeps; a piece with more is blended whole.
    static constexpr std::size_t MostBands = 8;
    // Rows of a piece that are all opaque, or not.
    struct Band {
        int y = 0, height = 0;
        bool opaque = false;
    };
    // A rectangle of pixels that lands 1:1 on its target.
    struct Piece {
        SDL_Texture* texture = nullptr;  // none yet for a copy due in a frame that had made its share
        SDL_Rect source{};
        bool owned = false;  // a copy made here, not the texture itself
        // Kept in place: a pop-up growing in makes a piece of each new label every frame.
        std::array<Band, MostBands> bands{};
        std::size_t bandCount = 0;
        std::int64_t lastUsed = 0;
        std::span<const Band> Bands() const { return {bands.data(), bandCount}; }
    };
    // The piece to copy 1:1 for `source` (pixels of `texture`) drawn on a target of `width` x
    // `height` pixels, mirrored across x when asked. Null when there is none (yet); then the
    // caller scales from the texture itself.
    // A caller that can draw a copy's pixels without it passes `waiting`: scaled copies past this
    // frame's share then wait for a later frame (the first drawn frame of a stage would make them
    // all at once), and `waiting` tells that one is due.
    const Piece* OneToOne(SDL_Texture* texture, const SDL_Rect& source, int width, int height, bool mirrorX,
                          bool* waiting = nullptr);
    // Pixels of scaled copies made in one frame, when the caller can wait for the rest.
    static constexpr std::int64_t CopyPixelsPerFrame = 256 * 1024;
    // Makes copies still waiting, within this frame's share, so that one drawn only now and then
    // (the world behind a panel, drawn again when something in it changes) is ready the next time.
    void MakeWaiting();

    // The colour of every pixel of the rectangle, when they are all one.
    std::optional<SDL_Color> FlatColor(SDL_Texture* texture, const SDL_Rect& source);

    // The game frame the draws from now on belong to; the screen changed size when `resized`.
    void BeginFrame(std::int64_t frame, bool resized);
    // Pixels held by the copies, in bytes.
    std::size_t CopiedBytes() const;

private:
    using Key = std::tuple<int, int, int, int, int, int, bool>;  // source x, y, w, h; size; mirrored
    struct Entry {
        std::map<Key, Piece> pieces;
        // The frame each was last asked for: a few at a time, kept in a vector that a pop-up
        // growing in (a new size every frame) fills without allocating.
        std::vector<std::pair<Key, std::int64_t>> candidates;
        std::map<std::tuple<int, int, int, int>, std::optional<SDL_Color>> flat;
    };

    // Whether a scaled copy of `width` x `height` must wait for a later frame (only when the
    // caller can wait); counts it towards this frame's share when not.
    bool Waits(int width, int height, bool* waiting);
    Piece MakePiece(SDL_Texture* texture, const SDL_Rect& source, int width, int height, bool mirrorX);
    static void Release(const Piece& piece);

    SDL_Renderer* _sdl;
    std::vector<int> _columns;  // the source column of each target column, kept between copies
    std::int64_t _frame = 0;
    std::int64_t _copiedThisFrame = 0;  // pixels
    std::int64_t _sweptAt = 0;
    bool _anyWaiting = false;  // some piece's copy still waits
    std::unordered_map<SDL_Texture*, Entry> _entries;
};

}  // namespace engine
