/*
 * Runs a breakable object through frame-driven states: damage that uses up the health writes the
 * Dead state, and the running Idle routine sees this on its next frame and ends. Dead raises a
 * weighted drop code, then either restores the health and returns to Idle or moves on to Gone. A
 * reset has to come first, because it copies the scene settings into the working fields that the
 * states use up.
 */
#include "objects/StagePatternObjectUsefulTamago.h"

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Random.h"
#include "objects/EffectSpawner.h"

void StagePatternObjectUsefulTamago::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    _dropItemDirection = _dropDirection;
    _objectHealth = _objectInitHealth = _tamagoObjectHealth;
    _reviveCount = _tamagoObjectReviveCount;
    _coinDropProbability = _coinProbability;
    _bulletDropProbability = _bulletProbability;
    _noneDropProbability = _noneProbability;
    _lowFoodDropProbability = _lowFoodProbability;
    _middleFoodDropProbability = _middleFoodProbability;
    _highFoodDropProbability = _highFoodProbability;
    SetObjectInit(settingValue);
    EnterFromReset(StateMachine::Idle);
}

void StagePatternObjectUsefulTamago::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
    ResumeState();
}

void StagePatternObjectUsefulTamago::DamageToObject(float damage) {
    if (_objectHealth == ImmuneHealth) return;
    _objectHealth -= damage;
    if (_objectHealth > 0.0f) return;
    _objectHealth = 0.0f;
    _stateMachine = StateMachine::Dead;
}

// Lays the six weights end to end and returns the code of the band holding `r`; a band includes
// its start but not its end. With weights 10, 20, 70, 0, 0, 0 a roll of 25 falls in 10 to 29 and
// gives 900002, while 100 gives 0. A zero weight can't be hit.
int StagePatternObjectUsefulTamago::DropCodeOf(int r) const {
    const int weights[] = {CoinDropProbability(),    BulletDropProbability(),     NoneDropProbability(),
                           LowFoodDropProbability(), MiddleFoodDropProbability(), HighFoodDropProbability()};
    int before = 0;
    for (int i = 0; i < 6; ++i) {
        if (before <= r && r < before + weights[i]) return CoinDrop + i;
        before += weights[i];
    }
    return 0;
}

void StagePatternObjectUsefulTamago::SetObjectDead() {
    int sum = CoinDropProbability() + BulletDropProbability() + NoneDropProbability() + LowFoodDropProbability() +
              MiddleFoodDropProbability() + HighFoodDropProbability();
    int code = DropCodeOf(engine::Random::Range(0, sum));
    if (code != 0) PatternObjectStateEvent.Raise(this, code);
}

StagePatternObjectUsefulTamago::StateRoutine StagePatternObjectUsefulTamago::RoutineOf(StateMachine state) {
    switch (state) {
        case StateMachine::Idle:
            return {"Idle", Idle()};
        case StateMachine::Dead:
            return {"Dead", Dead()};
        case StateMachine::Gone:
        default:
            return {"Gone", Gone()};
    }
}

engine::Routine StagePatternObjectUsefulTamago::Idle() {
    if (TakeEntryWork()) SetObjectIdle();
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        if (StateChangedFrom(StateMachine::Idle)) co_return;
        // Hidden time does not count towards the next twinkle, but the state check above still
        // lets a hidden egg die.
        if (_isHiddenObject) continue;
        t += engine::Time::DeltaTime();
        if (t < TwinkleSeconds) continue;
        t = 0.0f;
        EffectSpawner::Emitter(EffectSpawner::EggTwinkle, GetTransform(), SpriteSize());
    }
}

// The revive count is tested before it is lowered, so a count of 2 allows three deaths: 2 to 1, 1
// to 0, then Gone. The next state is written at once, but its routine starts a frame later.
engine::Routine StagePatternObjectUsefulTamago::Dead() {
    if (TakeEntryWork()) SetObjectDead();
    if (_reviveCount <= 0) {
        _reviveCount = 0;
        PatternObjectStateEvent.Raise(this, OutOfRevives);
        _stateMachine = StateMachine::Gone;
    } else {
        _reviveCount -= 1;
        _objectHealth = _objectInitHealth;
        _stateMachine = StateMachine::Idle;
    }
    co_await engine::NextFrame();
    StartStateRoutine();
}

engine::Routine StagePatternObjectUsefulTamago::Gone() {
    if (TakeEntryWork()) DestroyPatternObject(0);
    co_await engine::NextFrame();
}
