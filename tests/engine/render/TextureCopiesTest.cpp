#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/TextureCopies.h"

// The first drawn frame of a stage asks for a scaled copy of everything at once: a caller that can
// draw without a copy gets them a frame's share at a time, one that cannot gets them all at once.
namespace {

// A 300 x 300 picture and a software renderer on a small screen.
class TextureCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, engine::TextureCopies::Format);
        art = SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, engine::TextureCopies::Format);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(art, nullptr);
        sdl = SDL_CreateSoftwareRenderer(screen);
        ASSERT_NE(sdl, nullptr);
    }
    void TearDown() override {
        if (sdl != nullptr) SDL_DestroyRenderer(sdl);
        if (art != nullptr) SDL_FreeSurface(art);
        if (screen != nullptr) SDL_FreeSurface(screen);
    }

    // Two pictures asked for at one scaled size in frames 1 and 2: the second one's copy waits.
    void LeaveOneWaiting(engine::TextureCopies& copies, SDL_Texture* (&textures)[2]) {
        for (SDL_Texture*& texture : textures) {
            texture = copies.Make(*art);
            ASSERT_NE(texture, nullptr);
        }
        bool waiting = false;
        for (const std::int64_t frame : {1, 2}) {
            copies.BeginFrame(frame, false);
            for (SDL_Texture* texture : textures) copies.OneToOne(texture, whole, Side, Side, false, &waiting);
        }
        ASSERT_TRUE(waiting);
    }

    static constexpr int Side = 400;
    const SDL_Rect whole{0, 0, 300, 300};
    SDL_Surface* screen = nullptr;
    SDL_Surface* art = nullptr;
    SDL_Renderer* sdl = nullptr;
};

TEST_F(TextureCopiesTest, ScaledCopiesPastAFramesShareWaitForTheNextFrameWhenTheCallerCanWait) {
    SDL_FillRect(art, nullptr, 0x80ff0000u);
    // Two copies of this side are more than one frame's share.
    static_assert(2 * Side * Side > engine::TextureCopies::CopyPixelsPerFrame);
    for (const bool canWait : {true, false}) {
        engine::TextureCopies copies(sdl);
        SDL_Texture* textures[2] = {copies.Make(*art), copies.Make(*art)};
        ASSERT_NE(textures[0], nullptr);
        ASSERT_NE(textures[1], nullptr);
        bool waiting = false;
        bool* wait = canWait ? &waiting : nullptr;
        copies.BeginFrame(1, false);
        for (SDL_Texture* texture : textures)
            EXPECT_EQ(copies.OneToOne(texture, whole, Side, Side, false, wait), nullptr);
        EXPECT_FALSE(waiting) << "a size seen once is no copy due yet";
        copies.BeginFrame(2, false);
        EXPECT_NE(copies.OneToOne(textures[0], whole, Side, Side, false, wait), nullptr);
        EXPECT_FALSE(waiting);
        const engine::TextureCopies::Piece* second = copies.OneToOne(textures[1], whole, Side, Side, false, wait);
        EXPECT_EQ(second == nullptr, canWait);
        EXPECT_EQ(waiting, canWait);
        copies.BeginFrame(3, false);
        EXPECT_NE(copies.OneToOne(textures[1], whole, Side, Side, false, wait), nullptr) << "made in the next frame";
        EXPECT_FALSE(waiting);
        EXPECT_EQ(copies.CopiedBytes(), std::size_t{2} * Side * Side * 4);
    }
}

// A copy that had to wait is made in the next frame with room for it, asked for or not: the world
// behind a panel is drawn again only when something in it changes, and finds its copies made.
TEST_F(TextureCopiesTest, ACopyThatWaitedIsMadeInALaterFrameWithoutBeingAskedForAgain) {
    SDL_FillRect(art, nullptr, 0xff00ff00u);
    constexpr std::size_t OneCopy = std::size_t{Side} * Side * 4;
    {
        engine::TextureCopies copies(sdl);
        SDL_Texture* textures[2] = {};
        ASSERT_NO_FATAL_FAILURE(LeaveOneWaiting(copies, textures));
        bool waiting = false;
        copies.MakeWaiting();
        EXPECT_EQ(copies.CopiedBytes(), OneCopy) << "this frame has made its share";
        copies.BeginFrame(3, false);
        copies.MakeWaiting();
        EXPECT_EQ(copies.CopiedBytes(), 2 * OneCopy);
        copies.BeginFrame(40, false);
        const engine::TextureCopies::Piece* piece = copies.OneToOne(textures[1], whole, Side, Side, false, &waiting);
        ASSERT_NE(piece, nullptr);
        EXPECT_FALSE(waiting);
        EXPECT_TRUE(piece->owned);
        EXPECT_EQ(copies.CopiedBytes(), 2 * OneCopy);
    }
}

// A copy that had to wait is kept, and let go, as the made copy would be: asked for again after a
// few frames unseen it is made rather than counted as a size passing by, and once unused for long
// it is gone.
TEST_F(TextureCopiesTest, ACopyThatWaitedIsKeptAndLetGoAsAMadeCopyWouldBe) {
    struct Case {
        std::int64_t askedAgainAt;
        bool made;
    };
    const Case cases[] = {{5, true}, {2 + engine::TextureCopies::KeepFrames + 40, false}};
    for (const Case& c : cases) {
        engine::TextureCopies copies(sdl);
        SDL_Texture* textures[2] = {};
        ASSERT_NO_FATAL_FAILURE(LeaveOneWaiting(copies, textures));
        bool waiting = false;
        copies.BeginFrame(c.askedAgainAt, false);
        EXPECT_EQ(copies.OneToOne(textures[1], whole, Side, Side, false, &waiting) != nullptr, c.made)
            << "asked for again at frame " << c.askedAgainAt;
        EXPECT_FALSE(waiting);
    }
}

}  // namespace
