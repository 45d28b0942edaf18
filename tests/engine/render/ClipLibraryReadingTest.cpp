#include <gtest/gtest.h>

#include <filesystem>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteAnimator.h"

namespace {

// A clip library named by data is read with the frame after the data, not at the first clip played,
// which may come in the middle of play.
class ClipLibraryReadingTest : public rendertest::RenderFixture {};

TEST_F(ClipLibraryReadingTest, ALibraryNamedByDataIsReadBeforeTheNextFrameIsDrawn) {
    enginetest::TempAssets assets;
    host.SetAssetsRoot(assets.Root());
    Open();
    assets.Write("atlases/walker.clips.json",
                 R"({"atlas": "blocks", "clips": {"walk": {"frames": ["red", "green"], "fps": 10, "loop": true}}})");
    assets.Template("Walker", R"({"name": "Walker", "active": false, "components": [
        {"type": "Sprite", "fields": {"atlas": "blocks", "frame": "blue"}},
        {"type": "SpriteAnimator", "fields": {"libraries": ["walker"]}}]})");
    engine::GameObject* walker = engine::Template::Find("Walker").Instantiate();
    ASSERT_NE(walker, nullptr);
    Draw();
    std::filesystem::remove(assets.Root() / "atlases" / "walker.clips.json");  // too late to matter
    walker->SetActive(true);
    auto* animator = walker->GetComponent<engine::SpriteAnimator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(animator->Play("walk"));
    EXPECT_EQ(walker->GetComponent<engine::Sprite>()->FrameName(), "red");
}

}  // namespace
