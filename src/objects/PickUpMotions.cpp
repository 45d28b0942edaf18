/*
 * Steps three small motions by hand, without a physics body. A Begin call sets the state, then
 * each Step takes the frame time and returns the position for that frame; the caller keeps the
 * position and passes it back to the hop and the arc. Those two add gravity to the speed before
 * moving and set done on landing, after which Step returns its input unchanged. The bob has no end
 * and turns round at each height.
 */
#include "objects/PickUpMotions.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"
#include "stage/KZDropObject.h"

namespace {
constexpr float HopGravity = 9.0f;
constexpr float FadeRate = 2.0f;
constexpr float HoverHeight = 0.075f;
}  // namespace

void BobMotion::BeginAtRandomHeight(float lowY, float highY, engine::Vector3 present, float moveSpeed, bool isMoveUp) {
    low = lowY;
    high = highY;
    start = {present.x, engine::Random::Range(low, high), present.z};
    target = {present.x, isMoveUp ? high : low, present.z};
    // The first leg is usually shorter, so its rate is raised to keep the speed of a full one.
    // With heights 0 and 1, a start at 0.75 going up and moveSpeed 2, the leg is 0.25 and the rate
    // 8: it takes 0.125 seconds, a quarter of a full leg's 0.5.
    float leg = std::fabs(start.y - target.y);
    // A start right on the target reaches it at once; any rate does, and none divides by zero.
    rate = leg > 0.0f ? moveSpeed * std::fabs(low - high) / leg : moveSpeed;
    t = 0.0f;
}

// The caller's isMoveUp should be true: Step chooses the next target from it, and false would aim
// at the height just reached and waste a step.
void BobMotion::BeginFromRest(engine::Vector3 present, float moveSpeed) {
    low = present.y;
    high = present.y + HoverHeight;
    start = present;
    target = {present.x, high, present.z};
    rate = moveSpeed;
    t = 0.0f;
}

engine::Vector3 BobMotion::Step(float deltaTime, float moveSpeed, bool& isMoveUp) {
    t += deltaTime * rate;
    engine::Vector3 placed = engine::Vector3::Lerp(start, target, t);
    // isMoveUp still describes the finished leg here, so it is flipped after the target is chosen.
    // The rate returns to moveSpeed because the following legs are full ones.
    if (placed == target) {
        target = {placed.x, isMoveUp ? low : high, placed.z};
        t = 0.0f;
        rate = moveSpeed;
        isMoveUp = !isMoveUp;
        start = placed;
    }
    return placed;
}

// Without a sprite the hop still runs, with white as its base colour.
void HopAndFade::Begin(engine::Vector3 present, float speed, const engine::Sprite* sprite) {
    baseY = present.y;
    velocity = speed;
    rising = true;
    fade = 0.0f;
    faded = false;
    done = false;
    baseColor = sprite != nullptr ? sprite->GetColor() : engine::Color::White();
}

engine::Vector3 HopAndFade::Step(engine::Vector3 present, float deltaTime, engine::Sprite* sprite) {
    if (done) return present;
    if (rising) {
        velocity -= HopGravity * deltaTime;
        present.y += velocity * deltaTime;
        // The fall starts from zero speed, and fading waits until the next step.
        if (velocity <= 0.0f) {
            velocity = 0.0f;
            rising = false;
        }
        return present;
    }
    if (!faded) {
        fade += FadeRate * deltaTime;
        engine::Color color = baseColor;
        color.a = 1.0f - std::min(fade, 1.0f);
        if (sprite != nullptr) sprite->SetColor(color);
        // The exact comparison works because min caps fade at 1, making alpha exactly 0.
        faded = color.a == 0.0f;
    }
    velocity -= HopGravity * deltaTime;
    present.y += velocity * deltaTime;
    // Landing alone ends the hop, whether or not the fade has finished.
    if (baseY >= present.y) done = true;
    return present;
}

// An unknown direction leaves both speeds at 0, so the drop sinks slightly and is done on its
// second step.
void DropArc::Begin(engine::Vector3 present, int createDirection, float straightUpSpeed) {
    baseY = present.y;
    rising = true;
    done = false;
    vx = 0.0f;
    vy = 0.0f;
    switch (createDirection) {
        case KZDropObject::DropUp:
            vy = straightUpSpeed;
            break;
        case KZDropObject::DropUpRight:
            vx = engine::Random::Range(0.0f, 0.7f);
            vy = engine::Random::Range(2.3f, 3.0f);
            break;
        case KZDropObject::DropUpLeft:
            vx = engine::Random::Range(-0.7f, 0.0f);
            vy = engine::Random::Range(2.3f, 3.0f);
            break;
        case KZDropObject::DropEitherSide:
            vx = engine::Random::Range(-0.7f, 0.7f);
            vy = engine::Random::Range(2.3f, 3.0f);
            break;
        default:
            break;
    }
}

engine::Vector3 DropArc::Step(engine::Vector3 present, float deltaTime) {
    if (done) return present;
    vy -= Gravity * deltaTime;
    present.x += vx * deltaTime;
    present.y += vy * deltaTime;
    // Landing is tested only while falling; vx stays constant throughout.
    if (rising) {
        if (vy <= 0.0f) {
            vy = 0.0f;
            rising = false;
        }
    } else if (baseY >= present.y) {
        done = true;
    }
    return present;
}
