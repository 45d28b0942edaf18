#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/kernel/SystemSet.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's font (Noto Sans CJK, which covers Latin, Hangul and the CJK language names), found
// through fontconfig and opened once per outline width, then set to each pixel size as it is
// asked for: a face of this font holds megabytes, one per size would cost tens of them.
class FontCache : public EngineSystem {
public:
    static constexpr const char* FontPattern = "Noto Sans CJK KR:style=Regular";

    // Finds and opens the font. Null, with the reason in `error`, when it is not installed or
    // cannot be opened: the game cannot show text without it.
    static std::unique_ptr<FontCache> Create(std::string& error);
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    const std::string& Path() const { return _path; }
    // The font at that size, good until the next call; null only when SDL_ttf fails on a size
    // (logged once).
    TTF_Font* Font(int pixelSize, int outline = 0);
    // Width and height in pixels of one line at that size; false when the font fails on it.
    bool Measure(const std::string& text, int pixelSize, int& width, int& height);
    int LineSkip(int pixelSize);

private:
    FontCache(std::string path, int index) : _path(std::move(path)), _index(index) {}

    std::string _path;
    int _index = 0;
    struct Face {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    std::map<int, Face> _faces;  // by outline width
    std::set<std::pair<int, int>> _failed;
};

}  // namespace engine
