#pragma once

// Stand-ins for the stage objects the character meets: pattern objects that carry the interfaces
// the character looks for, and record what the character asks of them.

#include <string>
#include <vector>

#include "character/ShamanContactTargets.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Time.h"
#include "stage/PatternObject.h"

namespace charactertest {

// Records the pattern-object operations the character calls.
class TouchedObject : public PatternObject {
public:
    std::vector<int> clashes;
    std::vector<int> crashes;
    void ClashPatternObject(int clashType) override { clashes.push_back(clashType); }
    void CrashPatternObject(int crashType) override { crashes.push_back(crashType); }
};

// A moving platform that moves itself in its own routine, as the stage's platforms do.
class PlatformStandIn : public TouchedObject, public ShamanContactTargets::MovingPlatform {
public:
    float velocityX = 0.0f;
    float velocityY = 0.0f;
    float gap = 0.0f;
    bool moving = true;

    void SetGapPosition(float characterPositionX) override { gap = GetTransform().Position().x - characterPositionX; }
    float RiderGapPositionX() const override { return gap; }
    float RiderSpeed() const override { return velocityX; }
    bool IsMovingKind() const override { return moving; }

protected:
    void Start() override { StartRoutine("Move", Move()); }

private:
    engine::Routine Move() {
        while (true) {
            co_await engine::NextFrame();
            float dt = engine::Time::DeltaTime();
            engine::Vector3 p = GetTransform().Position();
            GetTransform().SetPosition({p.x + velocityX * dt, p.y + velocityY * dt, p.z});
        }
    }
};

class SpringStandIn : public TouchedObject, public ShamanContactTargets::Spring {
public:
    int kind = SmallSpring;
    int started = 0;
    int SpringKind() const override { return kind; }
    void StartSpringAction() override { ++started; }
};

class BreakableStandIn : public TouchedObject, public ShamanContactTargets::Breakable {
public:
    bool broken = false;
    int kind = DropEntranceCave;
    std::vector<float> damages;
    bool IsBrokenNow() const override { return broken; }
    int BreakableKind() const override { return kind; }
    void DamageToObject(float damage) override { damages.push_back(damage); }
};

}  // namespace charactertest
