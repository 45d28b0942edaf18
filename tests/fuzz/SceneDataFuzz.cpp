// Scene and template data, read through the registry of every component type the game registers.
// The first byte picks scene (even) or template (odd); the rest is the file. The file sits in a
// copy of the game's assets, so it can name the real templates, clips and sounds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "GameComponents.h"
#include "engine/kernel/DataError.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneLoader.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/TemplateLibrary.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* FuzzName = "FuzzData";

fs::path GameAssets() {
    const char* fromEnvironment = std::getenv("TV_ASSETS_DIR");
    return fromEnvironment != nullptr && *fromEnvironment != '\0' ? fs::path(fromEnvironment)
                                                                  : fs::path(TV_SOURCE_ASSETS_DIR);
}

// The game's assets, linked entry by entry into a folder of this process, with room for one more
// scene and template. Removed at exit.
class AssetsCopy {
public:
    AssetsCopy() {
        _root = fs::temp_directory_path() / ("tv-fuzz-assets-" + std::to_string(::getpid()));
        fs::remove_all(_root);
        fs::create_directories(_root);
        const fs::path game = fs::absolute(GameAssets());
        for (const auto& entry : fs::directory_iterator(game)) {
            const std::string name = entry.path().filename().string();
            if (name == "scenes" || name == "templates") {
                fs::create_directories(_root / name);
                for (const auto& inner : fs::directory_iterator(entry.path())) {
                    fs::create_symlink(inner.path(), _root / name / inner.path().filename());
                }
            } else {
                fs::create_symlink(entry.path(), _root / name);
            }
        }
        fs::create_directories(_root / "scenes");
        fs::create_directories(_root / "templates");
    }
    ~AssetsCopy() {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    const fs::path& Root() const { return _root; }
    void Put(const char* folder, const std::string& bytes) const {
        std::ofstream out(_root / folder / (std::string(FuzzName) + ".json"), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    fs::path _root;
};

void CheckError(const std::optional<engine::DataError>& error) {
    if (!error) return;
    FUZZ_CHECK(!error->file.empty(), "a data error names its file");
    FUZZ_CHECK(!error->message.empty(), "a data error says what is wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const AssetsCopy assets;
    // As in the game, the configuration comes before any component holds a value.
    fuzz::InstallDevelopmentConfig();
    fuzz::Input input(data, size);
    const bool isTemplate = input.Byte() % 2 == 1;
    const std::string bytes(input.Rest());
    assets.Put(isTemplate ? "templates" : "scenes", bytes);

    engine::Engine host;
    host.SetAssetsRoot(assets.Root());
    GameComponents::Register(host.Registry());
    if (isTemplate) {
        std::optional<engine::DataError> error;
        engine::Template found = host.Templates().Find(FuzzName, error);
        CheckError(error);
    } else {
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        std::optional<engine::DataError> error =
            engine::SceneLoader::Build(host.Templates(), assets.Root(), FuzzName, roots);
        CheckError(error);
        FUZZ_CHECK(!error || roots.empty(), "nothing is built from broken data");
    }
    return 0;
}
