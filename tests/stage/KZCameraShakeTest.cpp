/*
 * Runs the camera shake frame by frame at 60 frames a second and measures how far the camera
 * strays from its resting place. A new component shakes briefly by itself, so tests of a requested
 * shake first let two frames pass and then call DoCameraShake.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "stage/KZCameraShake.h"

namespace {

using engine::Vector3;

class KZCameraShakeTest : public ::testing::Test {
protected:
    KZCameraShakeTest() {
        // A fixed seed makes the random offsets the same on each run.
        engine::Random::Seed(7);
        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::MainCameraTag);
        camera->AddComponent<engine::Camera>();
        camera->GetTransform().SetPosition(start);
        shake = engine::GameObject::Create("GameManager")->AddComponent<KZCameraShake>();
    }

    float Off() const { return (camera->GetTransform().Position() - start).Magnitude(); }
    void Frame() { host.RunFrame(1.0 / 60.0); }

    const Vector3 start{5.0f, 3.0f, -10.0f};
    engine::Engine host;
    engine::GameObject* camera = nullptr;
    KZCameraShake* shake = nullptr;
};

TEST_F(KZCameraShakeTest, AFreshShakeStaysAroundTheCameraAndPutsItBack) {
    Frame();
    EXPECT_LE(Off(), 0.02f + 1e-6f) << "one step around where the camera stands, not around the origin";
    Frame();
    EXPECT_EQ(camera->GetTransform().Position(), start);
    EXPECT_FALSE(shake->isShaking);
}

TEST_F(KZCameraShakeTest, TheLandingShakeJittersThreeFramesAndRestoresOnTheFourth) {
    Frame();
    Frame();
    ASSERT_FALSE(shake->isShaking);
    shake->DoCameraShake(0.05f, 0.02f);
    bool moved = false;
    // The radius starts at the intensity 0.05 and loses the decay 0.02 a frame: 0.05, 0.03, 0.01.
    // The next value would be below zero, so the fourth frame restores the position.
    for (float radius : {0.05f, 0.03f, 0.01f}) {
        Frame();
        EXPECT_LE(Off(), radius + 1e-6f);
        moved = moved || Off() > 0.0f;
    }
    EXPECT_TRUE(moved);
    Frame();
    EXPECT_EQ(camera->GetTransform().Position(), start) << "exactly back";
    EXPECT_FALSE(shake->isShaking);
    Frame();
    EXPECT_EQ(camera->GetTransform().Position(), start);
}

// The resting place is taken when the shake is requested, so a camera moved since the last shake
// must not jump back to the old spot.
TEST_F(KZCameraShakeTest, ShakesFromWhereverTheCameraHasMovedTo) {
    Frame();
    Frame();
    const Vector3 moved{9.0f, 1.0f, -10.0f};
    camera->GetTransform().SetPosition(moved);
    shake->DoCameraShake();
    EXPECT_FLOAT_EQ(shake->shake_intensity, KZCameraShake::DefaultShakeIntensity);
    EXPECT_FLOAT_EQ(shake->shake_decay, KZCameraShake::DefaultShakeDecay);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_LE((camera->GetTransform().Position() - moved).Magnitude(), 0.04f + 1e-6f);
    }
    EXPECT_EQ(camera->GetTransform().Position(), moved);
}

}  // namespace
