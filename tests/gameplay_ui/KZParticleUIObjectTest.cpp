/*
 * Checks an effect component that shares its object with a particle system: the object stays
 * inactive until ResetEffectObject places it and switches it on, and goes inactive again once the
 * particles are spent. The engine is stepped by hand at 60 frames a second, so lifetimes can be
 * counted in frames.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay_ui/KZParticleUIObject.h"

namespace {

TEST(KZParticleUIObjectTest, WaitsOffThenBurstsWhereItIsPutAndSwitchesItselfOffWhenSpent) {
    engine::Engine host;
    engine::GameObject* object = engine::GameObject::Create("StarBurst");
    object->GetTransform().SetPosition({0.0f, 0.0f, -2.0f});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.1f;
    // At 1/60 s a frame, 0.2 s is 12 frames, the least that the loop below may count.
    particles->lifetime = 0.2f;
    auto* effect = object->AddComponent<KZParticleUIObject>();
    EXPECT_FALSE(object->ActiveSelf()) << "off until it is used";
    EXPECT_EQ(effect->ThisParticleSystem(), particles);

    effect->ResetEffectObject({1.5f, -0.5f, 7.0f});
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), (engine::Vector3{1.5f, -0.5f, -2.0f})) << "its own z kept";
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_TRUE(effect->CheckEffectIsAlive());

    int frames = 0;
    // The cap of 120 frames, or 2 s, lets the test fail instead of hanging when the object stays
    // active.
    while (object->ActiveSelf() && frames < 120) {
        host.RunFrame(1.0 / 60.0);
        ++frames;
    }
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_GE(frames, 12) << "not before the burst has lived out its 0.2 s";
    EXPECT_LT(frames, 120);

    // Used again while still bursting: it is moved, the burst is not restarted.
    effect->ResetEffectObject({0.0f, 0.0f, 0.0f});
    host.RunFrame(1.0 / 60.0);
    effect->ResetEffectObject({2.0f, 2.0f, 0.0f});
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->GetTransform().Position(), (engine::Vector3{2.0f, 2.0f, -2.0f}));
}

TEST(KZParticleUIObjectTest, WithoutParticlesItIsNeverAlive) {
    engine::Engine host;
    engine::GameObject* object = engine::GameObject::Create("Bare");
    auto* effect = object->AddComponent<KZParticleUIObject>();
    // With no particles to wait for, the object is inactive right after this call, before a frame
    // has run.
    effect->ResetEffectObject({1.0f, 1.0f, 0.0f});
    EXPECT_FALSE(effect->CheckEffectIsAlive());
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
