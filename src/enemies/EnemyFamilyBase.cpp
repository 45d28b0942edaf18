/*
 * Carries out the steps enemy families share while each keeps its own state numbers: SharedNumbers
 * translates between the two. A reset runs BeginReset, then the kind's record loading, then
 * FinishReset, which starts the Idle state.
 */
#include "enemies/EnemyFamilyBase.h"

#include "enemies/EnemyRules.h"
#include "stage/KZHealthGaugeObject.h"

bool EnemyFamilyBase::InState(SharedState state) const {
    // SharedState::Other has no slot in the six-number array, so at() throws for it here and in
    // RecordShared.
    return StateNumber() == SharedNumbers().at(static_cast<std::size_t>(state));
}

void EnemyFamilyBase::RecordShared(SharedState state) {
    RecordStateNumber(SharedNumbers().at(static_cast<std::size_t>(state)));
}

EnemyFamilyBase::SharedState EnemyFamilyBase::SharedStateOf(int state) const {
    const SharedStateNumbers numbers = SharedNumbers();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == state) return static_cast<SharedState>(i);
    }
    return SharedState::Other;
}

void EnemyFamilyBase::EnterSharedState(int state, bool fresh) {
    // A show that resumes Gone arrives with `fresh` false and does not destroy the object again.
    if (SharedStateOf(state) == SharedState::Gone && fresh) DestroyPatternObject(0);
}

bool EnemyFamilyBase::StepSharedState(int state, float deltaTime) {
    (void)deltaTime;
    return SharedStateOf(state) != SharedState::Gone;
}

void EnemyFamilyBase::PlayKindClip(std::string_view suffix) {
    EnemyRules::PlayClip(ThisSpriteAnimator(), ClipPrefix(), suffix);
}

void EnemyFamilyBase::SetColliderOn(bool on) {
    EnemyRules::SetColliderOn(*this, on);
}

void EnemyFamilyBase::InitGauge() {
    // Current health serves as both arguments, so it must be loaded before the first show.
    if (KZHealthGaugeObject* gauge = _healthGaugeObject.Get())
        gauge->InitHealthGaugeObject(_objectHealth, _objectHealth);
}

void EnemyFamilyBase::NoteFirstShow() {
    if (!_isFirst) return;
    _baseTransformPosition = GetTransform().Position();
    InitGauge();
    _isFirst = false;
}

void EnemyFamilyBase::BeginReset(int balanceType, float stageLevel) {
    PatternObject::ResetPatternObject(stageLevel);
    _enemyType = balanceType;
    _enemyLevel = EnemyRules::EnemyLevelOf(stageLevel);
}

void EnemyFamilyBase::FinishReset(float stageLevel) {
    SetObjectInit(stageLevel);
    _isRevive = false;
    _isAlreadyWorking = false;
    // Idle must be recorded before StartState, which starts whichever state is current.
    RecordShared(SharedState::Idle);
    StartState();
}

void EnemyFamilyBase::DamageToObject(float damage) {
    // Only records Dead; no state routine is started from here.
    if (EnemyRules::ApplyDamage(*this, _objectHealth, _healthGaugeObject.Get(), damage))
        RecordShared(SharedState::Dead);
}
