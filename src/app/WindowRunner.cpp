/*
 * Supplies GameSession with a window, a renderer on it and a frame loop driven by the real clock.
 * Each turn of the loop takes the waiting events, then runs the engine and the sound with the time
 * measured since the last turn, then waits if there is no vsync. Focus changes found among the
 * events decide whether the turn becomes a frame at all.
 */
#include "WindowRunner.h"

#include <SDL.h>

#include <memory>

#include "GameSession.h"
#include "engine/audio/SoundOutput.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRouter.h"

namespace {

// Keeps SDL's video part and the window for the length of the run.
class Window {
public:
    bool Open(int width, int height, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open the game window: ") + SDL_GetError();
            return false;
        }
        // Set before the window is made, so that the destructor also releases the video part when
        // creating the window fails.
        _videoStarted = true;
        // Not high-DPI: the renderer's pixels then match the window's mouse coordinates.
        _window = SDL_CreateWindow(WindowRunner::Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE);
        if (_window == nullptr) {
            error = std::string("cannot open the game window: ") + SDL_GetError();
            return false;
        }
        return true;
    }
    // Undoes Open in reverse order and only as far as it got: the window has to go before the
    // video part it belongs to.
    ~Window() {
        if (_window != nullptr) SDL_DestroyWindow(_window);
        if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* Get() const { return _window; }

private:
    SDL_Window* _window = nullptr;
    bool _videoStarted = false;
};

class WindowFrontend : public GameFrontend {
public:
    WindowFrontend(const RunOptions& options, WindowRunner::EventHook hook)
        : _options(options), _hook(std::move(hook)) {}

    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) override {
        // The window must exist before a renderer can be made for it; on failure Open has already
        // put the reason in error.
        if (!_window.Open(_options.width, _options.height, error)) return nullptr;
        return engine::Renderer::CreateForWindow(host, _window.Get(), error);
    }

    int RunFrames(engine::Engine& host, engine::Device& device, engine::SoundOutput& sound) override {
        engine::Renderer* renderer = host.Systems().Find<engine::Renderer>();
        const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
        // Read just before the loop, so the time spent loading the first scene is not charged to
        // the first frame.
        Uint64 last = SDL_GetPerformanceCounter();
        bool focused = true;
        // The platform's text entry (and its on-screen keyboard) is on only while a text input has the focus.
        SDL_StopTextInput();
        if (auto* router = host.Systems().Find<engine::UiRouter>()) {
            // The lambda captures nothing, so the router may keep it after RunFrames has returned.
            router->SetTextEntrySwitch([](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
        }
        for (std::int64_t frame = 0; _options.untilClosed || frame < _options.frames; ++frame) {
            // Events come first, so a close or a lost focus takes effect before another frame
            // runs.
            if (!PollEvents(host, focused)) break;
            if (device.QuitRequested()) break;
            // With a null event SDL leaves what arrived in the queue, for the next PollEvents. The
            // 100 ms limit also brings the loop back to its quit check.
            if (!focused) {
                // In the background the game stands still; the time away is not a frame.
                SDL_WaitEventTimeout(nullptr, 100);
                last = SDL_GetPerformanceCounter();
                // Cancels the loop's ++frame, so waiting does not use up the asked number of
                // frames.
                --frame;
                continue;
            }
            Uint64 now = SDL_GetPerformanceCounter();
            // With 10,000,000 ticks per second, a difference of 166,667 ticks gives about 0.0167
            // s.
            double seconds = static_cast<double>(now - last) / ticksPerSecond;
            last = now;
            host.RunFrame(seconds);
            sound.Update(seconds);
            if (host.TakeSceneLoadError()) return 1;
            // Pace gets the start of this frame, so the work just done counts as spent. Its delay
            // becomes part of the next frame's seconds.
            if (renderer != nullptr && !renderer->HasVsync()) Pace(now, ticksPerSecond);
        }
        return 0;
    }

    bool Silent() const override { return false; }

    void TellRefusal(const std::string& message) override {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, WindowRunner::Title, message.c_str(), nullptr);
    }

private:
    // False when the window was closed.
    bool PollEvents(engine::Engine& host, bool& focused) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            // Returns at once: neither the input nor the hook sees the quit event.
            if (event.type == SDL_QUIT) return false;
            if (event.type == SDL_WINDOWEVENT) {
                // The checks on focused send one pause or resume per real change; a repeated focus
                // event sends nothing.
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused) {
                    focused = false;
                    host.SendApplicationPause(true);
                } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused) {
                    focused = true;
                    host.SendApplicationPause(false);
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    engine::Input::Of(host).SetScreenSize(event.window.data1, event.window.data2);
                }
            }
            engine::Input::Of(host).HandleSdlEvent(event);  // typed text too, for the next input step
            if (_hook) _hook(event, host);
        }
        return true;
    }

    // Without vsync, waits out the rest of the frame at the target frame rate.
    static void Pace(Uint64 frameStart, double ticksPerSecond) {
        // A rate of zero or less falls back to the default, which also keeps the division below
        // from a zero rate.
        int rate = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate()
                                                       : engine::Time::DefaultTargetFrameRate;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
        double left = 1.0 / rate - spent;
        // At 60 frames per second with 5 ms spent, about 11.67 ms are left and the cast cuts that
        // to 11. A rest of 1 ms or less is not waited.
        if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }

    const RunOptions& _options;
    WindowRunner::EventHook _hook;
    // Lives as long as the frontend, a local of Run, so the window closes only after
    // GameSession::Run has returned.
    Window _window;
};

}  // namespace

int WindowRunner::Run(const RunOptions& options, const std::filesystem::path& assetsRoot, EventHook hook) {
    WindowFrontend frontend(options, std::move(hook));
    return GameSession::Run(options, assetsRoot, frontend);
}
