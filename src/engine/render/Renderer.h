#pragma once

// The one drawing path: an SDL_Renderer, on a window (hardware where present, software otherwise)
// or, headless, SDL's software renderer on a surface. The engine's Render seam calls RenderFrame:
//
//     auto renderer = engine::Renderer::CreateHeadless(host, 1280, 720, error);
//     host.Systems().Add(std::move(renderer));
//     host.SetSeam(engine::FrameSeam::Render, [&host] { host.Systems().Find<engine::Renderer>()->RenderFrame(); });
//
// A frame: cameras in order of depth (equal depth: the order they were enabled); each clears the
// screen to its colour unless it is DepthOnly, then draws the drawables whose layer it shows:
// by sorting order, then farther (larger world z) first, then in the order they joined.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/kernel/SystemSet.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "engine/render/Atlas.h"
#include "engine/render/Color.h"
#include "engine/render/FrameReplay.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class AtlasCache;
class SpriteClipCache;
class Camera;
class Component;
class Drawable;
class Engine;
class FontCache;
class TextureCopies;
class Transform;

// Where a quad goes: its origin in the world, its world scale and its rotation about z (degrees).
struct QuadPlacement {
    Vector3 position;
    Vector2 scale = {1.0f, 1.0f};
    float rotationZ = 0.0f;

    static QuadPlacement Of(const Transform& transform);
};

// A rectangle of a texture in pixels, origin top-left.
struct TextureRect {
    float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
};

class Renderer : public EngineSystem {
public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;

    // Draws into a surface of that size with the software renderer. Null, with the reason in
    // `error`, when SDL cannot make it.
    static std::unique_ptr<Renderer> CreateHeadless(Engine& engine, int width, int height, std::string& error);
    // Draws into the window: a hardware renderer with vsync where there is one, else the software one.
    static std::unique_ptr<Renderer> CreateForWindow(Engine& engine, SDL_Window* window, std::string& error);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer of the component's engine, or null.
    static Renderer* Of(const Component& component);

    int ScreenWidth() const { return _width; }
    int ScreenHeight() const { return _height; }
    bool IsSoftware() const { return _software; }
    bool HasWindow() const { return _window != nullptr; }
    // The vertical synchronisation paces a window's frames; without it the runner waits itself.
    bool HasVsync() const { return _vsync; }
    std::int64_t FramesDrawn() const { return _framesDrawn; }
    // The widest and tallest texture the renderer takes, in pixels; 0 when it names no limit.
    int MaxTextureSide() const;

    void RenderFrame();
    // Off: frames pass without drawing (a headless run draws only the frame it keeps).
    void SetDrawing(bool drawing) { _drawing = drawing; }
    // From the next frame on, every frame is kept for SaveScreenshot (a window's back buffer is gone
    // once shown; a headless surface is always kept).
    void KeepFrames() { _keepFrames = true; }
    // Writes the last frame drawn as PNG. False, with the reason in `error`, when it cannot.
    bool SaveScreenshot(const std::filesystem::path& path, std::string& error) const;
    // The colour of one pixel of the last frame (headless or kept frames), x right, y down from the top.
    Color PixelAt(int x, int y) const;
    // The colour of one pixel of an atlas's picture, x right, y down, also once its texture holds it.
    Color AtlasPixelAt(const Atlas& atlas, int x, int y);

    // Drawing primitives for drawables, through the current camera.
    const Camera* CurrentCamera() const { return _camera; }
    // `rows`: the picture's rows, from the top, that must be there (a software texture decodes its
    // picture only as far down as something has been drawn from).
    SDL_Texture* AtlasTexture(const Atlas& atlas, int rows = Atlas::MaxPictureSide);
    // A white pixel, tinted by the quad's colour.
    SDL_Texture* WhiteTexture() const { return _white; }
    // A texture rectangle stretched over a rectangle in local units, placed, mirrored and tinted.
    void DrawQuad(SDL_Texture* texture, TextureRect source, UnitRect local, const QuadPlacement& placement, bool flipX,
                  bool flipY, Color color);
    // The same from an atlas, whose texture is made only once a quad of it shows: a picture that
    // nothing on screen shows yet (a title sliding in later) is not decoded for it.
    void DrawQuad(const Atlas& atlas, TextureRect source, UnitRect local, const QuadPlacement& placement, bool flipX,
                  bool flipY, Color color);
    // The texture of one line of text, white, cached; null for empty text or a font failure.
    SDL_Texture* TextLine(const std::string& text, int pixelSize, int outline, int& width, int& height);
    FontCache* Fonts() const { return _fonts; }

