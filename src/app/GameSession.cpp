/*
 * Runs one game from its options to its exit code. It reads the script, configuration and
 * character table, takes the data folder, installs the platform services, builds the engine with
 * its renderer and input, prepares and loads the first scene, and then gives control to the front
 * end's frame loop. A failed step on the way returns 1. The order of the local variables matters:
 * they are destroyed in reverse, so whatever the engine or the installed services point to must be
 * declared before them.
 */
#include "GameSession.h"

#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "DirectSceneStart.h"
#include "GameComponents.h"
#include "ScriptedRun.h"
#include "balance/GameCharacterTable.h"
#include "core/AppConfig.h"
#include "engine/audio/SoundOutput.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/EventTrace.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/DiskFileStore.h"
#include "engine/platform/FileSettingsStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/SystemDevice.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiComponents.h"

namespace {

// Keeps the host's services installed while the game runs, and takes them out again before they go.
class InstalledServices {
public:
    // Holds no ownership: it passes on plain addresses, so it must be declared after the four
    // objects it is given.
    InstalledServices(engine::SettingsStore& settings, engine::FileStore& files, engine::Clock& clock,
                      engine::Device& device) {
        engine::Platform::Install(&settings, &files, &clock, &device);
    }
    ~InstalledServices() {
        engine::Platform::Install(nullptr, nullptr, nullptr, nullptr);
        // Run installs the HTTP client separately, but it is taken out here, while the client
        // declared before this object still exists.
        engine::HttpClient::Install(nullptr);
    }
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;
};

}  // namespace

