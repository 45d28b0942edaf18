/*
 * Creates streaming textures and keeps an entry for each, holding what has been worked out about
 * its pixels: 1:1 pieces, sizes asked for once, and flat colours. BeginFrame comes before a
 * frame's draws, as it sets the frame number that ages pieces and resets the copy budget. OneToOne
 * answers from the pieces, or moves a new size from candidate to piece, perhaps without pixels
 * until Waits grants room. MakeWaiting fills such pieces later, and MakePiece does the scaling and
 * the search for opaque rows for both. Textures without an entry get no piece and no flat colour.
 */
#include "engine/render/TextureCopies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/render/SurfaceCopy.h"

namespace engine {
namespace {

// Pieces no larger than this are scaled; a larger target is a stretch (a bar's middle) that
// would cost more memory than it saves time.
constexpr int LargestCopySide = 4096;

// Reads the pixels of a texture made here; the software renderer hands out its own memory.
class Locked {
public:
    // A failed lock leaves the pointer null, which Ok reports and which keeps the destructor from
    // unlocking what was never locked. Check Ok before calling Row.
    explicit Locked(SDL_Texture* texture) : _texture(texture) {
        if (SDL_LockTexture(texture, nullptr, &_pixels, &_pitch) != 0) _pixels = nullptr;
    }
    ~Locked() {
        if (_pixels != nullptr) SDL_UnlockTexture(_texture);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    bool Ok() const { return _pixels != nullptr; }
    // The pitch is in bytes and may exceed width * 4, so the row is found with byte arithmetic
    // before the cast to pixels.
    const Uint32* Row(int y) const {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_pixels) +
                                               static_cast<std::ptrdiff_t>(y) * _pitch);
    }
    Uint32* Row(int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(_pixels) + static_cast<std::ptrdiff_t>(y) * _pitch);
    }
    int Pitch() const { return _pitch; }

private:
    SDL_Texture* _texture;
    void* _pixels = nullptr;
    int _pitch = 0;
};

bool SizeOf(SDL_Texture* texture, int& width, int& height) {
    return SDL_QueryTexture(texture, nullptr, nullptr, &width, &height) == 0 && width > 0 && height > 0;
}

