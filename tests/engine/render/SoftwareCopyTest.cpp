#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/RenderTestSupport.h"

// The software path draws a sprite at a steady size from a copy scaled once, and cuts copies that
// cross the screen's edge itself: either way the screen shows the pixels SDL's own scaled copy
// of the whole sprite would.
namespace {

using rendertest::RenderFixture;

// A 6 x 6 frame of stripes two pixels wide, red, green, blue, left to right.
std::shared_ptr<const engine::Atlas> Stripes() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 0, 0, 0));
    const SDL_Color colours[3] = {rendertest::Red, rendertest::Green, rendertest::Blue};
    for (int i = 0; i < 3; ++i) {
        SDL_Rect stripe{2 + 2 * i, 2, 2, 6};
        SDL_FillRect(surface, &stripe, SDL_MapRGBA(surface->format, colours[i].r, colours[i].g, colours[i].b, 255));
    }
    engine::DataError error;
    auto atlas = engine::Atlas::FromJson("stripes", "stripes.json",
                                         R"({"pixelsPerUnit": 10, "frames": {"s": {"x": 2, "y": 2, "w": 6, "h": 6}}})",
                                         engine::Atlas::SurfacePtr(surface, SDL_FreeSurface), error);
    EXPECT_NE(atlas, nullptr) << error.Text();
    return atlas;
}

class SoftwareCopyTest : public RenderFixture {
protected:
    void SetUp() override {
        Open(200, 100);
        host.Systems().Find<engine::AtlasCache>()->Put(Stripes());
        AddCamera("Main", 0.0f, -1, true);
        engine::GameObject* object = engine::GameObject::Create("Stripes");
        object->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});  // 9 x 9 pixels on the screen
        sprite = object->AddComponent<engine::Sprite>();
        sprite->SetSprite("stripes", "s");
    }

    // The middle row of the sprite's nine columns from screen column `left`, black off the screen.
    std::vector<engine::Color> Row(int left) const {
        std::vector<engine::Color> row;
        for (int x = left; x < left + 9; ++x) row.push_back(renderer_->PixelAt(x, 50));
        return row;
    }

    void Place(float centreX) { sprite->GetGameObject().GetTransform().SetPosition({centreX, 0.0f, 0.0f}); }

    engine::Sprite* sprite = nullptr;
};

bool Same(const std::vector<engine::Color>& a, const std::vector<engine::Color>& b, std::size_t from = 0) {
    for (std::size_t i = from; i < a.size(); ++i) {
        if (!rendertest::Near(a[i], b[i])) return false;
    }
    return true;
}

TEST_F(SoftwareCopyTest, ASteadySpriteLooksTheSameOnceItIsDrawnFromItsScaledCopy) {
    Place(-5.95f);  // columns 36 to 44
    Draw();
    const std::vector<engine::Color> first = Row(36);
    int stripes = 0;
    for (std::size_t i = 1; i < first.size(); ++i) stripes += rendertest::Near(first[i], first[i - 1]) ? 0 : 1;
    EXPECT_EQ(stripes, 2) << "three stripes, each three pixels wide";
    for (int frame = 0; frame < 4; ++frame) Draw();
    EXPECT_TRUE(Same(Row(36), first));
}

TEST_F(SoftwareCopyTest, ACopyCrossingTheScreensEdgeShowsThePixelsItWouldOnTheScreen) {
    Place(-5.95f);
    Draw();
    const std::vector<engine::Color> whole = Row(36);
    Place(-9.95f);                             // columns -4 to 4: the first four are off the screen
    for (int frame = 0; frame < 5; ++frame) {  // cut from SDL's scaled copy, then from the kept one
        Draw();
        std::vector<engine::Color> seen(4, engine::Color{});
        for (int x = 0; x < 5; ++x) seen.push_back(renderer_->PixelAt(x, 50));
        EXPECT_TRUE(Same(seen, whole, 4)) << "frame " << frame;
    }
}

// What lies wholly off the screen is neither drawn nor given a copy, however long it stays there;
// a pixel onto the screen and it shows.
TEST_F(SoftwareCopyTest, ASpriteOffTheScreenMakesNoCopy) {
    Place(-10.5f);  // columns -9 to -1
    for (int frame = 0; frame < 4; ++frame) Draw();
    EXPECT_EQ(renderer_->CopiedBytes(), 0u);
    EXPECT_TRUE(rendertest::Near(renderer_->PixelAt(0, 50), rendertest::BlackPixel));
    Place(-10.4f);  // columns -8 to 0
    Draw();
    EXPECT_TRUE(rendertest::Near(renderer_->PixelAt(0, 50), rendertest::BluePixel));
}

// A game frame drawn twice (a check that looks at the screen again) is no sign that the size
// holds: only the next game frame makes the copy.
TEST_F(SoftwareCopyTest, AFrameDrawnAgainMakesNoScaledCopy) {
    Place(-5.95f);
    Draw();
    for (int again = 0; again < 3; ++again) renderer_->RenderFrame();
    EXPECT_EQ(renderer_->CopiedBytes(), 0u);
    Place(-4.95f);  // the same size elsewhere, so that the frame is drawn anew
    Draw();
    EXPECT_GT(renderer_->CopiedBytes(), 0u);
}

}  // namespace
