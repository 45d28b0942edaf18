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

namespace engine {

namespace {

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

    bool Int(const Json& object, const std::string& path, const char* key, int& out, int least, bool required) {
        auto found = object.find(key);
        std::string field = path.empty() ? std::string(key) : path + "." + key;
        if (found == object.end()) return required ? Fail(field, "missing") : true;
        if (!found->is_number_integer()) return Fail(field, "expected a whole number");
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
        frame.sourceW = frame.w;
        frame.sourceH = frame.h;
        if (!Int(entry, path, "sourceW", frame.sourceW, 1, false) ||
            !Int(entry, path, "sourceH", frame.sourceH, 1, false) ||
            !Int(entry, path, "offsetX", frame.offsetX, 0, false) ||
            !Int(entry, path, "offsetY", frame.offsetY, 0, false) || !Fraction(entry, path, "pivotX", frame.pivotX) ||
            !Fraction(entry, path, "pivotY", frame.pivotY)) {
            return false;
        }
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
    unsigned char header[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (std::memcmp(header, Signature, sizeof Signature) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
    auto bigEndian = [&header](int at) {
        return static_cast<std::uint32_t>(header[at]) << 24 | static_cast<std::uint32_t>(header[at + 1]) << 16 |
               static_cast<std::uint32_t>(header[at + 2]) << 8 | static_cast<std::uint32_t>(header[at + 3]);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

// The picture as RGBA, decoded by libspng (several times faster than the general loader); null
// with the reason in `error`.
SDL_Surface* DecodePng(const std::filesystem::path& path, std::uint32_t width, std::uint32_t height,
                       std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size <= 0 || !in.seekg(0)) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!in.read(bytes.data(), size)) {
        error = "cannot read " + path.string();
        return nullptr;
    }
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> png(spng_ctx_new(0), spng_ctx_free);
    SDL_Surface* surface = nullptr;
    std::size_t length = 0;
    int failed = png == nullptr ? SPNG_EMEM : spng_set_image_limits(png.get(), width, height);
    if (failed == 0) failed = spng_set_png_buffer(png.get(), bytes.data(), bytes.size());
    if (failed == 0) failed = spng_decoded_image_size(png.get(), SPNG_FMT_RGBA8, &length);
    if (failed == 0) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32,
                                                 SDL_PIXELFORMAT_RGBA32);
        if (surface == nullptr || static_cast<std::size_t>(surface->pitch) * height != length) {
            if (surface != nullptr) SDL_FreeSurface(surface);
            error = std::string("cannot make the picture: ") + SDL_GetError();
            return nullptr;
        }
        failed = spng_decode_image(png.get(), surface->pixels, length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    }
    if (failed != 0) {
        if (surface != nullptr) SDL_FreeSurface(surface);
        error = path.string() + ": " + spng_strerror(failed);
        return nullptr;
    }
    return surface;
}

}  // namespace

UnitRect AtlasFrame::Untrimmed(float ppu) const {
    float left = -pivotX * static_cast<float>(sourceW);
    float bottom = -pivotY * static_cast<float>(sourceH);
    return {left / ppu, bottom / ppu, (left + static_cast<float>(sourceW)) / ppu,
            (bottom + static_cast<float>(sourceH)) / ppu};
}

UnitRect AtlasFrame::Trimmed(float ppu) const {
    float left = -pivotX * static_cast<float>(sourceW) + static_cast<float>(offsetX);
    float top = (1.0f - pivotY) * static_cast<float>(sourceH) - static_cast<float>(offsetY);
    return {left / ppu, (top - static_cast<float>(h)) / ppu, (left + static_cast<float>(w)) / ppu, top / ppu};
}

Bounds BoundsOf(const UnitRect& rect) {
    return {{(rect.left + rect.right) * 0.5f, (rect.bottom + rect.top) * 0.5f, 0.0f},
            {rect.Width() * 0.5f, rect.Height() * 0.5f, 0.0f}};
}

Atlas::Atlas(SurfacePtr picture) : _picture(std::move(picture)) {
    static std::atomic<std::uint64_t> next{1};
    _id = next++;
}

const AtlasFrame* Atlas::FindFrame(std::string_view frame) const {
    auto found = _frames.find(frame);
    return found != _frames.end() ? &found->second : nullptr;
}

std::shared_ptr<const Atlas> Atlas::Load(const AssetFolders& assets, std::string_view name, DataError& error,
                                         int maxPictureSide) {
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
    if (!ReadPngSize(*picturePath, width, height)) {
        error = {file, "image", "cannot read the picture: " + picturePath->string() + " is no PNG picture"};
        return nullptr;
    }
    const auto side = static_cast<std::uint32_t>(std::clamp(maxPictureSide, 1, MaxPictureSide));
    if (width == 0 || height == 0 || width > side || height > side) {
        error = {file, "image",
                 "the picture is " + std::to_string(width) + "x" + std::to_string(height) + " pixels; at most " +
                     std::to_string(side) + " a side is read"};
        return nullptr;
    }
    std::string decodeError;
    SDL_Surface* rgba = DecodePng(*picturePath, width, height, decodeError);
    if (rgba == nullptr) {
        error = {file, "image", "cannot read the picture: " + decodeError};
        return nullptr;
    }
    auto atlas = FromDocument(std::string(name), file, *json, SurfacePtr(rgba, SDL_FreeSurface), error);
    if (atlas != nullptr) std::const_pointer_cast<Atlas>(atlas)->_readFromFiles = true;
    return atlas;
}

std::shared_ptr<const Atlas> Atlas::FromJson(std::string name, const std::string& file, const std::string& text,
                                             SurfacePtr picture, DataError& error) {
    std::optional<Json> json = JsonFile::Parse(text, file, error);
    if (!json) return nullptr;
    return FromDocument(std::move(name), file, *json, std::move(picture), error);
}

std::shared_ptr<const Atlas> Atlas::FromDocument(std::string name, const std::string& file, const Json& json,
                                                 SurfacePtr picture, DataError& error) {
    AtlasReader reader(file, error);
    if (!json.is_object()) {
        reader.Fail("", "expected an atlas object");
        return nullptr;
    }
    if (picture == nullptr) {
        reader.Fail("image", "no picture");
        return nullptr;
    }
    std::shared_ptr<Atlas> atlas(new Atlas(std::move(picture)));
    atlas->_name = std::move(name);
    atlas->_width = atlas->_picture->w;
    atlas->_height = atlas->_picture->h;
    if (!reader.Fraction(json, "", "pixelsPerUnit", atlas->_pixelsPerUnit)) return nullptr;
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
        AtlasFrame frame;
        if (!reader.Frame(entry, path, frame, atlas->_picture->w, atlas->_picture->h)) return nullptr;
        atlas->_frames.emplace(frameName, frame);
    }
    return atlas;
}

}  // namespace engine