// Streaming access is required, because SDL_LockTexture refuses other textures and Locked is how
// pixels are read and written here.
SDL_Texture* MakeStreaming(SDL_Renderer* sdl, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(sdl, TextureCopies::Format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

// Pieces that are not owned point at the texture itself, so Release skips them and the texture is
// destroyed just once.
TextureCopies::~TextureCopies() {
    for (auto& [texture, entry] : _entries) {
        for (auto& [key, piece] : entry.pieces) Release(piece);
        SDL_DestroyTexture(texture);
    }
}

SDL_Texture* TextureCopies::Make(const SDL_Surface& pixels) {
    // Straight into the texture's own memory, converted on the way: no copy in between.
    return Make(pixels.w, pixels.h, [&pixels](void* to, int pitch) {
        return SDL_ConvertPixels(pixels.w, pixels.h, pixels.format->format, pixels.pixels, pixels.pitch, Format, to,
                                 pitch) == 0;
    });
}

SDL_Texture* TextureCopies::Make(int width, int height, const std::function<bool(void* pixels, int pitch)>& fill) {
    SDL_Texture* texture = MakeStreaming(_sdl, width, height);
    if (texture == nullptr) return nullptr;
    bool filled = false;
    {
        // The inner scope ends the lock before the texture is destroyed or handed out, which also
        // makes SDL take up the written pixels.
        Locked to(texture);
        filled = to.Ok() && fill(to.Row(0), to.Pitch());
    }
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    _entries.emplace(texture, Entry{});
    return texture;
}

// The entry goes with the texture, since SDL may reuse the address for a later texture, which
// would then inherit stale pieces and colours. A texture without an entry is still destroyed.
void TextureCopies::Destroy(SDL_Texture* texture) {
    auto found = _entries.find(texture);
    if (found != _entries.end()) {
        for (auto& [key, piece] : found->second.pieces) Release(piece);
        _entries.erase(found);
    }
    SDL_DestroyTexture(texture);
}

void TextureCopies::Release(const Piece& piece) {
    if (piece.owned && piece.texture != nullptr) SDL_DestroyTexture(piece.texture);
}

void TextureCopies::BeginFrame(std::int64_t frame, bool resized) {
    // A frame drawn twice keeps its count, so both drawings share one budget.
    if (frame != _frame) _copiedThisFrame = 0;
    _frame = frame;
    // Let go of what is no longer drawn, a few times a second.
    if (!resized && frame - _sweptAt < 30 && frame >= _sweptAt) return;
    // Reached on a resize, 30 frames after the last sweep, or when the frame number has gone
    // backwards. A sweep at frame 100 is thus followed by one at 130, and a piece can outlive
    // KeepFrames by up to 29 frames when frames advance one at a time.
    _sweptAt = frame;
    for (auto& [texture, entry] : _entries) {
        std::erase_if(entry.pieces, [&](auto& item) {
            if (!resized && _frame - item.second.lastUsed <= KeepFrames) return false;
            Release(item.second);
            return true;
        });
        // A candidate more than 2 frames old could no longer earn a copy in OneToOne, so dropping
        // it loses nothing.
        std::erase_if(entry.candidates, [&](const auto& item) { return resized || _frame - item.second > 2; });
    }
}

std::size_t TextureCopies::CopiedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : _entries) {
        for (const auto& [key, piece] : entry.pieces) {
            // Pieces that borrow the texture, and those still waiting for pixels, are not owned
            // and count as nothing.
            if (piece.owned)
                bytes += static_cast<std::size_t>(piece.source.w) * static_cast<std::size_t>(piece.source.h) * 4;
        }
    }
    return bytes;
}

const TextureCopies::Piece* TextureCopies::OneToOne(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                                                    bool mirrorX, bool* waiting) {
    if (waiting != nullptr) *waiting = false;
    auto found = _entries.find(texture);
    int textureW = 0, textureH = 0;
    if (found == _entries.end() || source.w <= 0 || source.h <= 0 || width <= 0 || height <= 0 ||
        !SizeOf(texture, textureW, textureH) || source.x < 0 || source.y < 0 || source.x + source.w > textureW ||
        source.y + source.h > textureH) {
        return nullptr;
    }
    Entry& entry = found->second;
    const Key key{source.x, source.y, source.w, source.h, width, height, mirrorX};
    auto known = entry.pieces.find(key);
    if (known != entry.pieces.end()) {
        // Touched even while the piece still waits, so a size in steady use is not swept before
        // its pixels are made.
        known->second.lastUsed = _frame;
        if (known->second.texture != nullptr) return &known->second;
        // Due in an earlier frame that had made its share: made as soon as a frame has room.
        if (Waits(width, height, waiting)) return nullptr;
        Piece piece = MakePiece(texture, source, width, height, mirrorX);
        // A failed copy drops the waiting piece, so the size has to qualify as a candidate again
        // instead of being retried on every draw.
        if (piece.texture == nullptr) {
            entry.pieces.erase(known);
            return nullptr;
        }
        known->second = std::move(piece);
        return &known->second;
    }
    // A pixel more or less is the rounding of the target's edges, not a scale.
    const bool same = !mirrorX && std::abs(source.w - width) <= 1 && std::abs(source.h - height) <= 1 &&
                      source.x + width <= textureW && source.y + height <= textureH;
    // Unscaled pieces skip the candidates and the budget, since they borrow the texture and copy
    // no pixels.
    if (!same) {
        if (width > LargestCopySide || height > LargestCopySide) return nullptr;
        // Asked for again in the next drawn frame: the size is kept for a while, so it gets a copy.
        auto candidate = std::find_if(entry.candidates.begin(), entry.candidates.end(),
                                      [&](const auto& item) { return item.first == key; });
        if (candidate == entry.candidates.end()) {
            entry.candidates.emplace_back(key, _frame);
            return nullptr;
        }
        // A size first asked for at frame 10 gets its copy when asked again at 11 or 12. A repeat
        // within frame 10 changes nothing, and one at 13 starts the wait over from 13.
        if (candidate->second == _frame || _frame - candidate->second > 2) {
            candidate->second = _frame;
            return nullptr;
        }
        *candidate = entry.candidates.back();
        // The last candidate has taken the place of the promoted one, which is cheap and fine
        // because their order carries no meaning.
        entry.candidates.pop_back();
        if (Waits(width, height, waiting)) {
            // Kept, and let go, as the copy itself would be; only its pixels wait.
            Piece due;
            due.lastUsed = _frame;
            entry.pieces.emplace(key, due);
            _anyWaiting = true;
            return nullptr;
        }
    }
    Piece piece = MakePiece(texture, source, width, height, mirrorX);
    if (piece.texture == nullptr) return nullptr;
    // Map nodes do not move, so the returned pointer survives later insertions. It ends when the
    // piece is erased, by a sweep in BeginFrame or by Destroy.
    return &entry.pieces.emplace(key, std::move(piece)).first->second;
}

