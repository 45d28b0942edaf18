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
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/FontCache.h"
#include "engine/render/RenderSystems.h"

namespace engine {

namespace {

constexpr std::int64_t TextKeepFrames = 120;

SDL_Texture* MakeWhite(SDL_Renderer* sdl) {
    SDL_Texture* white = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white != nullptr) {
        const Uint32 pixel = 0xffffffffu;
        SDL_UpdateTexture(white, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
    }
    return white;
}

}  // namespace

QuadPlacement QuadPlacement::Of(const Transform& transform) {
    Vector3 scale = transform.LossyScale();
    return {transform.Position(), {scale.x, scale.y}, transform.RotationZ()};
}

Renderer::Renderer(Engine& engine, SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool software,
                   bool vsync)
    : _engine(engine), _sdl(renderer), _window(window), _surface(surface), _software(software), _vsync(vsync) {
    _white = MakeWhite(_sdl);
    SDL_SetRenderDrawBlendMode(_sdl, SDL_BLENDMODE_BLEND);
    UpdateScreenSize();
}

std::unique_ptr<Renderer> Renderer::CreateHeadless(Engine& engine, int width, int height, std::string& error) {
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        error = "the screen size must be from 1x1 to 16384x16384";
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = std::string("cannot make the frame surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    if (sdl == nullptr) {
        error = std::string("cannot make the software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(engine, sdl, nullptr, surface, true, false));
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(Engine& engine, SDL_Window* window, std::string& error) {
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    bool software = false;
    if (sdl == nullptr) {
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        software = true;
    }
    if (sdl == nullptr) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    bool vsync = false;
    if (SDL_GetRendererInfo(sdl, &info) == 0) {
        software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    return std::unique_ptr<Renderer>(new Renderer(engine, sdl, window, nullptr, software, vsync));
}

Renderer::~Renderer() {
    for (Camera* camera : _cameras) camera->_renderer = nullptr;
    for (Drawable* drawable : _drawables) drawable->_renderer = nullptr;
    for (auto& [id, texture] : _atlasTextures) SDL_DestroyTexture(texture);
    for (auto& [key, entry] : _text) SDL_DestroyTexture(entry.texture);
    if (_white != nullptr) SDL_DestroyTexture(_white);
    SDL_DestroyRenderer(_sdl);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
    if (_kept != nullptr) SDL_FreeSurface(_kept);
}

Renderer* Renderer::Of(const Component& component) { return FindSystem<Renderer>(component); }

void Renderer::UpdateScreenSize() {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_sdl, &width, &height) == 0 && width > 0 && height > 0) {
        _width = width;
        _height = height;
    }
}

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
    if (_camera == &camera) _camera = nullptr;
}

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
    std::replace(_drawList.begin(), _drawList.end(), &drawable, static_cast<Drawable*>(nullptr));
    drawable._renderer = nullptr;
}

void Renderer::RenderFrame() {
    UpdateScreenSize();
    if (!_drawing) return;
    _quadsDrawn = 0;
    std::vector<Camera*> cameras = _cameras;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->Sequence() < b->Sequence();
    });
    SDL_SetRenderDrawColor(_sdl, 0, 0, 0, 255);
    SDL_RenderClear(_sdl);
    for (Camera* camera : cameras) {
        if (std::find(_cameras.begin(), _cameras.end(), camera) == _cameras.end()) continue;  // left while drawing
        if (!camera->IsActiveAndEnabled()) continue;
        DrawCamera(*camera);
    }
    _camera = nullptr;
    if (_window != nullptr) {
        if (_keepFrames) {
            if (_kept == nullptr || _kept->w != _width || _kept->h != _height) {
                if (_kept != nullptr) SDL_FreeSurface(_kept);
                _kept = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
            }
            if (_kept != nullptr) SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, _kept->pixels, _kept->pitch);
        }
        SDL_RenderPresent(_sdl);
    }
    ++_framesDrawn;
    if (_framesDrawn % 60 == 0) ForgetUnusedText();
}

void Renderer::DrawCamera(const Camera& camera) {
    _camera = &camera;
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        SDL_SetRenderDrawColor(_sdl, Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b), Color::Byte(c.a));
        SDL_RenderClear(_sdl);
    }
    _drawList.clear();
    for (Drawable* drawable : _drawables) {
        if (!drawable->Visible() || !drawable->IsActiveAndEnabled()) continue;
        if (camera.Culls(drawable->GetGameObject().Layer())) continue;
        _drawList.push_back(drawable);
    }
    std::vector<std::pair<float, Drawable*>> order;
    order.reserve(_drawList.size());
    for (Drawable* drawable : _drawList) {
        // No real depth counts as the farthest, so that the sort stays well defined.
        float z = drawable->GetTransform().Position().z;
        order.emplace_back(std::isnan(z) ? std::numeric_limits<float>::infinity() : z, drawable);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        if (a.second->SortingOrder() != b.second->SortingOrder()) return a.second->SortingOrder() < b.second->SortingOrder();
        if (a.first != b.first) return a.first > b.first;
        return a.second->DrawSequence() < b.second->DrawSequence();
    });
    for (std::size_t i = 0; i < order.size(); ++i) _drawList[i] = order[i].second;
    // A drawable may switch others off while drawing; those are taken out of the list as they go.
    for (std::size_t i = 0; i < _drawList.size(); ++i) {
        if (_drawList[i] != nullptr) _drawList[i]->Draw(*this);
    }
    _drawList.clear();
}

