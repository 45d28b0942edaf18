#pragma once

// A moving platform (tags "GROUND_MOVE_H", "PLATFORM_MOVE_H", "GROUND_MOVE_V", "PLATFORM_MOVE_V")
// that carries the character: automatic ones move back and forth from their first showing, the
// others wait (Detect) for the rider's landing report (ClashPatternObject(2)); the dropping kind
// shakes, falls, waits 5 s below and comes back. The rider keeps itself at platform x -
// GapPositionX and adds RiderMoveSpeed to the speed it reports.
//
// A platform whose travel is 0 stands still (its leg has no length, so no rate can be formed).

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Vector3.h"
#include "objects/StageObjectStates.h"
#include "objects/StagePatternObjectPlatform.h"
#include "stage/ShamanContactTargets.h"

enum class PlatformMoveStateMachine { Idle = 0, Detect = 1, Move = 2, Drop = 3, Clash = 4, Gone = 5 };

class StagePatternObjectPlatformMove : public StageObjectStates<StagePatternObjectPlatform, PlatformMoveStateMachine>,
                                       public ShamanContactTargets::MovingPlatform {
public:
    using StateMachine = PlatformMoveStateMachine;
    enum class PlatformMoveType {
        None = 0,
        Move_Horizontal_Auto = 1,
        Move_Vertical_Auto = 2,
        Move_Drop_AfterClash = 3,
        Move_Horizontal_Auto_AfterClash = 4,
        Move_Vertical_Auto_AfterClash = 5,
        Move_Horizontal_Once_AfterClash = 6,
        Move_Vertical_Once_AfterClash = 7,
    };

    // The rider's report of standing on the platform.
    static constexpr int RiderLanded = 2;
    // Units per second of a speed factor of 1.
    static constexpr float BaseSpeed = 0.533333f;

    // Scene data.
    PlatformMoveType _platformMoveType = PlatformMoveType::None;
    int _platformMoveObjectID = 0;
    float _moveDistance = 0.0f;
    float _moveSpeed = 1.0f;
    float _waitMoveTime = 0.1f;

    int PlatformMoveObjectID() const { return _platformMoveObjectID; }
    bool IsMoveUpOrRight() const { return _isMoveUpOrRight; }
    float GapPositionX() const { return _gapPositionX; }
    float RiderMoveSpeed() const { return _riderMoveSpeed; }
    bool IsHorizontal() const;
    // What the character reads of the platform it rides.
    float RiderGapPositionX() const override { return GapPositionX(); }
    float RiderSpeed() const override { return RiderMoveSpeed(); }
    bool IsMovingKind() const override { return _platformMoveType != PlatformMoveType::None; }

    void OnPatternObjectVisible() override;
    void ResetPatternObject(float settingValue) override;
    void ClashPatternObject(int clashType) override;

    void SetGapPosition(float characterPositionX) override;
    virtual void SetObjectFirst();
    virtual void SetObjectIdle() {}
    virtual void SetObjectDetect() {}
    virtual void SetObjectMove() {}
    virtual void SetObjectDrop() {}
    virtual void SetObjectClash();

protected:
    StateRoutine RoutineOf(StateMachine state) override;
    engine::Routine Idle();
    engine::Routine Detect();
    engine::Routine Move();
    engine::Routine Drop();
    engine::Routine Clash();
    engine::Routine Gone();

private:
    engine::Routine Wait(StateMachine own);
    float AxisOf(engine::Vector3 position) const { return IsHorizontal() ? position.x : position.y; }
    engine::Vector3 WithAxis(engine::Vector3 position, float value) const;
    void SetColliderOn(bool on);

    float _ratioMoveSpeed = 0.0f;
    bool _isMoveUpOrRight = true;
    float _startPosition = 0.0f;
    float _endPosition = 0.0f;
    engine::Vector3 _basePosition;
    bool _isFirst = true;
    float _gapPositionX = 0.0f;
    float _riderMoveSpeed = 0.0f;
};

template <>
struct engine::EnumMembers<StagePatternObjectPlatformMove::PlatformMoveType>
    : engine::ContiguousEnumMembers<StagePatternObjectPlatformMove::PlatformMoveType,
                                    StagePatternObjectPlatformMove::PlatformMoveType::None,
                                    StagePatternObjectPlatformMove::PlatformMoveType::Move_Vertical_Once_AfterClash> {};
