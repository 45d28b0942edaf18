/*
 * Finds one font file through fontconfig and hands out SDL_ttf faces of it, one open face per
 * outline width, resized in place when another pixel size is asked for. Create starts SDL_ttf and
 * proves that the file opens before it gives out a cache. Font does the opening and resizing and
 * remembers what failed; Measure and LineSkip go through it at outline 0, so they too can change
 * the size of a face that a caller still holds.
 */
#include "engine/render/FontCache.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// The file and face index that fontconfig gives for the pattern, when it is the family asked for.
bool FindFontFile(const char* pattern, std::string& path, int& index) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return false;
    bool found = false;
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (wanted != nullptr) {
        // Both substitutions must run before the match: FcFontMatch expects a pattern already
        // filled in by the configuration and the defaults.
        FcConfigSubstitute(config, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, wanted, &result);
        if (match != nullptr) {
            FcChar8* file = nullptr;
            FcChar8* family = nullptr;
            int face = 0;
            // fontconfig falls back to any font; only the asked family will do.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                std::string(reinterpret_cast<const char*>(family)).find("Noto Sans CJK") != std::string::npos) {
                FcPatternGetInteger(match, FC_INDEX, 0, &face);
                // Copied here, because `file` points into `match`, which is destroyed below.
                path = reinterpret_cast<const char*>(file);
                index = face;
                found = true;
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(wanted);
    }
    FcConfigDestroy(config);
    return found;
}

}  // namespace

std::unique_ptr<FontCache> FontCache::Create(std::string& error) {
    std::string path;
    int index = 0;
    if (!FindFontFile(FontPattern, path, index)) {
        error = std::string("the font \"") + FontPattern + "\" is not installed (Debian package fonts-noto-cjk)";
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf does not start: ") + TTF_GetError();
        return nullptr;
    }
    // From here on the cache's destructor pairs the TTF_Init above with TTF_Quit, also when the
    // trial at 16 px fails.
    std::unique_ptr<FontCache> cache(new FontCache(path, index));
    if (cache->Font(16) == nullptr) {
        error = "cannot open the font " + path + ": " + TTF_GetError();
        return nullptr;
    }
    return cache;
}

FontCache::~FontCache() {
    // Faces are closed first: SDL_ttf must still be running when a font is closed.
    for (auto& [outline, face] : _faces) {
        if (face.font != nullptr) TTF_CloseFont(face.font);
    }
    _faces.clear();
    TTF_Quit();
}

TTF_Font* FontCache::Font(int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    outline = std::clamp(outline, 0, 64);
    // The key holds the clamped values, so sizes 2000 and 5000 both count as 1024 and share one
    // failure entry.
    const auto key = std::make_pair(pixelSize, outline);
    if (_failed.contains(key)) return nullptr;
    Face& face = _faces[outline];
    if (face.font == nullptr) {
        face.font = TTF_OpenFontIndex(_path.c_str(), pixelSize, _index);
        if (face.font != nullptr) {
            face.pixelSize = pixelSize;
            TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
            if (outline > 0) TTF_SetFontOutline(face.font, outline);
        }
    } else if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font, pixelSize) == 0) {
            face.pixelSize = pixelSize;
        } else {
            // 0 matches no clamped size, so the next call sets the size anew instead of trusting a
            // face in an unknown state.
            face.pixelSize = 0;
            Log::Error("cannot set the font " + _path + " to " + std::to_string(pixelSize) + " px: " + TTF_GetError());
            _failed.insert(key);
            return nullptr;
        }
    }
    if (face.font == nullptr) {
        Log::Error("cannot open the font " + _path + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
        _failed.insert(key);
        // Drops the empty entry; another size at this outline may still open.
        _faces.erase(outline);
        return nullptr;
    }
    return face.font;
}

bool FontCache::Measure(const std::string& text, int pixelSize, int& width, int& height) {
    TTF_Font* font = Font(pixelSize);
    width = 0;
    height = 0;
    if (font == nullptr) return false;
    // Empty text is 0 wide but keeps the height of a line.
    if (text.empty()) {
        height = TTF_FontHeight(font);
        return true;
    }
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

int FontCache::LineSkip(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font != nullptr ? TTF_FontLineSkip(font) : 0;
}

}  // namespace engine