void TextureCopies::MakeWaiting() {
    if (!_anyWaiting) return;
    bool left = false;
    for (auto& [texture, entry] : _entries) {
        for (auto it = entry.pieces.begin(); it != entry.pieces.end();) {
            Piece& piece = it->second;
            if (piece.texture != nullptr) {
                ++it;
                continue;
            }
            const auto& [x, y, w, h, width, height, mirrorX] = it->first;
            bool waiting = false;
            // The non-null pointer is what makes Waits apply the budget. A piece that does not fit
            // is passed over, but a smaller one after it may still fit.
            if (Waits(width, height, &waiting)) {
                left = true;
                ++it;
                continue;
            }
            Piece made = MakePiece(texture, {x, y, w, h}, width, height, mirrorX);
            if (made.texture == nullptr) {
                it = entry.pieces.erase(it);
                continue;
            }
            // Making the pixels is not a use: the age still runs from the last request, so a piece
            // nobody draws is let go on time.
            made.lastUsed = piece.lastUsed;
            piece = std::move(made);
            ++it;
        }
    }
    _anyWaiting = left;
}

// The budget is 262144 pixels. After a 400 x 500 copy (200000), one of 300 x 300 would reach
// 290000 and waits. The first copy of a frame passes whatever its size, or one larger than the
// budget would never be made. With a null `waiting` the copy is counted but never held back.
bool TextureCopies::Waits(int width, int height, bool* waiting) {
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    if (waiting != nullptr && _copiedThisFrame > 0 && _copiedThisFrame + pixels > CopyPixelsPerFrame) {
        *waiting = true;
        return true;
    }
    _copiedThisFrame += pixels;
    return false;
}