    // Cameras and drawables join and leave through their enable steps.
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    std::size_t DrawableCount() const { return _drawables.size(); }
    // Quads drawn in the last frame.
    std::size_t QuadsDrawn() const { return _quadsDrawn; }
    // Pixels held by scaled copies of textures, in bytes (the software path).
    std::size_t CopiedBytes() const;

    // For checks of what a screen shows: with a report given, every quad drawn from then on is
    // added to it with the component drawing it (the drawable, or the widget its root names) and its
    // rectangle on the screen in pixels, y down. Null stops reporting.
    struct DrawnQuad {
        const Component* owner = nullptr;
        float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
    };
    void ReportDrawing(std::vector<DrawnQuad>* report) { _report = report; }
    void SetDrawingOwner(const Component* owner) { _owner = owner; }

private:
    Renderer(Engine& engine, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool software,
             bool vsync);
    // True when the size changed.
    bool UpdateScreenSize();
    void DrawCamera(const Camera& camera);
    void ForgetUnusedText();
    SDL_Texture* MakeTexture(SDL_Surface& pixels);
    void DestroyTexture(SDL_Texture* texture);
    // Every draw goes through the replay of unchanged frames, where there is one.
    void Submit(const FrameReplay::Draw& draw);
    void Execute(const FrameReplay::Draw& draw);
    // Clears wait for the next draw, so that one cleared over by another costs nothing.
    void Clear(Color color);
    void SubmitPendingClear();
    // The software path of an unturned quad, on whole pixels; false leaves it to SDL's own.
    void DrawQuadOf(SDL_Texture* texture, const Atlas* atlas, TextureRect source, UnitRect local,
                    const QuadPlacement& placement, bool flipX, bool flipY, Color color);
    bool CopySoftware(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, bool mirrorX, Color color);
    // Blends `source` of a texture made here 1:1 straight into the headless frame at the target's
    // top left; false leaves it to SDL.
    bool BlendDirect(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, Color color);
    // Blends `source` of a texture made here stretched over the target, cut to the screen like
    // CopyCut, straight into the headless frame; false, drawing nothing, leaves it to SDL.
    bool BlendScaledCut(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target, Color color);
    // Fills a rectangle on the screen in the draw colour, whose alpha is `alpha`.
    void FillSoftware(const SDL_Rect& rect, std::uint8_t alpha);
    // Copies a rectangle cut to the screen (SDL would scale a copy that crosses the edge into a
    // temporary surface first).
    void CopyCut(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& target);

    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::int64_t lastUsed = 0;
    };
    // Text lines are found by a view of their text, so that a look-up copies nothing.
    struct TextKeyView {
        std::string_view text;
        int pixelSize;
        int outline;
    };
    struct TextKey {
        std::string text;
        int pixelSize;
        int outline;
    };
    struct TextKeyLess {
        using is_transparent = void;
        static TextKeyView View(const TextKey& key) { return {key.text, key.pixelSize, key.outline}; }
        static TextKeyView View(const TextKeyView& key) { return key; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            TextKeyView x = View(a), y = View(b);
            return std::tie(x.text, x.pixelSize, x.outline) < std::tie(y.text, y.pixelSize, y.outline);
        }
    };

    Engine& _engine;
    SDL_Renderer* _sdl = nullptr;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;  // headless target
    SDL_Surface* _kept = nullptr;     // last window frame, when kept
    SDL_Texture* _white = nullptr;
    FontCache* _fonts = nullptr;
    AtlasCache* _atlases = nullptr;
    SpriteClipCache* _clips = nullptr;
    bool _software = false;
    bool _vsync = false;
    bool _keepFrames = false;
    bool _drawing = true;
    bool _resized = false;
    int _width = 0;
    int _height = 0;
    std::int64_t _framesDrawn = 0;
    std::size_t _quadsDrawn = 0;
    std::optional<Color> _pendingClear;
    std::vector<DrawnQuad>* _report = nullptr;
    const Component* _owner = nullptr;
    std::uint64_t _nextSequence = 1;
    const Camera* _camera = nullptr;
    std::vector<Camera*> _cameras;
    std::vector<Drawable*> _drawables;
    std::vector<Drawable*> _drawList;
    // Kept from frame to frame, so that a frame allocates nothing to sort.
    std::vector<Camera*> _cameraOrder;
    std::vector<std::pair<float, Drawable*>> _order;
    std::unique_ptr<TextureCopies> _copies;  // the software path only
    std::unique_ptr<FrameReplay> _replay;    // headless only
    std::map<std::uint64_t, SDL_Texture*> _atlasTextures;
    std::map<TextKey, TextEntry, TextKeyLess> _text;
};

}  // namespace engine
