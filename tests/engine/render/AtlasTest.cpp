/*
 * Follows atlases from their files to the pixels on screen. The first tests need no files: they
 * check the geometry of a trimmed frame and the errors for broken descriptions. The rest write
 * pictures, descriptions, clips and scenes into a temporary asset folder, load them through the
 * host and its caches, and check what is drawn or logged. Many of them turn on when a picture is
 * decoded: an atlas can be found while its picture still waits, and drawing, later frames or an
 * explicit request then decode it.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
    // The full frame of 20 x 30 pixels is 2 x 3 units. With the pivot at the bottom centre it
    // spans -1 to 1 across and 0 to 3 up, which puts its centre at (0, 1.5).
    engine::Bounds untrimmed = engine::BoundsOf(frame.Untrimmed(10.0f));
    EXPECT_FLOAT_EQ(untrimmed.center.x, 0.0f);
    EXPECT_FLOAT_EQ(untrimmed.center.y, 1.5f);
    EXPECT_FLOAT_EQ(untrimmed.extents.x, 1.0f);
    EXPECT_FLOAT_EQ(untrimmed.extents.y, 1.5f);
    // Offsets run from the frame's top left corner, with y downwards, while units run upwards.
    // Left is -1 + 2/10 = -0.8 and top is 3 - 5/10 = 2.5; the 10 stored pixels then add one unit
    // to the right and one down.
    engine::UnitRect trimmed = frame.Trimmed(10.0f);
    EXPECT_FLOAT_EQ(trimmed.left, -0.8f);
    EXPECT_FLOAT_EQ(trimmed.right, 0.2f);
    EXPECT_FLOAT_EQ(trimmed.top, 2.5f);
    EXPECT_FLOAT_EQ(trimmed.bottom, 1.5f);
}

// Pairs a description holding one fault with the path the error must report. A fault in a single
// value names that value, as in "frames.a.w"; a conflict between values names the frame, as in
// "frames.a" for a sourceW of 3 below a w of 4.
struct BrokenAtlas {
    const char* json;
    const char* field;
};

class BrokenAtlasTest : public ::testing::TestWithParam<BrokenAtlas> {};

TEST_P(BrokenAtlasTest, NamesTheFileAndTheField) {
    // The picture is sound, so the description alone can cause the error. FromJson takes the
    // picture over, which is why each case makes its own.
    auto [picture, unused] = MakeAtlasPicture({{"red", Red}}, 10.0f);
    engine::DataError error;
    auto atlas = engine::Atlas::FromJson("broken", "broken.json", GetParam().json, std::move(picture), error);
    EXPECT_EQ(atlas, nullptr);
    EXPECT_EQ(error.file, "broken.json");
    EXPECT_EQ(error.field, GetParam().field) << error.Text();
}

// In the trimmed case the borders of 3 and 3 add up to 6, which would fit the source width of 8
// but not the 4 stored pixels.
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
        // IMG_SavePNG does not create missing folders, so the folder has to exist before the
        // picture is saved.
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
    // LoadSceneNow returns the error, if there is one, so an empty result means the scene loaded.
    ASSERT_FALSE(host.LoadSceneNow("Stage").has_value());
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), RedPixel));
    // At 10 frames a second "red" lasts 0.1 s. Six more draws must carry the clip past that and
    // not yet round to "red" again, so the count depends on how much time one Draw advances.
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
    // The third colour part, 2, is what breaks the field. The path gives positions for the object
    // and the component but stops at the field, without naming the element.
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
    // The second request logs nothing new, because the cache remembers that "ghost" failed. That
    // leaves two errors for three calls: one for "ghost" and one for the bad name.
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
    // Frame names are checked against the atlas when the library is read, not when the clip plays.
    // "blue" is the second entry, hence index 1.
    EXPECT_TRUE(errors.Contains("clips.run.frames[1]: atlas \"hero\" has no frame \"blue\""));
}

// An overlay that replaces only an atlas's description once lost the picture of the assets below.
TEST_F(AtlasFilesTest, AnOverlayMayReplaceTheDescriptionAlone) {
    enginetest::TempAssets overlay;
    auto [unused, json] = MakeAtlasPicture({{"red", Red}}, 20.0f);
    overlay.Write("atlases/hero.json", json);
    host.SetAssetsOverlay(overlay.Root());
    support::LogCapture errors;
    // The description must come from the overlay and the picture from the assets below it. The 20
    // pixels a unit and the absent "green" show which description was read, as the one below has
    // 10 and both frames.
    auto atlas = host.Systems().Find<engine::AtlasCache>()->Find("hero");
    ASSERT_NE(atlas, nullptr) << (errors.Errors().empty() ? "" : errors.Errors()[0]);
    EXPECT_FLOAT_EQ(atlas->PixelsPerUnit(), 20.0f);
    EXPECT_EQ(atlas->FindFrame("green"), nullptr);
}

// Pictures are decoded into the renderer's own format; every channel of every pixel comes through.
TEST_F(AtlasFilesTest, APictureReadFromFilesKeepsEveryChannelOfEveryPixel) {
    const SDL_Color colours[] = {{10, 20, 30, 40}, {255, 0, 128, 255}, {0, 0, 0, 0}, {1, 254, 3, 200}};
    SDL_Surface* strip = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (int i = 0; i < 8; ++i) {
        // The i / 4 shifts the second row by one colour: row 0 uses 0, 1, 2, 3 and row 1 uses 1,
        // 2, 3, 0. Were the rows alike, swapping them would go unnoticed.
        const SDL_Color& c = colours[(i + i / 4) % 4];
        SDL_Rect pixel{i % 4, i / 4, 1, 1};
        // SDL_FillRect stores the value as it is, without blending, so the partly and fully
        // transparent colours reach the file unchanged.
        SDL_FillRect(strip, &pixel, SDL_MapRGBA(strip->format, c.r, c.g, c.b, c.a));
    }
    ASSERT_EQ(IMG_SavePNG(strip, (assets.Root() / "atlases" / "strip.png").string().c_str()), 0);
    SDL_FreeSurface(strip);
    assets.Write("atlases/strip.json", R"({"frames": {"all": {"x": 0, "y": 0, "w": 4, "h": 2}}})");
    engine::DataError error;
    auto atlas = engine::Atlas::Load(host.Assets(), "strip", error);
    ASSERT_NE(atlas, nullptr) << error.Text();
    SDL_Surface* picture = atlas->Picture();
    ASSERT_NE(picture, nullptr);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const SDL_Color& c = colours[(i + i / 4) % 4];
        Uint32 pixel = 0;
        // Rows are stepped by pitch, which may be larger than 4 pixels of 4 bytes because of
        // padding. Copying the bytes avoids reading a Uint32 through a pointer that may not be
        // aligned for it.
        std::memcpy(&pixel, static_cast<const Uint8*>(picture->pixels) + (i / 4) * picture->pitch + (i % 4) * 4, 4);
        SDL_Color read{};
        // Decoding through the picture's own format keeps the check independent of the channel
        // order the renderer prefers.
        SDL_GetRGBA(pixel, picture->format, &read.r, &read.g, &read.b, &read.a);
        EXPECT_EQ(std::vector<int>({read.r, read.g, read.b, read.a}), std::vector<int>({c.r, c.g, c.b, c.a}));
    }
    // Decoded straight into the software renderer's texture, with no picture kept.
    std::shared_ptr<const engine::Atlas> drawn = host.Systems().Find<engine::AtlasCache>()->Find("strip");
    ASSERT_NE(drawn, nullptr);
    // Asking for the texture is what decodes this atlas, so it has to come before the check that
    // no picture is kept.
    ASSERT_NE(renderer_->AtlasTexture(*drawn), nullptr);
    EXPECT_EQ(drawn->Picture(), nullptr);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const SDL_Color& c = colours[(i + i / 4) % 4];
        const engine::Color read = renderer_->AtlasPixelAt(*drawn, i % 4, i / 4);
        EXPECT_EQ(std::vector<int>({engine::Color::Byte(read.r), engine::Color::Byte(read.g),
                                    engine::Color::Byte(read.b), engine::Color::Byte(read.a)}),
                  std::vector<int>({c.r, c.g, c.b, c.a}));
    }
}

// A picture's size comes from its header; one too large is refused before it is decoded (a 30000
// pixel square once took 3.5 GB before failing, a valid 23171 pixel one crashed the decoder).
TEST_F(AtlasFilesTest, APictureLargerThanATextureMayBeIsRefusedByItsHeader) {
    // Each file here must be refused with one error that names its description, although the fault
    // lies in the picture beside it.
    auto* cache = host.Systems().Find<engine::AtlasCache>();
    auto [unused, json] = MakeAtlasPicture({{"red", Red}}, 10.0f);
    const auto png = [&](const std::string& name) { return (assets.Root() / "atlases" / (name + ".png")).string(); };
    // A real picture one pixel wider than any is read.
    SDL_Surface* wide =
        SDL_CreateRGBSurfaceWithFormat(0, engine::Atlas::MaxPictureSide + 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(wide, png("wide").c_str()), 0);
    SDL_FreeSurface(wide);
    assets.Write("atlases/wide.json", json);
    // A header that claims 30000 x 30000 pixels, and a file that is no picture at all.
    std::string header = "\x89PNG\r\n\x1a\n";
    // The lengths are passed along because the text holds zero bytes, at which a plain literal
    // would end. Each side is 0x7530, which is 30000.
    header += std::string("\0\0\0\x0dIHDR", 8) + std::string("\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 13);
    // Only zeros follow the header, so there is no image to decode. An error that states the size
    // can therefore come from nothing but the header.
    assets.Write("atlases/claims.png", header + std::string(64, '\0'));
    assets.Write("atlases/claims.json", json);
    assets.Write("atlases/text.png", "not a picture");
    assets.Write("atlases/text.json", json);
    const struct {
        const char* name;
        const char* message;
    } cases[] = {{"wide", "is 8193x1 pixels"}, {"claims", "is 30000x30000 pixels"}, {"text", "no PNG picture"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the count at one; a shared one would add up the
        // errors of earlier rounds.
        support::LogCapture errors;
        EXPECT_EQ(cache->Find(c.name), nullptr);
        ASSERT_EQ(errors.Errors().size(), 1u);
        EXPECT_TRUE(errors.Contains(c.message)) << errors.Errors()[0];
        EXPECT_TRUE(errors.Contains(std::string(c.name) + ".json: image")) << errors.Errors()[0];
    }
    // The renderer's own texture limit holds too.
    engine::DataError error;
    // The last argument lowers the limit for this call. "hero" loads under the usual limit, as
    // other tests show, but is refused at 8.
    EXPECT_EQ(engine::Atlas::Load(host.Assets(), "hero", error, 8), nullptr);
    EXPECT_NE(error.Text().find("at most 8 a side"), std::string::npos) << error.Text();
}

// Descriptions nested deep once ran out of stack: they were printed and read again.
TEST_F(AtlasFilesTest, DeeplyNestedDescriptionsAreBrokenData) {
    // The brackets balance, so this is well-formed JSON whose only oddity is its depth of 60000.
    // It sits under "extra", beside an empty "frames" or "clips", so the depth has to be caught
    // even outside the parts that describe frames and clips.
    const std::string deep = std::string(60000, '[') + std::string(60000, ']');
    assets.Write("atlases/deep.json", "{\"frames\": {}, \"extra\": " + deep + "}");
    assets.Write("atlases/deep.clips.json", "{\"atlas\": \"hero\", \"clips\": {}, \"extra\": " + deep + "}");
    support::LogCapture errors;
    EXPECT_EQ(host.Systems().Find<engine::AtlasCache>()->Find("deep"), nullptr);
    EXPECT_EQ(host.Systems().Find<engine::SpriteClipCache>()->Find("deep"), nullptr);
    ASSERT_EQ(errors.Errors().size(), 2u);
    EXPECT_TRUE(errors.Contains("deep.json: arrays and objects nested deeper than")) << errors.Errors()[0];
    EXPECT_TRUE(errors.Contains("deep.clips.json: arrays and objects nested deeper than")) << errors.Errors()[1];
}

// An atlas named only by an object that is not shown yet is read with the scene; its picture waits
// through the first frame, which draws nothing of it, and is decoded in the next one, before the
// object shows (here its file is gone by then).
TEST_F(AtlasFilesTest, APictureTheFirstFrameDoesNotDrawIsDecodedInTheFramesAfter) {
    assets.Scene("Stage", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0, 0, 0]}}]},
        {"name": "Later", "active": false, "position": [0, 0, 0], "components": [
            {"type": "Sprite", "fields": {"atlas": "hero", "frame": "red"}}]}]})");
    ASSERT_FALSE(host.LoadSceneNow("Stage").has_value());
    auto* cache = host.Systems().Find<engine::AtlasCache>();
    Draw();
    std::shared_ptr<const engine::Atlas> hero = cache->Find("hero");
    ASSERT_NE(hero, nullptr);
    // Find hands out the atlas without decoding its picture, so looking it up here does not
    // disturb what is being checked.
    EXPECT_TRUE(hero->PictureWaits());
    EXPECT_TRUE(cache->Waiting());
    Draw();
    EXPECT_FALSE(hero->PictureWaits());
    EXPECT_FALSE(cache->Waiting());
    // With the file gone, the object can only show if the picture was already decoded.
    std::filesystem::remove(assets.Root() / "atlases" / "hero.png");
    // Inactive objects count among the roots too, in the order of the scene file, so index 1 is
    // "Later".
    engine::GameObject* later = host.ActiveScene().Root(1);
    ASSERT_EQ(later->Name(), "Later");
    later->SetActive(true);
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), RedPixel));
}

// Only the rows down to the lowest one drawn are decoded; the rest follow, from the bytes read the
// first time, in the frames after or as soon as something below is drawn.
TEST_F(AtlasFilesTest, APictureIsDecodedOnlyAsFarDownAsItIsDrawn) {
    engine::DataError error;
    SDL_Surface* tower = SDL_CreateRGBSurfaceWithFormat(0, 4, 40, 32, SDL_PIXELFORMAT_RGBA32);
    // Rows 4 to 35 stay transparent between the red rows 0 to 3 and the green rows 36 to 39, so
    // each part of the picture can be told from the others.
    SDL_FillRect(tower, nullptr, SDL_MapRGBA(tower->format, 0, 0, 0, 0));
    const SDL_Rect top{0, 0, 4, 4}, bottom{0, 36, 4, 4};
    SDL_FillRect(tower, &top, SDL_MapRGBA(tower->format, 255, 0, 0, 255));
    SDL_FillRect(tower, &bottom, SDL_MapRGBA(tower->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(tower, (assets.Root() / "atlases" / "tower.png").string().c_str()), 0);
    SDL_FreeSurface(tower);
    assets.Write("atlases/tower.json", R"({"pixelsPerUnit": 10, "frames": {
        "top": {"x": 0, "y": 0, "w": 4, "h": 4}, "bottom": {"x": 0, "y": 36, "w": 4, "h": 4}}})");
    assets.Scene("Stage", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0, 0, 0]}}]},
        {"name": "Top", "position": [0, 0, 0], "components": [
            {"type": "Sprite", "fields": {"atlas": "tower", "frame": "top"}}]},
        {"name": "Bottom", "active": false, "position": [3, 0, 0], "components": [
            {"type": "Sprite", "fields": {"atlas": "tower", "frame": "bottom"}}]}]})");
    ASSERT_FALSE(host.LoadSceneNow("Stage").has_value());
    Draw();
    std::shared_ptr<const engine::Atlas> atlas = host.Systems().Find<engine::AtlasCache>()->Find("tower");
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), RedPixel));
    // RowsWait(n) asks whether any of the first n rows is still undecoded. The "top" frame ends
    // after 4 rows, so those are ready while the full 40 are not.
    EXPECT_FALSE(atlas->RowsWait(4));
    EXPECT_TRUE(atlas->RowsWait(40));
    EXPECT_TRUE(host.Systems().Find<engine::AtlasCache>()->Waiting());
    // Drawing further down goes on from where the decoder stopped.
    std::shared_ptr<const engine::Atlas> copy =
        engine::Atlas::Load(host.Assets(), "tower", error, 64, engine::Atlas::Pixels::WhenAsked);
    ASSERT_NE(copy, nullptr);
    // This atlas was loaded apart from the cache, so the frames drawn by the host do not decode it
    // behind the test's back. The second argument is the number of rows wanted: with 4 asked for,
    // the fifth still waits.
    ASSERT_NE(renderer_->AtlasTexture(*copy, 4), nullptr);
    EXPECT_TRUE(copy->RowsWait(5));
    // Going from 4 to 38 rows must continue the same decoding and again stop exactly where asked,
    // leaving row 39 waiting.
    renderer_->AtlasTexture(*copy, 38);
    EXPECT_FALSE(copy->RowsWait(38));
    EXPECT_TRUE(copy->RowsWait(39));
    // From here on, what is left of both atlases can come only from the bytes they kept in memory.
    std::filesystem::remove(assets.Root() / "atlases" / "tower.png");
    // Row 37 was already among the 38 decoded rows. That nothing waits afterwards shows that
    // reading a pixel back finishes the whole picture first.
    EXPECT_TRUE(Near(renderer_->AtlasPixelAt(*copy, 1, 37), GreenPixel));
    EXPECT_FALSE(copy->RowsWait(40));
    host.ActiveScene().Root(2)->SetActive(true);
    // The sprite must be visible in this very frame, so the rows down to 40 have to be decoded
    // before it is drawn and not in some later frame.
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(3.0f, 0.0f), GreenPixel));
    EXPECT_FALSE(atlas->RowsWait(40));
    EXPECT_FALSE(host.Systems().Find<engine::AtlasCache>()->Waiting());
    // Goes over every row, because a decoder resumed at the wrong place would shift, repeat or
    // drop rows that the two sprites do not cover.
    for (int y = 0; y < 40; ++y) {
        SCOPED_TRACE(y);
        const engine::Color expected = y < 4 ? RedPixel : y >= 36 ? GreenPixel : engine::Color::Clear();
        EXPECT_TRUE(Near(renderer_->AtlasPixelAt(*atlas, 1, y), expected));
    }
}

// A sprite off the screen or fully transparent costs its picture nothing until it shows.
TEST_F(AtlasFilesTest, APictureIsNotDecodedForASpriteNothingShows) {
    // The camera shows 5 units above and below its centre, so a sprite at x = 40 lies far outside
    // the view. The other one is in the middle of it but has an alpha of 0. Both use the same
    // atlas, so drawing either would decode the picture.
    assets.Scene("Stage", R"({"objects": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fields": {"orthographicSize": 5, "backgroundColor": [0, 0, 0]}}]},
        {"name": "Away", "position": [40, 0, 0], "components": [
            {"type": "Sprite", "fields": {"atlas": "hero", "frame": "red"}}]},
        {"name": "Clear", "position": [0, 0, 0], "components": [
            {"type": "Sprite", "fields": {"atlas": "hero", "frame": "green", "color": [1, 1, 1, 0]}}]}]})");
    ASSERT_FALSE(host.LoadSceneNow("Stage").has_value());
    Draw();
    std::shared_ptr<const engine::Atlas> hero = host.Systems().Find<engine::AtlasCache>()->Find("hero");
    ASSERT_NE(hero, nullptr);
    // This has to be checked after a single Draw, since later frames decode waiting pictures
    // whether or not anything shows them.
    EXPECT_TRUE(hero->PictureWaits());
    // The sprite now shares its place with the transparent one, which adds nothing, so the pixel
    // is plain red.
    host.ActiveScene().Root(1)->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    Draw();
    EXPECT_TRUE(Near(PixelAtWorld(0.0f, 0.0f), RedPixel));
}

// Pictures that wait are decoded together when asked, wanted ones included; a damaged one is one
// error naming its description, and draws nothing.
TEST_F(AtlasFilesTest, DecodingWhatWaitsLeavesNothingWaitingAndNamesADamagedPicture) {
    auto [unused, json] = MakeAtlasPicture({{"red", Red}}, 10.0f);
    std::string bytes;
    {
        std::ifstream in(assets.Root() / "atlases" / "hero.png", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // In a PNG the chunk's data starts right after the four letters, with a two-byte zlib header,
    // so offset 6 is the first byte behind that header. The picture's own header stays intact: the
    // size check passes and the damage shows only when rows are decoded.
    bytes[idat + 6] = static_cast<char>(bytes[idat + 6] ^ 0x5a);  // inside the compressed rows
    assets.Write("atlases/damaged.png", bytes);
    assets.Write("atlases/damaged.json", json);
    auto* cache = host.Systems().Find<engine::AtlasCache>();
    std::shared_ptr<const engine::Atlas> hero = cache->Find("hero");
    // Want asks for an atlas without handing it back. With "hero" found but not drawn, two
    // pictures are now waiting, one sound and one damaged.
    cache->Want("damaged");
    ASSERT_TRUE(cache->Waiting());
    support::LogCapture errors;
    // The damaged picture must not stop the sound one from being decoded, and it must leave the
    // waiting list too, or the cache would go on waiting for it.
    cache->DecodeWaiting();
    EXPECT_FALSE(cache->Waiting());
    EXPECT_FALSE(hero->PictureWaits());
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Contains("damaged.json: image: cannot read the picture")) << errors.Errors()[0];
    // The description was fine, so the atlas is still found, only without a picture. Finding it
    // again does not repeat the error.
    std::shared_ptr<const engine::Atlas> damaged = cache->Find("damaged");
    ASSERT_NE(damaged, nullptr);
    EXPECT_EQ(damaged->Picture(), nullptr);
    EXPECT_EQ(errors.Errors().size(), 1u);
    // Read at once, the same damage is broken data.
    engine::DataError error;
    // Load decodes at once unless told otherwise, so here the damage costs the whole atlas and the
    // caller gets the error instead of the log.
    EXPECT_EQ(engine::Atlas::Load(host.Assets(), "damaged", error), nullptr);
    EXPECT_NE(error.Text().find("damaged.json: image: cannot read the picture"), std::string::npos) << error.Text();
}

}  // namespace
