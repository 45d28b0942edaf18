/*
 * Turns the cameras and drawables that have joined into SDL draws, one frame for a RenderFrame
 * call. RenderFrame orders the cameras, DrawCamera orders the drawables a camera shows and calls
 * their Draw, and those come back through DrawQuad with local rectangles. DrawQuadOf turns such a
 * rectangle into screen pixels and drops what cannot show; Submit then passes the draw to Execute,
 * through the frame replay when headless. The current camera, the owner and the draw list are
 * shared state that holds good only while a camera is drawing. Textures from MakeTexture and
 * AtlasTexture have to go back through DestroyTexture, because the software path keeps its own
 * kind.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/FontCache.h"
#include "engine/render/FrameReplay.h"
#include "engine/render/RenderSystems.h"
#include "engine/render/SpriteClip.h"
#include "engine/render/TextureCopies.h"

namespace engine {

namespace {

// Counted in drawn frames. The check runs at multiples of 60, so a line goes 121 to 180 frames
// after its last use: last used at 0, it survives the check at 120 (120 is not more than 120) and
// goes at 180.
constexpr std::int64_t TextKeepFrames = 120;

// One white texel stretched over a quad and tinted gives a plain fill. With all bits set the byte
// order does not matter, and the blend mode lets a tint with alpha show what lies behind. Made by
// SDL directly, so the destructor frees it directly too. Null when SDL fails, and DrawQuad then
// draws nothing for it.
SDL_Texture* MakeWhite(SDL_Renderer* sdl) {
    SDL_Texture* white = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white != nullptr) {
        const Uint32 pixel = 0xffffffffu;
        SDL_UpdateTexture(white, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    }
    return white;
}

// True when the machine's OpenGL draws on the CPU (no GPU): asked of a hidden window of its own,
// since a renderer's context need not be current once it is made.
bool OpenGlRasterisesOnCpu() {
    // A probe that cannot be made counts as "not on the CPU": CreateForWindow then tries the
    // accelerated renderer and still has the software one to fall back on.
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) return false;
    bool cpu = false;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using GetString = const unsigned char* (*)(unsigned int);
        constexpr unsigned int GlRenderer = 0x1F01;
        // Looked up through SDL at run time, so that no OpenGL header or library is needed here.
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
        if (name != nullptr) {
            const std::string text(reinterpret_cast<const char*>(name));
            // Searched for as parts of the name, since drivers put further details around them.
            cpu = text.find("llvmpipe") != std::string::npos || text.find("softpipe") != std::string::npos ||
                  text.find("SwiftShader") != std::string::npos ||
                  text.find("Software Rasterizer") != std::string::npos;
        }
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return cpu;
}

}  // namespace

// The signs of the scale are kept on purpose: DrawQuadOf reads a negative one as a mirroring. The
// scale along z has no meaning for a flat quad and is dropped.
QuadPlacement QuadPlacement::Of(const Transform& transform) {
    Vector3 scale = transform.LossyScale();
    return {transform.Position(), {scale.x, scale.y}, transform.RotationZ()};
}

// Takes over the SDL renderer and the surface, which the destructor frees; the window stays its
// owner's. What is made here picks the paths later on: `_copies` exists for software rendering,
// `_replay` for a headless surface.
Renderer::Renderer(Engine& engine, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool software,
                   bool vsync)
    : _engine(engine), _sdl(renderer), _window(window), _surface(surface), _software(software), _vsync(vsync) {
    _white = MakeWhite(_sdl);
    _drawables.reserve(4096);  // a busy stage's, so that objects shown in play allocate nothing
    if (_software) _copies = std::make_unique<TextureCopies>(_sdl);
    if (_surface != nullptr) _replay = std::make_unique<FrameReplay>(_sdl);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    // Read once now, so that the screen size can be asked for before the first frame.
    UpdateScreenSize();
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(Engine& engine, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "the screen size must be from 1x1 to 16384x16384";
        return nullptr;
    }
    // The same pixel format as the software textures, so that blending them into the frame needs
    // no conversion.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TextureCopies::Format);
    if (surface == nullptr) {
        error = std::string("cannot make the frame surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (sdl == nullptr) {
        error = std::string("cannot make the software renderer: ") + SDL_GetError();
        // A software renderer does not own the surface it draws into, so it is freed here on
        // failure and, after success, by the destructor.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(engine, sdl, nullptr, surface, true, false));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(Engine& engine, SDL_Window* window, std::string& error) {
    // Without a GPU, OpenGL is a rasteriser on the CPU spread over threads: it costs far more CPU
    // a frame than SDL's own software renderer drawing the same pixels.
    SDL_Renderer* sdl = OpenGlRasterisesOnCpu()
                            ? nullptr
                            : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    bool software = false;
    // Reached in two cases: OpenGL would run on the CPU, or no accelerated renderer could be made.
    if (sdl == nullptr) {
        // The window's own surface, not one that SDL would put on OpenGL again behind our back.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (sdl == nullptr) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    bool vsync = false;
    // The flags asked for are a wish, so the renderer is asked what it really is. If it cannot
    // say, vsync counts as absent and the runner paces the frames itself.
    if (SDL_GetRendererInfo(sdl, &info) == 0) {
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    return std::unique_ptr<Renderer>(new Renderer(engine, sdl, window, nullptr, software, vsync));
}

// The order matters. Cameras and drawables lose their pointer first, so that leaving later does
// not reach a dead renderer. Textures go before the SDL renderer, which would free its remaining
// ones itself, and before `_copies`, which DestroyTexture still needs. The surface goes after the
// renderer that draws into it.
Renderer::~Renderer() {
    for (Camera* camera : _cameras) camera->_renderer = nullptr;
    for (Drawable* drawable : _drawables) drawable->_renderer = nullptr;
    for (auto& [id, texture] : _atlasTextures) DestroyTexture(texture);
    for (auto& [key, entry] : _text) DestroyTexture(entry.texture);
    _copies.reset();
    if (_white != nullptr) SDL_DestroyTexture(_white);
    SDL_DestroyRenderer(_sdl);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    if (_kept != nullptr) SDL_FreeSurface(_kept);
}

Renderer* Renderer::Of(const Component& component) {
    return FindSystem<Renderer>(component);
}

// Null when SDL fails. The pixels stay the caller's: TextLine frees its surface right after this
// call.
SDL_Texture* Renderer::MakeTexture(SDL_Surface& pixels) {
    // The software path copies from textures of its own, in the format it blends fastest.
    if (_copies != nullptr) return _copies->Make(pixels);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_sdl, &pixels);
    if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// The counterpart of MakeTexture and of the textures AtlasTexture makes; null is allowed, since
// both caches also hold failed entries.
void Renderer::DestroyTexture(SDL_Texture* texture) {
    if (texture == nullptr) return;
    if (_replay != nullptr) _replay->Forget();  // its address may name other pixels later
    if (_copies != nullptr) {
        _copies->Destroy(texture);
    } else {
        SDL_DestroyTexture(texture);
    }
}

// A failed query or an empty size, as a window may report while it is minimised, keeps the last
// good size and counts as no change.
bool Renderer::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_sdl, &width, &height) == 0 && width > 0 && height > 0 &&
        (width != _width || height != _height)) {
        _width = width;
        _height = height;
        return true;
    }
    return false;
}

// Adding twice does nothing, and a camera of another renderer leaves that one first. Unlike a
// drawable, a camera gets a new sequence whenever it joins, so one switched off and on again comes
// after others of the same depth.
void Renderer::Add(Camera& camera) {
    if (camera._renderer == this) return;
    if (camera._renderer != nullptr) camera._renderer->Remove(camera);
    camera._renderer = this;
    camera._sequence = _nextSequence++;
    _cameras.push_back(&camera);
}

void Renderer::Remove(Camera& camera) {
    if (camera._renderer != this) return;
    std::erase(_cameras, &camera);
    camera._renderer = nullptr;
    // A camera may leave in the middle of its own drawing; without a current camera DrawQuadOf
    // drops the rest of its quads.
    if (_camera == &camera) _camera = nullptr;
}

// A sequence of 0 means "has not joined yet", which is why the counter starts at 1. A drawable
// that joins during another's Draw is not in the list being walked and shows from the next camera
// or frame on.
void Renderer::Add(Drawable& drawable) {
    if (drawable._renderer == this) return;
    if (drawable._renderer != nullptr) drawable._renderer->Remove(drawable);
    drawable._renderer = this;
    // The first join fixes the place among equals; switching off and on again keeps it.
    if (drawable._drawSequence == 0) drawable._drawSequence = _nextSequence++;
    _drawables.push_back(&drawable);
}

void Renderer::Remove(Drawable& drawable) {
    if (drawable._renderer != this) return;
    std::erase(_drawables, &drawable);
    // Blanked rather than erased: DrawCamera walks this list by index, and closing the gap would
    // make it skip the next drawable.
    std::replace(_drawList.begin(), _drawList.end(), &drawable, static_cast<Drawable*>(nullptr));
    drawable._renderer = nullptr;
}

// Loading comes before the check for drawing, so frames that pass undrawn still read what they
// want, but they do not count in `_framesDrawn`.
void Renderer::RenderFrame() {
    // What the data read since the last frame names is read now, all together, before drawing.
    if (_atlases == nullptr) _atlases = _engine.Systems().Find<AtlasCache>();
    if (_atlases != nullptr) _atlases->LoadWanted();
    if (_clips == nullptr) _clips = _engine.Systems().Find<SpriteClipCache>();
    if (_clips != nullptr) _clips->LoadWanted();
    // A resize seen while drawing is off stays noted until a drawn frame hands it to the copies.
    // The query stands on the left so that it runs even when the flag is already set.
    _resized = UpdateScreenSize() || _resized;
    if (_resized && _replay != nullptr) _replay->Forget();
    if (!_drawing) return;
    _quadsDrawn = 0;
    if (_copies != nullptr) _copies->BeginFrame(_engine.FrameCount(), std::exchange(_resized, false));
    // Sorted in a copy, because cameras may join or leave while the frame is drawn.
    _cameraOrder.assign(_cameras.begin(), _cameras.end());
    // Sequences are unique, so the order is total: a sort that needs no buffer of its own.
    std::sort(_cameraOrder.begin(), _cameraOrder.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->Sequence() < b->Sequence();
    });
    if (_replay != nullptr) _replay->BeginFrame(_surface);
    // Gives a black ground when no camera clears. If the first camera clears before anything is
    // drawn, its colour replaces this and the black costs nothing.
    Clear(Color::Black());
    for (Camera* camera : _cameraOrder) {
        // Looked up by address before the pointer is used, since a camera that has left may be
        // gone altogether.
        if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) continue;  // left while drawing
        if (!camera->IsActiveAndEnabled()) continue;
        DrawCamera(*camera);
    }
    _camera = nullptr;
    // A frame without a single quad still has its clear waiting; it has to go out before the
    // replay ends the frame.
    SubmitPendingClear();
    if (_replay != nullptr) _replay->EndFrame([this](const FrameReplay::Draw& d) { Execute(d); });
    if (_copies != nullptr) _copies->MakeWaiting();
    if (_window != nullptr) {
        // Read back before the present, after which the back buffer's contents are no longer
        // defined. The surface is made anew when the screen size changes, since the read fills
        // exactly that many pixels.
        if (_keepFrames) {
            if (_kept == nullptr || _kept->w != _width || _kept->h != _height) {
                if (_kept != nullptr) SDL_FreeSurface(_kept);
                _kept = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
            }
            if (_kept != nullptr)
                SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, _kept->pixels, _kept->pitch);
        }
        SDL_RenderPresent(_sdl);
    }
    ++_framesDrawn;
    // At the end of the frame no draw is waiting that could still use a texture freed here.
    if (_framesDrawn % 60 == 0) ForgetUnusedText();
}

// Filters the drawables, sorts them and lets them draw. With (order 0, z 2), (order 1, z 9) and
// (order 0, z 5), the z 5 one is drawn first, then z 2, then order 1 on top, although it is the
// farthest.
void Renderer::DrawCamera(const Camera& camera) {
    _camera = &camera;
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) Clear(camera.backgroundColor);
    _drawList.clear();
    for (Drawable* drawable : _drawables) {
        if (!drawable->Visible() || !drawable->IsActiveAndEnabled()) continue;
        if (camera.Culls(drawable->GetGameObject().Layer())) continue;
        _drawList.push_back(drawable);
    }
    std::vector<std::pair<float, Drawable*>>& order = _order;
    order.clear();
    for (Drawable* drawable : _drawList) {
        // No real depth counts as the farthest, so that the sort stays well defined.
        float z = drawable->GetTransform().Position().z;
        order.emplace_back(std::isnan(z) ? std::numeric_limits<float>::infinity() : z, drawable);
    }
    // z is read once per drawable into the pairs, so the comparison does not go back to the
    // transforms. The sequence settles ties, which keeps equal drawables from swapping places
    // between frames.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.second->SortingOrder() != b.second->SortingOrder())
            return a.second->SortingOrder() < b.second->SortingOrder();
        if (a.first != b.first) return a.first > b.first;
        return a.second->DrawSequence() < b.second->DrawSequence();
    });
    for (std::size_t i = 0; i < order.size(); ++i) _drawList[i] = order[i].second;
    // A drawable may switch others off while drawing; those are taken out of the list as they go.
    for (std::size_t i = 0; i < _drawList.size(); ++i) {
        if (_drawList[i] == nullptr) continue;
        // Set anew for each drawable, because a Draw may name another owner for its quads through
        // SetDrawingOwner.
        _owner = _drawList[i];
        _drawList[i]->Draw(*this);
    }
    _owner = nullptr;
    _drawList.clear();
}

std::size_t Renderer::CopiedBytes() const {
    return _copies != nullptr ? _copies->CopiedBytes() : 0;
}

// Limits of 16384x8192 give 8192; if one side has no limit, the other one counts, so 0x4096 gives
// 4096. A failed query gives 0, the same as no limit.
int Renderer::MaxTextureSide() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_sdl, &info) != 0) return 0;
    const int width = info.max_texture_width, height = info.max_texture_height;
    if (width <= 0 || height <= 0) return std::max({0, width, height});  // a side of 0 has no limit
    return std::min(width, height);
}

// One texture per atlas id. An existing one is only topped up: if the rows asked for are still
// waiting, they are decoded into its locked memory. If the lock fails, the texture is returned as
// it is.
SDL_Texture* Renderer::AtlasTexture(const Atlas& atlas, int rows) {
    auto found = _atlasTextures.find(atlas.Id());
    if (found != _atlasTextures.end()) {
        void* pixels = nullptr;
        int pitch = 0;
        if (found->second != nullptr && atlas.RowsWait(rows) &&
            SDL_LockTexture(found->second, nullptr, &pixels, &pitch) == 0) {
            atlas.DecodeInto(pixels, pitch, rows);
            SDL_UnlockTexture(found->second);
        }
        return found->second;
    }
    SDL_Texture* texture = nullptr;
    if (_copies != nullptr && atlas.PictureWaits()) {
        // Decoded straight into the texture's memory, with no picture in between.
        texture = _copies->Make(atlas.Width(), atlas.Height(), [&atlas, rows](void* pixels, int pitch) {
            return atlas.DecodeInto(pixels, pitch, rows);
        });
    } else if (atlas.Picture() != nullptr) {
        texture = MakeTexture(*atlas.Picture());
    }
    if (texture == nullptr) Log::Error("atlas \"" + atlas.Name() + "\": cannot make its texture: " + SDL_GetError());
    // The software texture is pixels in memory that stay readable: a second copy would only cost.
    if (texture != nullptr && _copies != nullptr) atlas.DropPictureOnceCopied();
    // A failure is stored as null too, so that it is logged once and not tried again at every
    // draw.
    _atlasTextures.emplace(atlas.Id(), texture);
    return texture;
}

void Renderer::DrawQuad(SDL_Texture* texture, TextureRect source, UnitRect local, const QuadPlacement& placement,
                        bool flipX, bool flipY, Color color) {
    if (texture != nullptr) DrawQuadOf(texture, nullptr, source, local, placement, flipX, flipY, color);
}

// The texture is left null here, and DrawQuadOf fetches it from the atlas after its checks for
// visibility.
void Renderer::DrawQuad(const Atlas& atlas, TextureRect source, UnitRect local, const QuadPlacement& placement,
                        bool flipX, bool flipY, Color color) {
    DrawQuadOf(nullptr, &atlas, source, local, placement, flipX, flipY, color);
}

// Either `texture` or `atlas` must be given. Example: an origin at screen point (640, 360) on a
// screen 720 high, a local square from -0.5 to 0.5, scale 2 and 50 pixels per unit give sx = 100
// and the target (590, 310) of 100x100.
void Renderer::DrawQuadOf(SDL_Texture* texture, const Atlas* atlas, TextureRect source, UnitRect local,
                          const QuadPlacement& placement, bool flipX, bool flipY, Color color) {
    if (_camera == nullptr || color.a <= 0.0f) return;
    if (source.w <= 0.0f || source.h <= 0.0f || local.Width() <= 0.0f || local.Height() <= 0.0f) return;
    // A negative scale mirrors like a flip.
    bool mirrorX = flipX != (placement.scale.x < 0.0f);
    // A flip and a negative scale on the same axis cancel each other out.
    bool mirrorY = flipY != (placement.scale.y < 0.0f);
    // The rectangle is mirrored about the origin, not about its own middle: -0.25 to 0.75 becomes
    // -0.75 to 0.25. The picture inside it is mirrored later, through the draw's flags.
    if (mirrorX) local = {-local.right, local.bottom, -local.left, local.top};
    if (mirrorY) local = {local.left, -local.top, local.right, -local.bottom};
    float k = _camera->PixelsPerWorldUnit();
    Vector3 origin = _camera->WorldToScreenPoint(placement.position);
    float originX = origin.x;
    float originY = static_cast<float>(_height) - origin.y;  // SDL counts y down
    float sx = std::fabs(placement.scale.x) * k;
    float sy = std::fabs(placement.scale.y) * k;
    // SDL turns clockwise for positive angles, hence the minus.
    float angle = -placement.rotationZ;
    // Each edge from its own coordinate, so that two pieces that meet (the slices of a sliced
    // sprite) share the very same edge, neither a gap nor an overlap between them.
    float left = originX + local.left * sx;
    float right = originX + local.right * sx;
    float top = originY - local.top * sy;
    float bottom = originY - local.bottom * sy;
    // Whole pixels let Execute turn the target into integers without loss. Edges 10.4 and 20.6
    // become 10 and 21, and a neighbour that starts at 20.6 starts at 21 as well. A turned quad
    // keeps its fractions.
    if (angle == 0.0f) {
        left = std::round(left);
        right = std::round(right);
        top = std::round(top);
        bottom = std::round(bottom);
    }
    SDL_FRect target{left, top, right - left, bottom - top};
    // Written as "not greater" so that NaN is dropped too, along with quads that round to nothing,
    // such as 10.1 to 10.4.
    if (!(target.w > 0.0f) || !(target.h > 0.0f)) return;
    // Skip what is surely off the screen: unrotated, its whole pixels; rotated, a radius that covers
    // any rotation about the origin.
    const float screenW = static_cast<float>(_width), screenH = static_cast<float>(_height);
    if (angle == 0.0f) {
        if (right <= 0.0f || left >= screenW || bottom <= 0.0f || top >= screenH) return;
    } else {
        // The farthest corner lies at most √2 (about 1.41) times the largest distance along an
        // axis away, so 1.5 covers it. Distances of 30 and 40 put the corner at 50, within the
        // reach of 60.
        float reach = std::max({std::fabs(target.x - originX), std::fabs(target.x + target.w - originX),
                                std::fabs(target.y - originY), std::fabs(target.y + target.h - originY)}) *
                      1.5f;
        if (originX + reach < 0.0f || originX - reach > screenW || originY + reach < 0.0f || originY - reach > screenH)
            return;
    }
    // One row more than the copy's own: a copy scaled by a pixel reads it.
    const int rows = static_cast<int>(std::lround(source.y)) + std::max(1, static_cast<int>(std::lround(source.h))) + 1;
    if (texture == nullptr && (texture = AtlasTexture(*atlas, rows)) == nullptr) return;
    FrameReplay::Draw draw;
    draw.mirrorX = mirrorX;
    draw.mirrorY = mirrorY;
    draw.texture = texture;
    // At least one pixel on each side: a source 0.3 wide rounds to 0 and would otherwise copy
    // nothing.
    draw.source = {static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                   std::max(1, static_cast<int>(std::lround(source.w))),
                   std::max(1, static_cast<int>(std::lround(source.h)))};
    draw.target = target;
    // The turning point counted from the target's top left, as SDL wants it: origin (640, 360) and
    // target (590, 310) give (50, 50).
    draw.centre = {originX - target.x, originY - target.y};
    draw.angle = angle;
    draw.color = color;
    // Comes after the last early return, so that a dropped quad does not send out a clear which
    // another could still replace.
    SubmitPendingClear();
    Submit(draw);
    ++_quadsDrawn;
    // The rectangle is reported as it is before turning.
    if (_report != nullptr) _report->push_back({_owner, target.x, target.y, target.w, target.h});
}

void Renderer::Submit(const FrameReplay::Draw& draw) {
    if (_replay != nullptr) {
        _replay->Submit(draw, [this](const FrameReplay::Draw& d) { Execute(d); });
    } else {
        Execute(draw);
    }
}

// Works from the draw alone, not from the current camera or owner: the replay is also handed this
// in EndFrame, when no camera is current any more.
void Renderer::Execute(const FrameReplay::Draw& draw) {
    const Color& color = draw.color;
    if (draw.kind == FrameReplay::Draw::Kind::Clear) {
        SDL_SetRenderDrawColor(_sdl, Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b),
                               Color::Byte(color.a));
        SDL_RenderClear(_sdl);
        return;
    }
    SDL_Texture* texture = draw.texture;
    const SDL_FRect& target = draw.target;
    // The copy on whole pixels handles neither turning nor a vertical flip. When it returns false,
    // the draw goes on to SDL below.
    if (_copies != nullptr && draw.angle == 0.0f && !draw.mirrorY &&
        CopySoftware(texture, draw.source,
                     {static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                      static_cast<int>(target.h)},
                     draw.mirrorX, color)) {
        return;
    }
    if (_copies != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);  // rows may have been copied plain
    // Tint and alpha stay with the texture from one draw to the next, so both are set anew even
    // for plain white.
    SDL_SetTextureColorMod(texture, Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Color::Byte(color.a));
    int flip = (draw.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (draw.mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (draw.angle == 0.0f && flip == 0) {
        SDL_RenderCopyF(_sdl, texture, &draw.source, &target);
    } else {
        SDL_RenderCopyExF(_sdl, texture, &draw.source, &target, draw.angle, &draw.centre,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void Renderer::Clear(Color color) {
    // A clear sets every pixel: of clears with nothing drawn between them only the last shows.
    _pendingClear = color;
}

// Black, then blue, then a quad: only the blue clear is submitted, just before the quad. Emptying
// the slot keeps the following quads from clearing again.
void Renderer::SubmitPendingClear() {
    if (!_pendingClear) return;
    FrameReplay::Draw draw;
    draw.kind = FrameReplay::Draw::Kind::Clear;
    draw.color = *_pendingClear;
    _pendingClear.reset();
    Submit(draw);
}

// The cache keeps the texture and may free it once the line has gone unasked for a while, so
// callers should ask again in each frame instead of holding the pointer.
SDL_Texture* Renderer::TextLine(const std::string& text, int pixelSize, int outline, int& width, int& height) {
    width = 0;
    height = 0;
    if (text.empty()) return nullptr;
    if (_fonts == nullptr) _fonts = _engine.Systems().Find<FontCache>();
    if (_fonts == nullptr) return nullptr;
    auto found = _text.find(TextKeyView{text, pixelSize, outline});
    if (found == _text.end()) {
        TextEntry entry;
        TTF_Font* font = _fonts->Font(pixelSize, outline);
        // Rendered in white, so that one texture serves every tint.
        SDL_Surface* surface =
            font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
        if (surface != nullptr) {
            entry.texture = MakeTexture(*surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
        }
        // A line that failed is stored with a null texture as well, so that it is not rendered
        // again at each call; it is tried anew once the entry has been forgotten.
        found = _text.emplace(TextKey{text, pixelSize, outline}, entry).first;
    }
    found->second.lastUsed = _framesDrawn;
    width = found->second.width;
    height = found->second.height;
    return found->second.texture;
}

void Renderer::ForgetUnusedText() {
    for (auto it = _text.begin(); it != _text.end();) {
        if (_framesDrawn - it->second.lastUsed > TextKeepFrames) {
            DestroyTexture(it->second.texture);
            // Erasing returns the next entry, so the loop must not step forward as well.
            it = _text.erase(it);
        } else {
            ++it;
        }
    }
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path, std::string& error) const {
    SDL_Surface* frame = _surface != nullptr ? _surface : _kept;
    // A headless surface exists from the start, so the frame count tells whether it holds a
    // picture. A window's frame exists only after KeepFrames and a frame drawn since.
    if (frame == nullptr || _framesDrawn == 0) {
        error = "no frame has been drawn to save";
        return false;
    }
    if (IMG_SavePNG(frame, path.string().c_str()) != 0) {
        error = "cannot write " + path.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

// Reads the atlas's picture while it exists. On the software path the picture may have been
// dropped after copying, and the texture's memory is read instead. Clear stands for a place
// outside the atlas and for pixels that cannot be reached.
Color Renderer::AtlasPixelAt(const Atlas& atlas, int x, int y) {
    if (x < 0 || y < 0 || x >= atlas.Width() || y >= atlas.Height()) return Color::Clear();
    SDL_Surface* picture = atlas.Picture();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    if (picture != nullptr && !SDL_MUSTLOCK(picture)) {
        const auto* row = static_cast<const Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(y) * picture->pitch;
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * picture->format->BytesPerPixel,
                    picture->format->BytesPerPixel);
        SDL_GetRGBA(pixel, picture->format, &r, &g, &b, &a);
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Called without a number of rows, this has the picture decoded all the way down, so the row
    // asked for is there.
    SDL_Texture* texture = picture == nullptr && _copies != nullptr ? AtlasTexture(atlas) : nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return Color::Clear();
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const Uint8*>(pixels) + static_cast<std::ptrdiff_t>(y) * pitch + x * 4, 4);
    SDL_UnlockTexture(texture);
    // For example, 0x80FF4000 splits into a = 128, r = 255, g = 64, b = 0.
    a = static_cast<Uint8>(pixel >> 24);  // TextureCopies::Format, ARGB
    r = static_cast<Uint8>(pixel >> 16);
    g = static_cast<Uint8>(pixel >> 8);
    b = static_cast<Uint8>(pixel);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Clear when the point is outside the frame or, for a window, when no frame has been kept.
Color Renderer::PixelAt(int x, int y) const {
    SDL_Surface* frame = _surface != nullptr ? _surface : _kept;
    if (frame == nullptr || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return Color::Clear();
    const Uint8* row = static_cast<const Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
    Uint32 pixel = 0;
    // Both kinds of frame have 4 bytes a pixel, but their channel orders may differ, so SDL takes
    // the value apart by the surface's own format.
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, frame->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
