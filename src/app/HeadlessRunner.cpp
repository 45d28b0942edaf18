/*
 * Plugs a windowless frontend into GameSession::Run, which asks it for the renderer and then lets
 * it run the frames. Each step advances the engine and then the sound by the same fixed time, so
 * the result does not hang on the machine's speed.
 */
#include "HeadlessRunner.h"

#include "GameSession.h"
#include "engine/audio/SoundOutput.h"
#include "engine/kernel/Engine.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"

namespace {

class HeadlessFrontend : public GameFrontend {
public:
    explicit HeadlessFrontend(const RunOptions& options) : _options(options) {}

    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) override {
        return engine::Renderer::CreateHeadless(host, _options.width, _options.height, error);
    }

    int RunFrames(engine::Engine& host, engine::Device& device, engine::SoundOutput& sound) override {
        // Only the picture that is kept is drawn: the rest of the frames run the same without it.
        engine::Renderer* renderer = host.Systems().Find<engine::Renderer>();
        for (std::int64_t frame = 0; frame < _options.frames && !device.QuitRequested(); ++frame) {
            // Drawing is switched before the frame runs. With 3 frames and a screenshot path,
            // frames 0 and 1 run undrawn and frame 2 is drawn.
            const bool last = frame + 1 == _options.frames;
            if (renderer != nullptr) renderer->SetDrawing(!_options.screenshot.empty() && last);
            host.RunFrame(HeadlessRunner::FrameSeconds);
            sound.Update(HeadlessRunner::FrameSeconds);
            // The engine has logged it already.
            if (host.TakeSceneLoadError()) return 1;
        }
        return 0;
    }

    bool Silent() const override { return true; }

private:
    // A reference, so the options must outlive the frontend.
    const RunOptions& _options;
};

}  // namespace

int HeadlessRunner::Run(const RunOptions& options, const std::filesystem::path& assetsRoot) {
    HeadlessFrontend frontend(options);
    return GameSession::Run(options, assetsRoot, frontend);
}
