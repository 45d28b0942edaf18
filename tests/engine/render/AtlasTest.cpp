#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineTestSupport.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SpriteAnimator.h"
#include "support/LogCapture.h"

namespace {

using namespace rendertest;

TEST(AtlasFrameTest, BoundsAreInTheSpritesUnitsAroundItsPivot) {
    // A 10 x 10 drawing stored trimmed out of a 20 x 30 frame, pivot at the bottom centre, 10 px a unit.
    engine::AtlasFrame frame;
    frame.w = 10;
    frame.h = 10;
    frame.sourceW = 20;
    frame.sourceH = 30;
    frame.offsetX = 2;
    frame.offsetY = 5;
    frame.pivotX = 0.5f;
    frame.pivotY = 0.0f;
    engine::Bounds untrimmed = engine::BoundsOf(frame.Untrimmed(10.0f));
    EXPECT_FLOAT_EQ(untrimmed.center.x, 0.0f);
    EXPECT_FLOAT_EQ(untrimmed.center.y, 1.5f);
    EXPECT_FLOAT_EQ(untrimmed.extents.x, 1.0f);
    EXPECT_FLOAT_EQ(untrimmed.extents.y, 1.5f);
    engine::UnitRect trimmed = frame.Trimmed(10.0f);
    EXPECT_FLOAT_EQ(trimmed.left, -0.8f);
    EXPECT_FLOAT_EQ(trimmed.right, 0.2f);
    EXPECT_FLOAT_EQ(trimmed.top, 2.5f);
    EXPECT_FLOAT_EQ(trimmed.bottom, 1.5f);
}

struct BrokenAtlas {
    const char* json;
    const char* field;
};

class BrokenAtlasTest : public ::testing::TestWithParam<BrokenAtlas> {};

TEST_P(BrokenAtlasTest, NamesTheFileAndTheField) {
    auto [picture, unused] = MakeAtlasPicture({{"red", Red}}, 10.0f);
    engine::DataError error;
    auto atlas = engine::Atlas::FromJson("broken", "broken.json", GetParam().json, std::move(picture), error);
    EXPECT_EQ(atlas, nullptr);
    EXPECT_EQ(error.file, "broken.json");
    EXPECT_EQ(error.field, GetParam().field) << error.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenAtlasTest,
    ::testing::Values(
        BrokenAtlas{"{\"frames\": {\"a\": {\"x\": 0, \"y\": 0, \"h\": 4}}}", "frames.a.w"},
        BrokenAtlas{"{\"frames\": {\"a\": {\"x\": 0, \"y\": 0, \"w\": 400, \"h\": 4}}}", "frames.a"},
        BrokenAtlas{"{\"frames\": {\"a b\": {\"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4}}}", "frames.a b"},
        BrokenAtlas{"{\"frames\": {\"a\": {\"x\": -1, \"y\": 0, \"w\": 4, \"h\": 4}}}", "frames.a.x"},
        BrokenAtlas{"{\"frames\": {\"a\": {\"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4, \"pivotX\": \"left\"}}}",
                    "frames.a.pivotX"},
        BrokenAtlas{"{\"frames\": {\"a\": {\"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4, \"sourceW\": 3}}}", "frames.a"},
        BrokenAtlas{"{\"frames\": {\"a\": {\"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4, \"border\": [1, 2]}}}",
                    "frames.a.border"},
        // Borders are cut from the stored rectangle, so a trimmed frame's must fit in it.
        BrokenAtlas{"{\"frames\": {\"a\": {\"x\": 0, \"y\": 0, \"w\": 4, \"h\": 4, \"sourceW\": 8, "
                    "\"sourceH\": 8, \"border\": [3, 0, 3, 0]}}}",
                    "frames.a.border"},
        BrokenAtlas{"{\"pixelsPerUnit\": 0, \"frames\": {}}", "pixelsPerUnit"},
        BrokenAtlas{"{\"frames\": []}", "frames"}));

// The whole road from files: an atlas picture and description, a clip library beside it, and a
// scene whose camera, sprite and animator come from data.
class AtlasFilesTest : public RenderFixture {
protected:
    void SetUp() override {
        auto [picture, json] = MakeAtlasPicture({{"red", Red}, {"green", Green}}, 10.0f);
        assets.Write("atlases/hero.json", json);
        std::filesystem::create_directories(assets.Root() / "atlases");
        ASSERT_EQ(IMG_SavePNG(picture.get(), (assets.Root() / "atlases" / "hero.png").string().c_str()), 0);
        assets.Write(
            "atlases/hero.clips.json",
            "{\"atlas\": \"hero\", \"clips\": {\"basic_wait\": {\"frames\": [\"red\", \"green\"], \"fps\": 10}}}");
        host.SetAssetsRoot(assets.Root());
        Open();
    }

    enginetest::TempAssets assets;
};

TEST_F(AtlasFilesTest, AScenesSpritesAndClipsComeFromTheAssets) {
    assets.Scene("Stage", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0, 0, 0]}}]},
        {"name": "Hero", "position": [0, 0, 0], "components": [
            {"type": "Sprite", "fields": {"atlas": "hero", "frame": "red"}},
            {"type": "SpriteAnimator", "fields": {"libraries": ["hero"], "defaultClip": "basic_wait",
                                                  "playAutomatically": true}}]}]})");
    ASSERT_FALSE(host.LoadSceneNow("Stage").has_value());
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), RedPixel));
    for (int i = 0; i < 6; ++i) Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), GreenPixel));
    auto* hero = engine::GameObject::Find("Hero")->GetComponent<engine::SpriteAnimator>();
    EXPECT_TRUE(hero->IsPlaying("basic_wait"));
}

TEST_F(AtlasFilesTest, BrokenComponentFieldsNameTheField) {
    assets.Scene("Bad", R"({"objects": [{"name": "Camera", "components": [
        {"type": "Camera", "fields": {"backgroundColor": [0, 0, 2]}}]}]})");
    std::optional<engine::DataError> error = host.LoadSceneNow("Bad");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, "objects[0].components[0].fields.backgroundColor");
    assets.Scene("Bad2", R"({"objects": [{"name": "Label", "components": [
        {"type": "TextMesh", "fields": {"anchor": 9}}]}]})");
    error = host.LoadSceneNow("Bad2");
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->field, "objects[0].components[0].fields.anchor");
}

TEST_F(AtlasFilesTest, AMissingAtlasFileAndABadNameAreOneErrorEach) {
    support::LogCapture errors;
    auto* cache = host.Systems().Find<engine::AtlasCache>();
    EXPECT_EQ(cache->Find("ghost"), nullptr);
    EXPECT_EQ(cache->Find("ghost"), nullptr);
    EXPECT_EQ(cache->Find("../hero"), nullptr);
    ASSERT_EQ(errors.Errors().size(), 2u);
    EXPECT_TRUE(errors.Contains("ghost.json"));
    EXPECT_TRUE(errors.Contains("not a valid atlas name"));
    EXPECT_NE(cache->Find("hero"), nullptr);
}

TEST_F(AtlasFilesTest, AClipNamingAFrameTheAtlasLacksIsBrokenData) {
    assets.Write("atlases/bad.clips.json",
                 "{\"atlas\": \"hero\", \"clips\": {\"run\": {\"frames\": [\"red\", \"blue\"], \"fps\": 10}}}");
    support::LogCapture errors;
    EXPECT_EQ(host.Systems().Find<engine::SpriteClipCache>()->Find("bad"), nullptr);
    EXPECT_TRUE(errors.Contains("clips.run.frames[1]: atlas \"hero\" has no frame \"blue\""));
}

}  // namespace
