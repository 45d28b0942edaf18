/*
 * Loads each atlas and clip library in the asset folder through the engine's own loaders, decodes
 * the pictures, and fails if an error was logged on the way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/kernel/Engine.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/SpriteClip.h"
#include "support/LogCapture.h"

namespace {

// Every atlas and clip library the game ships reads and decodes without an error, and every
// clip's frames exist in its atlas.
TEST(CommittedAtlasTest, EveryShippedAtlasAndClipLibraryLoads) {
    const char* root = std::getenv("TV_ASSETS_DIR");
    std::filesystem::path assets = root != nullptr ? root : "assets";
    std::filesystem::path folder = assets / "atlases";
    // Without an atlas folder the test is skipped, not failed.
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no atlases in " << folder;
    engine::Engine host;
    host.SetAssetsRoot(assets);
    engine::AtlasCache atlases(host);
    support::LogCapture errors;
    int atlasCount = 0;
    int libraryCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string file = entry.path().filename().string();
        // The longer ending is tested first: "x.clips.json" also ends in ".json" and would be
        // looked up as an atlas called "x.clips".
        if (file.ends_with(".clips.json")) {
            std::string name = file.substr(0, file.size() - std::string(".clips.json").size());
            engine::DataError error;
            EXPECT_NE(engine::SpriteClipLibrary::Load(assets, name, &atlases, error), nullptr) << error.Text();
            ++libraryCount;
        } else if (file.ends_with(".json")) {
            std::string name = file.substr(0, file.size() - std::string(".json").size());
            EXPECT_NE(atlases.Find(name), nullptr) << name;
            ++atlasCount;
        }
    }
    atlases.DecodeWaiting();  // every picture decodes, too
    EXPECT_FALSE(atlases.Waiting());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.Errors().empty()) << errors.Errors().front();
    // An empty folder would run the loop zero times and pass without these counts.
    EXPECT_GT(atlasCount, 0);
    EXPECT_GT(libraryCount, 0);
}

}  // namespace
