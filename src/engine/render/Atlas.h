#pragma once

// A sprite atlas: one picture holding many named frames, and the description of each frame.
//
// assets/atlases/<name>.png   RGBA PNG, no premultiplied alpha.
// assets/atlases/<name>.json:
// {
//   "image": "<name>.png",
//   "pixelsPerUnit": 100,                 // pixels of the picture per world unit (default 100)
//   "frames": {
//     "<frameName>": {
//       "x": 0, "y": 0, "w": 64, "h": 80,  // trimmed rectangle in the PNG, pixels, origin top-left
//       "sourceW": 72, "sourceH": 96,      // untrimmed size of the drawing, pixels
//       "offsetX": 4, "offsetY": 10,       // where the trimmed rectangle sits inside the untrimmed
//                                          // one, from the untrimmed top-left, pixels
//       "pivotX": 0.5, "pivotY": 0.0,      // pivot as a fraction of the untrimmed size, y from the
//                                          // BOTTOM (0.5, 0 = bottom centre; 0.5, 0.5 = centre)
//       "border": [8, 8, 8, 8]             // optional nine-slice border: left, bottom, right, top
//     }
//   }
// }
// Frame names are letters, digits and "_". A sprite's own units put its pivot at the origin, y up,
// pixelsPerUnit pixels to the unit.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/kernel/AssetFolders.h"
#include "engine/kernel/Bounds.h"
#include "engine/kernel/DataError.h"
#include "engine/kernel/Json.h"

struct SDL_Surface;

namespace engine {

// A rectangle in a sprite's own units: left, bottom, right, top.
struct UnitRect {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
};

struct AtlasFrame {
    int x = 0, y = 0, w = 0, h = 0;
    int sourceW = 0, sourceH = 0;
    int offsetX = 0, offsetY = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    // Left, bottom, right, top, pixels; all 0 without a border.
    std::array<int, 4> border = {0, 0, 0, 0};

    // The whole drawing, transparent margins included, in the sprite's units.
    UnitRect Untrimmed(float pixelsPerUnit) const;
    // The part of the drawing stored in the picture.
    UnitRect Trimmed(float pixelsPerUnit) const;
};

class Atlas {
public:
    using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    // The largest picture side read, in pixels, whatever the renderer could take.
    static constexpr int MaxPictureSide = 8192;

    // When the pixels of a picture read from files are decoded: with the description, or the
    // first time they are asked for (DecodePicture, Picture), so that reading what an atlas holds
    // costs no decoding.
    enum class Pixels { Now, WhenAsked };

    // Reads <root>/atlases/<name>.json and its picture, each found on its own (an overlay may
    // replace either). A picture wider or taller than `maxPictureSide` (at most MaxPictureSide) is
    // refused by its header, before it is decoded. Broken data gives nothing and `error` names
    // the file and the field; a picture that fails to decode later logs one error and stays empty.
    static std::shared_ptr<const Atlas> Load(const AssetFolders& assets, std::string_view name, DataError& error,
                                             int maxPictureSide = MaxPictureSide, Pixels pixels = Pixels::Now);
    // Builds an atlas from a description already read and a picture in memory (tests).
    static std::shared_ptr<const Atlas> FromJson(std::string name, const std::string& file, const std::string& text,
                                                 SurfacePtr picture, DataError& error);

    const std::string& Name() const { return _name; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const AtlasFrame* FindFrame(std::string_view frame) const;
    const std::map<std::string, AtlasFrame, std::less<>>& Frames() const { return _frames; }
    // Pixels of the picture, decoded now if they were left for later; the renderer makes its
    // texture from them. A picture read from files is in TextureCopies::Format; one built in
    // memory keeps its own. Null once a software renderer holds them in its texture (atlases read
    // from files only: each engine reads its own), or when the picture would not decode.
    SDL_Surface* Picture() const;
    // Decodes the picture if it still waits; false when it would not decode. The reason goes to
    // `failure` when given (decoding on another thread), else to the log, once.
    bool DecodePicture(std::string* failure = nullptr) const;
    // Decodes a waiting picture straight into `pixels`, Width() x Height() in TextureCopies::Format
    // with rows `pitch` bytes apart (a texture's own memory); the atlas keeps no copy, as once
    // copied. Only the rows above `rows` are decoded now: a later call with the same memory goes
    // on from there, so that a screen showing the top of a picture does not pay for the rest.
    // False when no picture waits or it would not decode (logged once).
    bool DecodeInto(void* pixels, int pitch, int rows = MaxPictureSide) const;
    // Whether the picture is still to be decoded.
    bool PictureWaits() const { return _state == PictureState::Waiting; }
    // Whether rows of a picture decoded into a texture are still to come, down to row `rows`.
    bool RowsWait(int rows) const { return _state == PictureState::Partial && _rowsDecoded < rows; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Lets go of the picture of an atlas read from files, whose pixels a texture now holds.
    void DropPictureOnceCopied() const;
    // Unique for the life of the process; renderers key their textures by it.
    std::uint64_t Id() const { return _id; }

    // Decodes a picture from the top down, and can stop part-way to go on later.
    struct RowDecoder;

private:
    enum class PictureState { Held, Waiting, Partial, Dropped, Failed };

    Atlas();

    static std::shared_ptr<Atlas> FromDocument(std::string name, const std::string& file, const Json& json, int width,
                                               int height, DataError& error);

    std::string _name;
    float _pixelsPerUnit = 100.0f;
    std::map<std::string, AtlasFrame, std::less<>> _frames;
    mutable SurfacePtr _picture;
    mutable PictureState _state = PictureState::Held;
    // Where a waiting picture is read from, and the description that names it (for errors).
    std::filesystem::path _picturePath;
    std::string _file;
    int _width = 0;
    int _height = 0;
    mutable std::shared_ptr<RowDecoder> _rows;
    mutable int _rowsDecoded = 0;
    bool _readFromFiles = false;
    std::uint64_t _id;
};

// Bounds of a rectangle in a sprite's units (z extent 0).
Bounds BoundsOf(const UnitRect& rect);

}  // namespace engine