int Renderer::MaxTextureSide() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_sdl, &info) != 0) return 0;
    const int width = info.max_texture_width, height = info.max_texture_height;
    if (width <= 0 || height <= 0) return std::max({0, width, height});  // a side of 0 has no limit
    return std::min(width, height);
}

SDL_Texture* Renderer::AtlasTexture(const Atlas& atlas) {
    auto found = _atlasTextures.find(atlas.Id());
    if (found != _atlasTextures.end()) return found->second;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(_sdl, atlas.Picture());
    if (texture == nullptr) {
        Log::Error("atlas \"" + atlas.Name() + "\": cannot make its texture: " + SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    _atlasTextures.emplace(atlas.Id(), texture);
    return texture;
}

void Renderer::DrawQuad(SDL_Texture* texture, TextureRect source, UnitRect local, const QuadPlacement& placement,
                        bool flipX, bool flipY, Color color) {
    if (texture == nullptr || _camera == nullptr || color.a <= 0.0f) return;
    if (source.w <= 0.0f || source.h <= 0.0f || local.Width() <= 0.0f || local.Height() <= 0.0f) return;
    // A negative scale mirrors like a flip.
    bool mirrorX = flipX != (placement.scale.x < 0.0f);
    bool mirrorY = flipY != (placement.scale.y < 0.0f);
    if (mirrorX) local = {-local.right, local.bottom, -local.left, local.top};
    if (mirrorY) local = {local.left, -local.top, local.right, -local.bottom};
    float k = _camera->PixelsPerWorldUnit();
    Vector3 origin = _camera->WorldToScreenPoint(placement.position);
    float originX = origin.x;
    float originY = static_cast<float>(_height) - origin.y;  // SDL counts y down
    float sx = std::fabs(placement.scale.x) * k;
    float sy = std::fabs(placement.scale.y) * k;
    float angle = -placement.rotationZ;
    SDL_FRect target{originX + local.left * sx, originY - local.top * sy, local.Width() * sx, local.Height() * sy};
    if (angle == 0.0f) {
        // Each edge on a whole pixel: SDL would cut position and size apart, and two pieces that meet
        // (the slices of a sliced sprite) could then open a one-pixel seam between them.
        float left = std::round(target.x);
        float top = std::round(target.y);
        target = {left, top, std::round(target.x + target.w) - left, std::round(target.y + target.h) - top};
    }
    if (!(target.w > 0.0f) || !(target.h > 0.0f)) return;
    // Skip what is surely off the screen (the radius covers any rotation about the origin).
    float reach = std::max({std::fabs(target.x - originX), std::fabs(target.x + target.w - originX),
                            std::fabs(target.y - originY), std::fabs(target.y + target.h - originY)}) * 1.5f;
    if (originX + reach < 0.0f || originX - reach > static_cast<float>(_width) || originY + reach < 0.0f ||
        originY - reach > static_cast<float>(_height)) {
        return;
    }
    SDL_Rect src{static_cast<int>(std::lround(source.x)), static_cast<int>(std::lround(source.y)),
                 std::max(1, static_cast<int>(std::lround(source.w))), std::max(1, static_cast<int>(std::lround(source.h)))};
    SDL_SetTextureColorMod(texture, Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Color::Byte(color.a));
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0.0f && flip == 0) {
        SDL_RenderCopyF(_sdl, texture, &src, &target);
    } else {
        SDL_FPoint center{originX - target.x, originY - target.y};
        SDL_RenderCopyExF(_sdl, texture, &src, &target, angle, &center, static_cast<SDL_RendererFlip>(flip));
    }
    ++_quadsDrawn;
}

SDL_Texture* Renderer::TextLine(const std::string& text, int pixelSize, int outline, int& width, int& height) {
    width = 0;
    height = 0;
    if (text.empty()) return nullptr;
    if (_fonts == nullptr) _fonts = _engine.Systems().Find<FontCache>();
    if (_fonts == nullptr) return nullptr;
    auto key = std::make_tuple(text, pixelSize, outline);
    auto found = _text.find(key);
    if (found == _text.end()) {
        TextEntry entry;
        TTF_Font* font = _fonts->Font(pixelSize, outline);
        SDL_Surface* surface = font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})
                                               : nullptr;
        if (surface != nullptr) {
            entry.texture = SDL_CreateTextureFromSurface(_sdl, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture != nullptr) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
        found = _text.emplace(key, entry).first;
    }
    found->second.lastUsed = _framesDrawn;
    width = found->second.width;
    height = found->second.height;
    return found->second.texture;
}

void Renderer::ForgetUnusedText() {
    for (auto it = _text.begin(); it != _text.end();) {
        if (_framesDrawn - it->second.lastUsed > TextKeepFrames) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = _text.erase(it);
        } else {
            ++it;
        }
    }
}

bool Renderer::SaveScreenshot(const std::filesystem::path& path, std::string& error) const {
    SDL_Surface* frame = _surface != nullptr ? _surface : _kept;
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

Color Renderer::PixelAt(int x, int y) const {
    SDL_Surface* frame = _surface != nullptr ? _surface : _kept;
    if (frame == nullptr || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return Color::Clear();
    const Uint8* row = static_cast<const Uint8*>(frame->pixels) + static_cast<std::ptrdiff_t>(y) * frame->pitch;
    Uint32 pixel = 0;
    std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, frame->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
