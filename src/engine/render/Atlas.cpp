/*
 * Loads texture atlases: a JSON description checked frame by frame, and a PNG decoded into a
 * surface or into memory the caller supplies. Load finds both files, takes the size from the PNG
 * header and lets FromDocument check the frames against it; FromJson does the same with a picture
 * already in memory. For a loaded atlas the pixels then move through _state: Waiting until asked
 * for, Held after DecodePicture, or Partial and finally Dropped as DecodeInto hands out rows. A
 * failed decode ends in Failed and is not tried again.
 */
#include "engine/render/Atlas.h"

#include <SDL.h>
#include <spng.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "engine/kernel/JsonFile.h"
#include "engine/kernel/ResourceName.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureCopies.h"

namespace engine {

namespace {

// Plain ASCII ranges keep the locale out of it. A dot is refused, so it stays a separator in field
// paths such as "frames.coin.w".
bool IsFrameName(std::string_view name) {
    if (name.empty() || name.size() > ResourceName::MaxLength) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Reads the frames and settings of an atlas description; the first fault fills `error`.
class AtlasReader {
public:
    AtlasReader(const std::string& file, DataError& error) : _file(file), _error(error) {}

    bool Fail(const std::string& field, const std::string& message) {
        _error = {_file, field, message};
        return false;
    }

    // A missing optional key leaves `out` as it was, so the caller's preset serves as the default.
    bool Int(const Json& object, const std::string& path, const char* key, int& out, int least, bool required) {
        auto found = object.find(key);
        std::string field = path.empty() ? std::string(key) : path + "." + key;
        if (found == object.end()) return required ? Fail(field, "missing") : true;
        if (!found->is_number_integer()) return Fail(field, "expected a whole number");
        // Read wide and checked before narrowing: 3000000000 is reported as out of range instead
        // of turning into some other int.
        long long value = found->get<long long>();
        if (value < least || value > std::numeric_limits<int>::max()) return Fail(field, "number out of range");
        out = static_cast<int>(value);
        return true;
    }

    bool Fraction(const Json& object, const std::string& path, const char* key, float& out) {
        auto found = object.find(key);
        std::string field = path.empty() ? std::string(key) : path + "." + key;
        if (found == object.end()) return true;
        if (!found->is_number()) return Fail(field, "expected a number");
        double value = found->get<double>();
        if (!std::isfinite(value) || std::fabs(value) > 1e6) return Fail(field, "number out of range");
        out = static_cast<float>(value);
        return true;
    }

    bool Frame(const Json& entry, const std::string& path, AtlasFrame& frame, int pictureW, int pictureH) {
        if (!entry.is_object()) return Fail(path, "expected a frame object");
        if (!Int(entry, path, "x", frame.x, 0, true) || !Int(entry, path, "y", frame.y, 0, true) ||
            !Int(entry, path, "w", frame.w, 1, true) || !Int(entry, path, "h", frame.h, 1, true)) {
            return false;
        }
        // An untrimmed frame may leave these keys out. The stored size has to be in place before
        // the optional reads below, which overwrite it only when a key is present.
        frame.sourceW = frame.w;
        frame.sourceH = frame.h;
        if (!Int(entry, path, "sourceW", frame.sourceW, 1, false) ||
            !Int(entry, path, "sourceH", frame.sourceH, 1, false) ||
            !Int(entry, path, "offsetX", frame.offsetX, 0, false) ||
            !Int(entry, path, "offsetY", frame.offsetY, 0, false) || !Fraction(entry, path, "pivotX", frame.pivotX) ||
            !Fraction(entry, path, "pivotY", frame.pivotY)) {
            return false;
        }
        // Added in 64 bits, as the sum of two large ints could overflow. In a picture 256 wide, x
        // 200 with w 56 just fits and w 57 is refused.
        if (static_cast<long long>(frame.x) + frame.w > pictureW ||
            static_cast<long long>(frame.y) + frame.h > pictureH) {
            return Fail(path, "rectangle reaches outside the picture");
        }
        if (static_cast<long long>(frame.offsetX) + frame.w > frame.sourceW ||
            static_cast<long long>(frame.offsetY) + frame.h > frame.sourceH) {
            return Fail(path, "trimmed rectangle reaches outside the untrimmed size");
        }
        auto border = entry.find("border");
        if (border != entry.end()) {
            std::string field = path + ".border";
            if (!border->is_array() || border->size() != 4) return Fail(field, "expected [left, bottom, right, top]");
            for (std::size_t i = 0; i < 4; ++i) {
                const Json& part = (*border)[i];
                // The type test comes first because get throws on a value that is no number. The
                // upper limit keeps the sums of two sides below well inside an int.
                if (!part.is_number_integer() || part.get<long long>() < 0 || part.get<long long>() > 100000) {
                    return Fail(field, "expected whole numbers of pixels, 0 or more");
                }
                frame.border[i] = part.get<int>();
            }
            // Sliced drawing cuts the border from the stored rectangle.
            if (frame.border[0] + frame.border[2] > frame.w || frame.border[1] + frame.border[3] > frame.h) {
                return Fail(field, "border is wider than the frame");
            }
        }
        return true;
    }

private:
    const std::string& _file;
    DataError& _error;
};

// The size a PNG file's header gives, read before anything is decoded; false when the file is no
// PNG picture.
bool ReadPngSize(const std::filesystem::path& path, std::uint32_t& width, std::uint32_t& height) {
    constexpr unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // A PNG starts with the 8-byte signature, a 4-byte chunk length and the type "IHDR", followed
    // by the width at byte 16 and the height at byte 20. A file shorter than these 24 bytes fails
    // the read.
    unsigned char header[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, Signature, sizeof Signature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
    // Most significant byte first, whatever the machine's own order: 00 00 02 00 is 512.
    auto bigEndian = [&header](int at) {
        return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

// Frees a picture whose pixels were allocated beside it (they are not zeroed first: the decoder
// writes every byte).
void FreePicture(SDL_Surface* surface) {
    if (surface == nullptr) return;
    // The surface was made around memory it does not own, so SDL_FreeSurface leaves the pixels
    // alone. Their address has to be taken before the surface goes.
    void* pixels = surface->pixels;
    SDL_FreeSurface(surface);
    SDL_free(pixels);
}

// RGBA bytes to pixels of TextureCopies::Format; `to` may be `from`. Whole pixels at a time and out
// of line, which the compiler turns into vector code (inlined into the decoding loop, it did not).
[[gnu::noinline]] void RgbaToArgb(const unsigned char* from, unsigned char* to, std::size_t pixels) {
    static_assert(TextureCopies::Format == SDL_PIXELFORMAT_ARGB8888, "pictures are decoded into the copies' format");
    for (std::size_t i = 0; i < pixels; ++i) {
        std::uint32_t rgba = 0;
        // memcpy puts no alignment demand on the buffers. Each pixel is read whole before it is
        // written, which is what lets the conversion run in place.
        std::memcpy(&rgba, from + i * 4, sizeof rgba);
        rgba = SDL_SwapLE32(rgba);  // R in the low byte, A in the high one
        // Green and alpha stay while red and blue trade places: the bytes 11 22 33 44 load as
        // 0x44332211 and become 0x44112233.
        const std::uint32_t argb = (rgba & 0xff00ff00u) | (rgba & 0xffu) << 16 | (rgba >> 16 & 0xffu);
        std::memcpy(to + i * 4, &argb, sizeof argb);
    }
}

}  // namespace

// Decodes a PNG in the format the renderer copies from, so that making its texture converts
// nothing; by libspng (several times faster than the general loader), a row at a time, each row
// converted while it is still in the cache. Each chunk's CRC is checked, which already catches
// damaged data, so the deflate stream's own checksum over the decoded bytes is skipped.
struct Atlas::RowDecoder {
    // libspng reads from this buffer without copying it. Members are destroyed in reverse order,
    // so the context declared after it goes first.
    std::unique_ptr<char[]> bytes;
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> png{nullptr, spng_ctx_free};
    std::unique_ptr<unsigned char[]> row;
    std::filesystem::path path;
    std::uint32_t width = 0, height = 0;
    bool interlaced = false;

    // Reads the file and starts decoding; false with the reason in `error`.
    bool Open(const std::filesystem::path& from, int w, int h, std::string& error) {
        path = from;
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
        if (size <= 0 || !in.seekg(0)) return Fail(-1, error);
        bytes.reset(new char[static_cast<std::size_t>(size)]);
        if (!in.read(bytes.get(), size)) return Fail(-1, error);
        png.reset(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
        width = static_cast<std::uint32_t>(w);
        height = static_cast<std::uint32_t>(h);
        std::size_t length = 0;
        spng_ihdr header{};
        // Each step runs only if those before it succeeded, so the first failure code is kept. The
        // limits go in ahead of the data: a file replaced by a larger picture since its size was
        // read is refused.
        int failed = png == nullptr ? SPNG_EMEM : spng_set_image_limits(png.get(), width, height);
        if (failed == 0) failed = spng_set_png_buffer(png.get(), bytes.get(), static_cast<std::size_t>(size));
        if (failed == 0) failed = spng_get_ihdr(png.get(), &header);
        if (failed == 0) failed = spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &length);
        // With neither side above its limit, an equal byte count means that both sides match. Rows
        // relies on this when it writes into a buffer sized by the caller.
        if (failed == 0 && length != RowBytes() * height) failed = SPNG_EWIDTH;  // not the size its header gave
        interlaced = failed == 0 && header.interlace_method != SPNG_INTERLACE_NONE;
        if (failed == 0 && !interlaced) {
            // With the progressive flag this call prepares decoding and writes no pixels; Rows
            // fetches them with spng_decode_row.
            failed =
                spng_decode_image(png.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
            row.reset(new unsigned char[RowBytes()]);
        }
        return failed == 0 || Fail(failed, error);
    }

    // Decodes rows `from` to `to` (exclusive; the next rows of the picture) into `out`, where row 0
    // of the picture goes. Interlaced rows arrive out of order: the whole picture comes at once.
    bool Rows(std::uint32_t from, std::uint32_t to, unsigned char* out, std::size_t pitch, std::string& error) {
        int failed = 0;
        // `from` and `to` play no part here, so `out` must have room for every row of the picture.
        if (interlaced) {
            std::unique_ptr<unsigned char[]> whole(new unsigned char[RowBytes() * height]);
            failed = spng_decode_image(png.get(), whole.get(), RowBytes() * height, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
            for (std::uint32_t y = 0; failed == 0 && y < height; ++y)
                RgbaToArgb(whole.get() + RowBytes() * y, out + pitch * y, width);
        }
        for (std::uint32_t y = from; !interlaced && failed == 0 && y < to; ++y) {
            failed = spng_decode_row(png.get(), row.get(), RowBytes());
            // libspng returns SPNG_EOI along with the last row. If it comes sooner, it stays a
            // failure.
            if (failed == SPNG_EOI && y + 1 == height) failed = 0;  // the last row
            if (failed == 0) RgbaToArgb(row.get(), out + pitch * y, width);
        }
        return failed == 0 || Fail(failed, error);
    }

    std::size_t RowBytes() const { return static_cast<std::size_t>(width) * 4; }

    bool Fail(int failed, std::string& error) const {
        // A negative code, such as the -1 that Open passes, is reported as a read failure; the
        // others are worded by libspng.
        error = failed < 0 ? "cannot read " + path.string() : path.string() + ": " + spng_strerror(failed);
        return false;
    }
};

namespace {

// Decodes a whole PNG into `out`, rows `pitch` bytes apart; false with the reason in `error`.
bool DecodePngInto(const std::filesystem::path& path, int width, int height, unsigned char* out, std::size_t pitch,
                   std::string& error) {
    Atlas::RowDecoder decoder;
    return decoder.Open(path, width, height, error) &&
           decoder.Rows(0, static_cast<std::uint32_t>(height), out, pitch, error);
}

DataError PictureError(const std::string& file, const std::string& error) {
    return {file, "image", "cannot read the picture: " + error};
}

// The picture as a surface of its own; null with the reason in `error`.
Atlas::SurfacePtr DecodePng(const std::filesystem::path& path, int width, int height, std::string& error) {
    Atlas::SurfacePtr none(nullptr, FreePicture);
    const std::size_t pitch = static_cast<std::size_t>(width) * 4;
    void* pixels = SDL_malloc(pitch * static_cast<std::size_t>(height));
    SDL_Surface* surface = pixels == nullptr ? nullptr
                                             : SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4,
                                                                                  TextureCopies::Format);
    if (surface == nullptr) {
        SDL_free(pixels);
        error = std::string("cannot make the picture: ") + SDL_GetError();
        return none;
    }
    // Takes ownership before decoding, so that a failed decode frees both the surface and its
    // pixels on return.
    Atlas::SurfacePtr picture(surface, FreePicture);
    if (!DecodePngInto(path, width, height, static_cast<unsigned char*>(surface->pixels), pitch, error)) return none;
    return picture;
}

}  // namespace

// Measured in units from the pivot, with y upwards: sourceW 100, pivotX 0.5 and ppu 100 give a
// left of -0.5 and a right of 0.5.
UnitRect AtlasFrame::Untrimmed(float ppu) const {
    float left = -pivotX * static_cast<float>(sourceW);
    float bottom = -pivotY * static_cast<float>(sourceH);
    return {left / ppu, bottom / ppu, (left + static_cast<float>(sourceW)) / ppu,
            (bottom + static_cast<float>(sourceH)) / ppu};
}

UnitRect AtlasFrame::Trimmed(float ppu) const {
    float left = -pivotX * static_cast<float>(sourceW) + static_cast<float>(offsetX);
    // offsetY counts down from the upper edge while y grows upwards, hence the subtraction. With
    // sourceH 100, pivotY 0.5, offsetY 10, h 60 and ppu 100, the top is at 0.4 and the bottom at
    // -0.2.
    float top = (1.0f - pivotY) * static_cast<float>(sourceH) - static_cast<float>(offsetY);
    return {left / ppu, (top - static_cast<float>(h)) / ppu, (left + static_cast<float>(w)) / ppu, top / ppu};
}

Bounds BoundsOf(const UnitRect& rect) {
    return {{(rect.left + rect.right) * 0.5f, (rect.bottom + rect.top) * 0.5f, 0.0f},
            {rect.Width() * 0.5f, rect.Height() * 0.5f, 0.0f}};
}

Atlas::Atlas() : _picture(nullptr, SDL_FreeSurface) {
    // The counter is atomic, so atlases created on several threads at once still get different
    // ids; the first is 1.
    static std::atomic<std::uint64_t> next{1};
    _id = next++;
}

// Decodes on first use. The result is null after a failure, and also while rows are going to a
// caller or once the pixels were dropped.
SDL_Surface* Atlas::Picture() const {
    DecodePicture();
    return _picture.get();
}

bool Atlas::DecodePicture(std::string* failure) const {
    // Only Waiting leads to a decode, so a failure is reported once. True means merely that
    // nothing has failed: Partial and Dropped return it with no surface held.
    if (_state != PictureState::Waiting) return _state != PictureState::Failed;
    std::string error;
    // The assignment also brings the deleter for separately allocated pixels, in place of the
    // constructor's SDL_FreeSurface.
    _picture = DecodePng(_picturePath, _width, _height, error);
    _state = _picture != nullptr ? PictureState::Held : PictureState::Failed;
    if (_picture != nullptr) return true;
    const std::string text = PictureError(_file, error).Text();
    if (failure != nullptr) {
        *failure = text;
    } else {
        Log::Error(text);
    }
    return false;
}

// `rows` is the total wanted so far, not a step. For a plain picture 100 rows high, calls with 40,
// 80 and 100 decode rows 0-39, 40-79 and 80-99 and leave Partial, Partial and Dropped. `pixels`
// must stand for row 0 each time, since every row is placed from there.
bool Atlas::DecodeInto(void* pixels, int pitch, int rows) const {
    const bool going = _state == PictureState::Partial;
    // A refused call changes no state and logs nothing, so a later call with a proper buffer can
    // still succeed.
    if ((_state != PictureState::Waiting && !going) || pixels == nullptr || pitch < _width * 4) return false;
    std::string error;
    if (!going) {
        _rows = std::make_shared<RowDecoder>();
        _rowsDecoded = 0;
    }
    // A total below what is already decoded asks for no new rows; one above the height is cut to
    // it.
    const int to = std::clamp(rows, _rowsDecoded, _height);
    bool decoded = going || _rows->Open(_picturePath, _width, _height, error);
    decoded = decoded && _rows->Rows(static_cast<std::uint32_t>(_rowsDecoded), static_cast<std::uint32_t>(to),
                                     static_cast<unsigned char*>(pixels), static_cast<std::size_t>(pitch), error);
    // An interlaced picture has arrived whole, whatever `to` was. A failure sets the full height
    // too, but the next line tests for failure first.
    _rowsDecoded = decoded && !_rows->interlaced ? to : _height;
    // The finished pixels are in the caller's memory and none are held here, so the end state is
    // Dropped, not Held.
    _state = !decoded ? PictureState::Failed : _rowsDecoded < _height ? PictureState::Partial : PictureState::Dropped;
    if (_state != PictureState::Partial) _rows.reset();
    if (!decoded) Log::Error(PictureError(_file, error).Text());
    return decoded;
}

void Atlas::DropPictureOnceCopied() const {
    // Applies only to a held picture with _readFromFiles, which Load sets. A second call changes
    // nothing.
    if (!_readFromFiles || _state != PictureState::Held) return;
    _picture.reset();
    _state = PictureState::Dropped;
}

const AtlasFrame* Atlas::FindFrame(std::string_view frame) const {
    auto found = _frames.find(frame);
    return found != _frames.end() ? &found->second : nullptr;
}

std::shared_ptr<const Atlas> Atlas::Load(const AssetFolders& assets, std::string_view name, DataError& error,
                                         int maxPictureSide, Pixels pixels) {
    std::optional<std::filesystem::path> path = assets.PathOf("atlases", name, ".json");
    if (!path) {
        error = {std::string(name), "", "not a valid atlas name"};
        return nullptr;
    }
    std::optional<Json> json = JsonFile::Read(*path, error);
    if (!json) return nullptr;
    std::string file = path->string();
    if (!json->is_object()) {
        error = {file, "", "expected an atlas object"};
        return nullptr;
    }
    auto image = json->find("image");
    std::string imageName = std::string(name) + ".png";
    if (image != json->end()) {
        if (!image->is_string()) {
            error = {file, "image", "expected the picture's file name"};
            return nullptr;
        }
        imageName = image->get<std::string>();
    }
    // The picture sits in the atlases folder beside its description; its name passes the same check
    // as resource names, and it is looked up by itself, overlay first.
    std::string stem =
        imageName.size() > 4 && imageName.ends_with(".png") ? imageName.substr(0, imageName.size() - 4) : "";
    std::optional<std::filesystem::path> picturePath =
        stem.find('/') == std::string::npos ? assets.PathOf("atlases", stem, ".png") : std::nullopt;
    if (!picturePath) {
        error = {file, "image", "expected a \".png\" file name beside the atlas"};
        return nullptr;
    }
    std::uint32_t width = 0, height = 0;
    // Only the header is read at this point, so an oversized picture is refused before memory for
    // its pixels is allocated.
    if (!ReadPngSize(*picturePath, width, height)) {
        error = {file, "image", "cannot read the picture: " + picturePath->string() + " is no PNG picture"};
        return nullptr;
    }
    // A limit of 0 or less becomes 1, and one above MaxPictureSide is lowered to it. Sides that
    // pass the test below therefore fit an int.
    const auto side = static_cast<std::uint32_t>(std::clamp(maxPictureSide, 1, MaxPictureSide));
    if (width == 0 || height == 0 || width > side || height > side) {
        error = {file, "image",
                 "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels; at most " +
                     std::to_string(side) + " a side is read"};
        return nullptr;
    }
    std::shared_ptr<Atlas> atlas =
        FromDocument(std::string(name), file, *json, static_cast<int>(width), static_cast<int>(height), error);
    if (atlas == nullptr) return nullptr;
    atlas->_readFromFiles = true;
    atlas->_state = PictureState::Waiting;
    atlas->_picturePath = std::move(*picturePath);
    // Moved only after the last message that uses `file`; the decode error below takes the name
    // from the atlas instead.
    atlas->_file = std::move(file);
    // Decoding at once turns a damaged picture into a load error. Otherwise the damage shows at
    // the first DecodePicture or DecodeInto.
    if (pixels == Pixels::Now) {
        std::string decodeError;
        atlas->_picture = DecodePng(atlas->_picturePath, atlas->_width, atlas->_height, decodeError);
        if (atlas->_picture == nullptr) {
            error = PictureError(atlas->_file, decodeError);
            return nullptr;
        }
        atlas->_state = PictureState::Held;
    }
    return atlas;
}

std::shared_ptr<const Atlas> Atlas::FromJson(std::string name, const std::string& file, const std::string& text,
                                             SurfacePtr picture, DataError& error) {
    std::optional<Json> json = JsonFile::Parse(text, file, error);
    if (!json) return nullptr;
    if (picture == nullptr) {
        error = {file, "image", "no picture"};
        return nullptr;
    }
    std::shared_ptr<Atlas> atlas = FromDocument(std::move(name), file, *json, picture->w, picture->h, error);
    // The picture is taken over only when the document passed. Otherwise it is freed along with
    // the parameter.
    if (atlas != nullptr) atlas->_picture = std::move(picture);
    return atlas;
}

// Builds the atlas without its pixels. The first fault abandons the whole atlas, so a partly read
// one is never returned.
std::shared_ptr<Atlas> Atlas::FromDocument(std::string name, const std::string& file, const Json& json, int width,
                                           int height, DataError& error) {
    AtlasReader reader(file, error);
    if (!json.is_object()) {
        reader.Fail("", "expected an atlas object");
        return nullptr;
    }
    std::shared_ptr<Atlas> atlas(new Atlas());
    atlas->_name = std::move(name);
    atlas->_width = width;
    atlas->_height = height;
    if (!reader.Fraction(json, "", "pixelsPerUnit", atlas->_pixelsPerUnit)) return nullptr;
    // Checked after the conversion to float: a positive number too small for a float has become 0
    // by now and is refused as well.
    if (!(atlas->_pixelsPerUnit > 0.0f)) {
        reader.Fail("pixelsPerUnit", "expected a number above 0");
        return nullptr;
    }
    auto frames = json.find("frames");
    if (frames == json.end() || !frames->is_object()) {
        reader.Fail("frames", "expected an object of frames");
        return nullptr;
    }
    for (const auto& [frameName, entry] : frames->items()) {
        std::string path = "frames." + frameName;
        if (!IsFrameName(frameName)) {
            reader.Fail(path, "frame names are letters, digits and \"_\"");
            return nullptr;
        }
        // A fresh frame for each entry keeps optional values from carrying over from the one
        // before.
        AtlasFrame frame;
        if (!reader.Frame(entry, path, frame, width, height)) return nullptr;
        atlas->_frames.emplace(frameName, frame);
    }
    return atlas;
}

}  // namespace engine
