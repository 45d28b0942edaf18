#pragma once

// The motions of pick-ups and drops, one frame at a time on the scaled frame time. Each works on
// the position it is given and returns the new one; the routines place the object.

#include "engine/kernel/Vector3.h"
#include "engine/render/Color.h"

namespace engine {
class Sprite;
}

// Up and down between two heights, one leg at a time, at `moveSpeed` legs per second.
struct BobMotion {
    float low = 0.0f;
    float high = 0.0f;
    engine::Vector3 start;
    engine::Vector3 target;
    float rate = 0.0f;
    float t = 0.0f;

    // A placed pick-up resumes at a random height of its range, in the direction it was going, at
    // the speed of a full leg.
    void BeginAtRandomHeight(float lowY, float highY, engine::Vector3 present, float moveSpeed, bool isMoveUp);
    // A landed drop starts from where it is, first leg up.
    void BeginFromRest(engine::Vector3 present, float moveSpeed);
    engine::Vector3 Step(float deltaTime, float moveSpeed, bool& isMoveUp);
};

// The collection hop: up at `speed`, down again under gravity, fading once it falls; done when
// back at or below its starting height.
struct HopAndFade {
    float baseY = 0.0f;
    float velocity = 0.0f;
    bool rising = true;
    float fade = 0.0f;
    bool faded = false;
    bool done = false;
    engine::Color baseColor;

    void Begin(engine::Vector3 present, float speed, const engine::Sprite* sprite);
    engine::Vector3 Step(engine::Vector3 present, float deltaTime, engine::Sprite* sprite);
};

// The pop-up arc of a drop: a first hop by direction (0 up, 1 up right, 2 up left, 3 either side),
// done when back at or below its starting height.
struct DropArc {
    static constexpr float Gravity = 9.0f;

    float baseY = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    bool rising = true;
    bool done = false;

    void Begin(engine::Vector3 present, int createDirection, float straightUpSpeed);
    engine::Vector3 Step(engine::Vector3 present, float deltaTime);
};
