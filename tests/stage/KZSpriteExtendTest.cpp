/*
 * Steps the sprite's fade routines with chosen frame times and checks the alpha after each frame.
 * The fixture runs one frame first, because the fades work on the sprite cached then.
 */
#include <gtest/gtest.h>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Sprite.h"
#include "stage/KZSpriteExtend.h"
#include "stage/StageComponents.h"

namespace {

class KZSpriteExtendTest : public ::testing::Test {
protected:
    KZSpriteExtendTest() {
        object = engine::GameObject::Create("Sign");
        sprite = object->AddComponent<engine::Sprite>();
        extend = object->AddComponent<KZSpriteExtend>();
        host.RunFrame(0.02);  // its first frame: the sprite is cached
    }

    engine::Engine host;
    engine::GameObject* object = nullptr;
    engine::Sprite* sprite = nullptr;
    KZSpriteExtend* extend = nullptr;
};

TEST_F(KZSpriteExtendTest, FadesInAndOutOverTheTimeGivenAndLandsOnTheEnd) {
    ASSERT_EQ(extend->ThisSprite(), sprite);
    extend->StartRoutine(KZSpriteExtend::FadeInRoutineName, extend->SpriteFadeIn(0.2f));
    // The routine runs up to its first wait as soon as it starts, so alpha is already 0 before a
    // frame passes.
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
    // A fade of 0.2 seconds in frames of 0.02 moves alpha by 0.1 a frame and reaches 1 on the
    // tenth.
    for (int frame = 1; frame <= 9; ++frame) {
        host.RunFrame(0.02);
        EXPECT_NEAR(sprite->Alpha(), 0.1f * frame, 1e-5f) << "steady frames: " << frame;
    }
    host.RunFrame(0.02);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
    host.RunFrame(0.02);
    EXPECT_FALSE(extend->IsRoutineRunning(KZSpriteExtend::FadeInRoutineName));

    extend->StartRoutine(KZSpriteExtend::FadeOutRoutineName, extend->SpriteFadeOut(0.0f));
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1.0f);
    host.RunFrame(0.02);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f) << "no time: at once";
}

// With raw frame times the two frames would leave alpha at 1 - 0.02 - 0.3 = 0.68. Smoothing takes
// just a weighted part of the jump from 0.02 to 0.3.
TEST_F(KZSpriteExtendTest, OneLongFrameMovesTheFadeByTheSmoothedStepOnly) {
    extend->StartRoutine(KZSpriteExtend::FadeOutRoutineName, extend->SpriteFadeOut(1.0f));
    host.RunFrame(0.02);
    host.RunFrame(0.3);
    const float smoothed = 0.02f + (0.3f - 0.02f) * KZSpriteExtend::SmoothingWeight;
    EXPECT_NEAR(sprite->Alpha(), 1.0f - 0.02f - smoothed, 1e-5f);
}

TEST(KZSpriteExtendRegistration, SceneDataCanAddIt) {
    engine::Engine host;
    StageComponents::Register(host.Registry());
    EXPECT_TRUE(host.Registry().Contains("KZSpriteExtend"));
}

}  // namespace
