#include "HeadlessRunner.h"

#include "GameComponents.h"
#include "engine/Engine.h"
#include "engine/Log.h"

int HeadlessRunner::Run(const RunOptions& options, const std::filesystem::path& assetsRoot) {
    engine::Engine host;
    host.SetAssetsRoot(assetsRoot);
    GameComponents::Register(host.Registry());

    if (std::optional<engine::DataError> error = host.LoadSceneNow(FirstScene)) {
        engine::Log::Error(error->Text());
        return 1;
    }
    for (std::int64_t frame = 0; frame < options.frames; ++frame) {
        host.RunFrame(FrameSeconds);
        // The engine has logged it already.
        if (host.TakeSceneLoadError()) return 1;
    }
    host.SendApplicationQuit();
    return 0;
}