// Returns a piece with a null texture on failure, which callers must check before storing it.
TextureCopies::Piece TextureCopies::MakePiece(SDL_Texture* texture, const SDL_Rect& source, int width, int height,
                                              bool mirrorX) {
    Piece piece;
    piece.lastUsed = _frame;
    const bool same = !mirrorX && std::abs(source.w - width) <= 1 && std::abs(source.h - height) <= 1;
    if (same) {
        piece.texture = texture;
        piece.source = {source.x, source.y, width, height};
    } else {
        piece.texture = MakeStreaming(_sdl, width, height);
        if (piece.texture == nullptr) return piece;
        piece.owned = true;
        piece.source = {0, 0, width, height};
        Locked from(texture);
        Locked to(piece.texture);
        if (!from.Ok() || !to.Ok()) {
            Release(piece);
            return {};
        }
        // The nearest pixel, as SDL's scaled copy takes it, once and for all.
        std::vector<int>& columns = _columns;
        // The column lookup is worked out once and reused for each row. Mirrored at width 4,
        // target columns 0 to 3 take the places of 3 to 0, so the right edge of the source lands
        // on the left.
        columns.resize(static_cast<std::size_t>(width));
        for (int x = 0; x < width; ++x) {
            const int at = mirrorX ? width - 1 - x : x;
            columns[static_cast<std::size_t>(x)] = source.x + SurfaceCopy::Nearest(at, source.w, width);
        }
        for (int y = 0; y < height; ++y) {
            const int sy = source.y + SurfaceCopy::Nearest(y, source.h, height);
            const Uint32* row = from.Row(sy);
            Uint32* out = to.Row(y);
            for (int x = 0; x < width; ++x) out[x] = row[columns[static_cast<std::size_t>(x)]];
        }
    }
    // Runs of rows that are all opaque, or not: the opaque ones are copied without blending.
    Locked pixels(piece.texture);
    // Neighbouring rows of the same kind grow one band: 10 rows with some transparency, then 20
    // opaque ones, give {0, 10, false} and {10, 20, true}. Band rows count from the top of the
    // piece, not of the texture. If the lock fails there are no bands at all.
    bool many = false;
    if (pixels.Ok()) {
        for (int y = 0; y < piece.source.h && !many; ++y) {
            const Uint32* row = pixels.Row(piece.source.y + y) + piece.source.x;
            bool opaque = true;
            for (int x = 0; x < piece.source.w && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
            if (piece.bandCount > 0 && piece.bands[piece.bandCount - 1].opaque == opaque) {
                ++piece.bands[piece.bandCount - 1].height;
            } else if (piece.bandCount < MostBands) {
                piece.bands[piece.bandCount++] = {y, 1, opaque};
            } else {
                many = true;
            }
        }
    }
    // A ninth run does not fit, so the partial list gives way to one blended band covering the
    // full height.
    if (many) {
        piece.bands[0] = {0, piece.source.h, false};
        piece.bandCount = 1;
    }
    return piece;
}

std::optional<SDL_Color> TextureCopies::FlatColor(SDL_Texture* texture, const SDL_Rect& source) {
    auto found = _entries.find(texture);
    if (found == _entries.end()) return std::nullopt;
    auto key = std::make_tuple(source.x, source.y, source.w, source.h);
    auto known = found->second.flat.find(key);
    if (known != found->second.flat.end()) return known->second;
    std::optional<SDL_Color> colour;
    int textureW = 0, textureH = 0;
    if (SizeOf(texture, textureW, textureH) && source.x >= 0 && source.y >= 0 && source.w > 0 && source.h > 0 &&
        source.x + source.w <= textureW && source.y + source.h <= textureH) {
        Locked pixels(texture);
        if (pixels.Ok()) {
            // Whole pixels are compared, alpha included, so a rectangle of one colour with varying
            // alpha is not flat.
            const Uint32 first = pixels.Row(source.y)[source.x];
            bool same = true;
            for (int y = source.y; y < source.y + source.h && same; ++y) {
                const Uint32* row = pixels.Row(y);
                for (int x = source.x; x < source.x + source.w; ++x) {
                    if (row[x] != first) {
                        same = false;
                        break;
                    }
                }
            }
            if (same) {
                // Unpacks ARGB8888: 0x80FF0000 becomes red 255, green 0, blue 0, alpha 128.
                colour = SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
                                   static_cast<Uint8>(first), static_cast<Uint8>(first >> 24)};
            }
        }
    }
    // A "no" is stored too, so each rectangle is scanned once. BeginFrame does not clear these
    // answers, so they hold only while the texture's pixels stay unchanged.
    found->second.flat.emplace(key, colour);
    return colour;
}

}  // namespace engine
