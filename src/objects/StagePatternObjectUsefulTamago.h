#pragma once

// The hidden egg: strikes and bone bullets wear down its health; each time it runs out the egg
// rolls a drop (900001 coin to 900006 high food, 900003 nothing; the set spawns the pick-ups with
// the egg's DropItemDirection) and comes back with full health, `_tamagoObjectReviveCount` times;
// after its last drop it raises 91001 and switches itself off. It twinkles every 2 s unless hidden.

#include "core/Held.h"
#include "objects/StageObjectStates.h"
#include "objects/StagePatternObjectUseful.h"
#include "stage/ShamanContactTargets.h"

enum class TamagoStateMachine { Idle = 0, Dead = 1, Gone = 2 };

class StagePatternObjectUsefulTamago : public StageObjectStates<StagePatternObjectUseful, TamagoStateMachine>,
                                       public ShamanContactTargets::UsefulObject {
public:
    using StateMachine = TamagoStateMachine;

    static constexpr float ImmuneHealth = -9999999.0f;
    static constexpr int CoinDrop = 900001;
    static constexpr int OutOfRevives = 91001;
    static constexpr float TwinkleSeconds = 2.0f;

    StagePatternObjectUsefulTamago() { _usefulObjectType = UsefulObjectType::Tamago; }

    // Scene data.
    bool _isHiddenObject = false;
    int _dropDirection = 3;
    float _tamagoObjectHealth = 0.0f;
    int _tamagoObjectReviveCount = 0;
    int _coinProbability = 0;
    int _bulletProbability = 0;
    int _noneProbability = 0;
    int _lowFoodProbability = 0;
    int _middleFoodProbability = 0;
    int _highFoodProbability = 0;

    std::optional<int> DropItemDirection() const override { return _dropItemDirection; }
    float ObjectHealth() const { return _objectHealth; }
    float ObjectInitHealth() const { return _objectInitHealth; }
    int ReviveCount() const { return _reviveCount; }
    int CoinDropProbability() const { return _coinDropProbability; }
    int BulletDropProbability() const { return _bulletDropProbability; }
    int NoneDropProbability() const { return _noneDropProbability; }
    int LowFoodDropProbability() const { return _lowFoodDropProbability; }
    int MiddleFoodDropProbability() const { return _middleFoodDropProbability; }
    int HighFoodDropProbability() const { return _highFoodDropProbability; }

    void OnPatternObjectVisible() override;
    void ResetPatternObject(float settingValue) override;

    void DamageToObject(float damage) override;
    int UsefulKind() const override { return static_cast<int>(GetUsefulObjectType()); }
    virtual void SetObjectOnVisible() {}
    virtual void SetObjectInit(float stageLevel) { (void)stageLevel; }
    virtual void SetObjectIdle() {}
    virtual void SetObjectCrash() {}
    virtual void SetObjectDead();
    virtual void SetObjectGone() {}

    // The drop code of a roll `r` within the six weights, or 0 when no band holds it.
    int DropCodeOf(int r) const;

protected:
    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine Dead();
    engine::Routine Gone();

private:
    int _dropItemDirection = 3;
    float _objectHealth = 0.0f;
    float _objectInitHealth = 0.0f;
    int _reviveCount = 0;
    HeldInt _coinDropProbability;
    HeldInt _bulletDropProbability;
    HeldInt _noneDropProbability;
    HeldInt _lowFoodDropProbability;
    HeldInt _middleFoodDropProbability;
    HeldInt _highFoodDropProbability;
};