int GameSession::Run(const RunOptions& options, const std::filesystem::path& assetsRoot, GameFrontend& frontend) {
    std::vector<engine::InputScript> script;
    if (!options.inputScript.empty()) {
        std::error_code notFound;
        // The error code form does not throw for a path that does not exist; such a path goes on
        // to LoadParts.
        if (std::filesystem::is_directory(options.inputScript, notFound)) {
            engine::Log::Error("--input: " + options.inputScript.string() + " is a folder, not an input script");
            return 1;
        }
        std::string scriptError;
        std::optional<std::vector<engine::InputScript>> parts =
            engine::InputScript::LoadParts(options.inputScript, scriptError);
        if (!parts) {
            engine::Log::Error(scriptError);
            return 1;
        }
        script = std::move(*parts);
    }

    std::string configError;
    if (!AppConfig::LoadForGame((assetsRoot / "config" / "development.json").string(), configError)) {
        engine::Log::Error(configError);
        return 1;
    }
    // The characters' table holds values, so it is read once the configuration is in; the game
    // cannot start without it.
    engine::DataError tableError;
    if (!GameCharacterTable::Load(assetsRoot / GameCharacterTable::FileName, tableError)) {
        engine::Log::Error(tableError.Text());
        return 1;
    }

    engine::DiskFileStore files(options.dataDir);  // logs when it cannot make the folder
    std::error_code ignored;
    // Returns without a message of its own, since the store above has already logged why there is
    // no folder.
    if (!std::filesystem::is_directory(options.dataDir, ignored)) return 1;
    // One instance holds the data folder: two writing one save and settings file lose progress.
    engine::DataFolderLock lock(options.dataDir);
    // Another holder ends the run, with the reason both logged and given to the front end to show.
    // A lock that could not be taken for some other reason gives a warning below, and the game
    // goes on without it.
    if (lock.HeldByAnother()) {
        engine::Log::Error(lock.Failure());
        frontend.TellRefusal(lock.Failure());
        return 1;
    }
    if (!lock.Held()) engine::Log::Warning(lock.Failure());
    engine::FileSettingsStore settings(files);
    engine::SystemClock clock;
    engine::SystemDevice device(files);
    std::unique_ptr<engine::SoundOutput> sound = engine::SoundOutput::Create(frontend.Silent());
    engine::CurlHttpClient http;
    InstalledServices installed(settings, files, clock, device);
    engine::HttpClient::Install(&http);
    // Seeded before the engine exists, so that random numbers drawn during set-up frames also
    // follow the seed. Without one, the generator is left as it is.
    if (options.seed) engine::Random::Seed(*options.seed);

    // The engine goes first, so that the last steps of its components still find the services.
    engine::Engine host;
    // The host gets a plain pointer; the sound output stays owned here and, declared earlier,
    // outlives the engine.
    engine::SoundOutput::Install(host, sound.get());
    host.SetAssetsRoot(assetsRoot);
    if (!options.assetsOverlay.empty()) {
        if (!std::filesystem::is_directory(options.assetsOverlay, ignored)) {
            engine::Log::Error("--assets: no folder " + options.assetsOverlay.string());
            return 1;
        }
        host.SetAssetsOverlay(options.assetsOverlay);
    }
    if (!options.trace.empty()) {
        // An earlier trace under the same name is emptied. A path that cannot be written ends the
        // run here, before any frame has been played.
        auto out = std::make_unique<std::ofstream>(options.trace, std::ios::out | std::ios::trunc);
        if (!*out) {
            engine::Log::Error("--trace: cannot write " + options.trace.string());
            return 1;
        }
        host.Systems().Add(std::make_unique<engine::EventTrace>(host, std::move(out)));
    }
    // Must come before the service holder is instantiated and the scene loaded below, as both look
    // up their components in this registry.
    GameComponents::Register(host.Registry());

    std::string error;
    std::unique_ptr<engine::Renderer> made = frontend.MakeRenderer(host, error);
    // Ownership moves to the host and a plain pointer comes back. When the front end made no
    // renderer, Install is skipped and the front end's own error text is the one logged.
    engine::Renderer* renderer =
        made != nullptr ? engine::RenderComponents::Install(host, std::move(made), error) : nullptr;
    if (renderer == nullptr) {
        engine::Log::Error(error);
        return 1;
    }
    // Asked for before the first frame runs, so that the last picture is there for SaveScreenshot
    // after the loop.
    if (!options.screenshot.empty()) renderer->KeepFrames();
    engine::PhysicsWorld::Of(host);
    engine::Input& input = engine::Input::Of(host);
    // Taken from the renderer, not from the options, so that input works with the size the screen
    // really has.
    input.SetScreenSize(renderer->ScreenWidth(), renderer->ScreenHeight());
    engine::UiComponents::Install(host);

    // A run that starts past the title does the title's data steps first; the script counts its
    // frames from the named scene's start.
    const std::string scene = options.scene.empty() ? std::string(FirstScene) : options.scene;
    // The condition is true when set-up failed. The title needs just the service holder, the first
    // scene needs neither step, and any other scene, such as MainGameScene, goes through Prepare
    // with its extra frames.
    if (scene == TitleScene ? !DirectSceneStart::MakeServices(error)
                            : scene != FirstScene && !DirectSceneStart::Prepare(host, SetUpFrameSeconds, error)) {
        engine::Log::Error(error);
        return 1;
    }
    // Made after Prepare, so the set-up frames do not use up script frames, and begun before the
    // scene loads.
    ScriptedRun run(host, std::move(script), options.seed);
    run.Begin();
    if (std::optional<engine::DataError> loadError = host.LoadSceneNow(scene)) {
        engine::Log::Error(loadError->Text());
        return 1;
    }
    int code = frontend.RunFrames(host, device, *sound);
    // Sent whatever code the loop returned, and before the screenshot is written; the early
    // returns above do not send it.
    host.SendApplicationQuit();
    // A run that failed keeps its own code and writes no picture; a good run whose picture cannot
    // be saved returns 1.
    if (code == 0 && !options.screenshot.empty() && !renderer->SaveScreenshot(options.screenshot, error)) {
        engine::Log::Error(error);
        return 1;
    }
    return code;
}
