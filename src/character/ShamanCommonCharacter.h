#pragma once

// The player character. The game manager creates it from "ShamanCharacter/ShamanCharacter<number>",
// subscribes the four events, calls Initialize, then drives it: FrameUpdate first in every frame,
// FrameLateUpdate in its late pass, the input operations in GamePlayMode and the state setters at
// game-state changes. The character keeps its own physics (gravity, falls, landings) and only asks
// the engine for ray casts against tagged colliders and for trigger contacts.
//
// Every state has a routine of the same name. A routine runs its entry at once, then once a frame
// first checks the state: when it has changed, it starts the routine of the new state and ends.
// Setters, input and probes only write the state; the change takes effect at that check.

#include <string>
#include <string_view>
#include <vector>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "engine/physics/RaycastHitList.h"
#include "stage/EnemyBulletTarget.h"
#include "stage/ShamanContactReport.h"

namespace engine {
class BoxCollider;
class Drawable;
class Sprite;
class SpriteAnimator;
class Transform;
struct RaycastHit;
}  // namespace engine
class KZDropObject;
class KZPoolGameObject;
class PatternObject;
class ShamanCharacterBubbleMode;

class ShamanCommonCharacter : public engine::Component, public EnemyBulletTarget {
public:
    enum class CharacterState {
        Idle = 0,
        Ready = 1,
        Wait = 2,
        Run = 3,
        Jump = 4,
        Down = 5,
        HighJump = 6,
        HighDown = 7,
        Bubble = 8,
        PlaceAppear = 9,
        MomentEnter = 10,
        MomentOut = 11,
        GoInEntranceFadeOut = 12,
        ComeOutEntranceFadeIn = 13,
        ComeOutWalkRight = 14,
        ComeOutWalkLeft = 15,
        WalkRightAppearToMain = 16,
        WalkLeftAppearToMain = 17,
        WalkRightAppearToMode = 18,
        WalkLeftAppearToMode = 19,
        UndergroundDropEntree = 20,
        UndergroundJumpExit = 21,
        Crash1AfterRun = 22,
        Crash1AfterDown = 23,
        Crash1 = 24,
        Crash2 = 25,
        Dead1 = 26,
        Dead2 = 27,
        Dead3 = 28,
        Revive = 29,
        GameOver = 30,
        GameSuccess = 31,
    };
    enum class CharacterDirectionType { None = 0, Right = 1, Left = 2, Up = 3, Down = 4 };
    // How the character appears after a change of section (the entrance record's motion type).
    enum class StageMapEntryMotionType { Place = 0, WalkRight = 1, WalkLeft = 2, FadeIn = 3 };
    enum class CharacterType {
        NoneMode = 0,
        ShamanCharacter1 = 1,
        ShamanCharacter2 = 2,
        ShamanCharacter3 = 3,
        ShamanCharacter4 = 4,
    };

    // The template of a character number; a missing one falls back to character 1001 with one
    // logged error. Null only when that one is missing too.
    static engine::Template FindCharacterTemplate(int characterIndexNumber);
    static constexpr int DefaultCharacterIndexNumber = 1001;
    // The character's own gravity from Initialize on, in units per second squared: the character
    // table's, which the stage generator lays the stages out with.
    static float InitialGravity();
    static std::string_view StateName(CharacterState state);

    // The four reports to the game manager; each holds one handler.
    engine::Event<ShamanCommonCharacter*, int> ShamanCharacterStateEvent;
    engine::Event<ShamanCommonCharacter*, float> ShamanCharacterSpeedEvent;
    // A contact with a stage object or an enemy, and a dropped pick-up's, with what the touched
    // object states (ShamanContactReport).
    engine::Event<const ShamanContactReport&> ShamanCharacterGetObjectEvent;
    engine::Event<const ShamanContactReport&> ShamanCharacterGetDropObjectEvent;

    // Template data.
    CharacterType _characterType = CharacterType::NoneMode;
    engine::Handle<ShamanCharacterBubbleMode> _shamanCharacterBubbleMode;

    // Stats, rebuilt by Initialize from the user data and the balance store.
    HeldBool IsDefenseUP;
    HeldFloat DefenseUPValue;
    HeldInt CharacterIndexNumber;
    HeldFloat HealthGaugeMaxAmountOri;
    HeldFloat HealthGaugeMaxAmount;
    HeldFloat CharacterDefense;
    float JumpSpeed = 0.0f;
    float HighJumpSpeed = 0.0f;
    float MaxBaseCharacterMoveSpeed = 0.0f;
    float WeightBaseMoveSpeedValue = 0.0f;
    HeldInt MaxBulletWeaponAmount;
    HeldInt EquippedBlowWeaponIndexNumber;
    float BlowAttackRange = 0.0f;
    float BlowAttackDamage = 0.0f;
    int ContinuousAttacksMaxCount = 0;
    HeldInt EquippedBulletWeaponIndexNumber;
    HeldInt EquippedBulletWeaponShootType;
    float FireBulletDelayTime = 0.0f;
    float FireBulletDamage = 0.0f;

    ShamanCommonCharacter();

    engine::Transform* ThisTransform() const { return _thisTransform; }
    engine::Vector2 ScreenSize() const { return _screenSize; }
    engine::Vector2 SpriteSize() const { return _spriteSize; }
    engine::Vector2 SpriteCenter() const { return _spriteCenter; }
    float CharacterMoveSpeed() const { return _characterMoveSpeed; }
    void SetCharacterMoveSpeed(float speed) { _characterMoveSpeed = speed; }
    PatternObject* OnStagePatternObjectPlatformMove() const;
    engine::Vector3 CharacterSavePosition() const { return _characterSavePosition; }
    engine::Vector3 CharacterEndPosition() const { return _characterEndPosition; }
    float Gravity() const { return _gravity; }
    float MaxCharacterMoveSpeed() const { return _maxCharacterMoveSpeed; }
    float WeightMoveSpeedValue() const { return _weightMoveSpeedValue; }
    CharacterState CurrentCharacterState() const { return _characterState; }
    CharacterDirectionType CharacterDirection() const { return _characterDirection; }
    float VerticalSpeed() const { return _jumpMoveDirection.y; }
    bool IsBlowAttackAction() const { return _isBlowAttackAction; }
    int BlowAttackCount() const { return _blowAttackCount; }
    bool IsFireBulletAble() const { return _isFireBulletAble; }
    bool IsFireBulletAction() const { return _isFireBulletAction; }
    bool IsBubbleUp() const { return _isBubbleUp; }
    bool IsDisplayEnterButton() const { return _isDisplayEnterButton; }

    // Called every frame, first in the game manager's frame: the horizontal step and the speed event.
    virtual void FrameUpdate(float deltaTime);
    // The ride on a moving platform, in the game manager's late pass.
    virtual void FrameLateUpdate(float deltaTime);
    virtual void CharacterMoveLimitedPositionX(float limitedRightPositionX, float limitedLeftPositionX);
    virtual void Initialize();
    virtual int CurrentCharacterDirection() const;
    virtual void AfterModeChangeCharacterSetting(bool isMain, int stageMapEntryMotionType, int characterDirection,
                                                 engine::Vector3 targetPosition);
    // Controller codes 10, 12, 11, 23 and 71, 24, 61.
    virtual void NoMoveAction(float deltaTime);
    virtual void RightMoveAction(float deltaTime);
    virtual void LeftMoveAction(float deltaTime);
    virtual void UpSwipeAction();
    virtual void DownSwipeAction() {}
    virtual void JumpAction();
    virtual void DownAction();
    // Controller code 51: the close attack.
    virtual void Attack1Action();
    // Controller code 52: the throw. True only when a bullet was thrown, so that the game manager
    // spends a bullet item for that throw alone (not for a refused press, nor when the pool has none).
    virtual bool Attack2Action();
    virtual void HighJumpAction();
    virtual void HighDownAction();
    virtual void UndergroundJumpExitDoneAction();
    virtual void SpringHighJumpAction();
    // Touching an idle bubble flower.
    virtual void BubbleAction();
    virtual bool CheckCharacterStateWaitOrRun() const;
    virtual bool CheckCharacterStateBubble() const;
    virtual void SetCharacterStateReady(int gameEntryMotionType, int characterDirection,
                                        engine::Vector3 gameStartPosition);
    void SetCharacterStateWait() { SetState(CharacterState::Wait); }
    void SetCharacterStateRun() { SetState(CharacterState::Run); }
    void SetCharacterStatePlaceAppear() { SetState(CharacterState::PlaceAppear); }
    void SetCharacterStateMomentEnter() { SetState(CharacterState::MomentEnter); }
    void SetCharacterStateMomentOut() { SetState(CharacterState::MomentOut); }
    void SetCharacterStateGoInEntranceFadeOut() { SetState(CharacterState::GoInEntranceFadeOut); }
    void SetCharacterStateComeOutEntranceFadeIn() { SetState(CharacterState::ComeOutEntranceFadeIn); }
    void SetCharacterStateComeOutWalkRight() { SetState(CharacterState::ComeOutWalkRight); }
    void SetCharacterStateComeOutWalkLeft() { SetState(CharacterState::ComeOutWalkLeft); }
    void SetCharacterStateWalkRightAppearToMain() { SetState(CharacterState::WalkRightAppearToMain); }
    void SetCharacterStateWalkLeftAppearToMain() { SetState(CharacterState::WalkLeftAppearToMain); }
    void SetCharacterStateWalkRightAppearToMode() { SetState(CharacterState::WalkRightAppearToMode); }
    void SetCharacterStateWalkLeftAppearToMode() { SetState(CharacterState::WalkLeftAppearToMode); }
    void SetCharacterStateUndergroundDropEntree() { SetState(CharacterState::UndergroundDropEntree); }
    void SetCharacterStateUndergroundJumpExit() { SetState(CharacterState::UndergroundJumpExit); }
    void SetCharacterStateCrash1AfterRun() { SetState(CharacterState::Crash1AfterRun); }
    void SetCharacterStateCrash1AfterDown() { SetState(CharacterState::Crash1AfterDown); }
    void SetCharacterStateCrash1() { SetState(CharacterState::Crash1); }
    void SetCharacterStateCrash2() { SetState(CharacterState::Crash2); }
    void SetCharacterStateDead1() { SetState(CharacterState::Dead1); }
    void SetCharacterStateDead2() { SetState(CharacterState::Dead2); }
    void SetCharacterStateDead3() { SetState(CharacterState::Dead3); }
    void SetCharacterStateRevive() { SetState(CharacterState::Revive); }
    void SetCharacterStateGameOver() { SetState(CharacterState::GameOver); }
    virtual void SetCharacterStateGameSuccess(int gameEndMotionType, int characterDirection,
                                              engine::Vector3 gameEndPosition);
    // Entrance codes 9101 to 9602: sets the entrance state and reports the code, only while a
    // contact handler is set.
    virtual void GetInfoEntranceMode(PatternObject* po, int state);
    // A projectile of an enemy hit the character.
    virtual void CharacterCrashAction(KZPoolGameObject* bulletObjet);
    // An enemy projectile's touch.
    void CharacterCrashAction(KZPoolGameObject& bulletObject) override { CharacterCrashAction(&bulletObject); }
    // The bubble shell's contacts.
    void ShamanCharacterBubbleModeTriggerEvent(engine::BoxCollider* collider);

    // The close attack's clip callbacks and its hit test.
    void BlowAttack1AnimationEventTriggered(int frameNum);
    void BlowAttack1AnimationCompleted();
    void FireBulletAnimationCompleted();
    void CheckBlowAttackedObject(float blowAttackDamage);

    // Ray probes against the stage's tagged colliders.
    bool CheckGround();
    bool CheckFrontClashObject();
    bool CheckBackClashObject();
    bool CheckCeiling();
    // Bubble walls ("DONT_BUBBLE_TILE") above, ahead and behind.
    bool CheckBubbleCeiling();
    bool CheckBubbleFront();
    bool CheckBubbleBack();

protected:
    void Awake() override;
    void OnTriggerEnter(engine::BoxCollider& other) override;
    void OnTriggerStay(engine::BoxCollider& other) override;
    void OnTriggerExit(engine::BoxCollider& other) override;

    // Reports the contact with the object (a dropped pick-up) under the code, only while a handler
    // is set.
    void ReportContact(PatternObject* po, int code);
    void ReportDropContact(KZDropObject* dropObject, int code);
    ShamanContactReport ContactReport(PatternObject* po, int code) const;
    // A touch's damage with the defence buff applied, as the character shows and reports it.
    float DefendedDamage(float damage) const;

private:
    // Which per-state work runs in a state (horizontal step, platform ride, contacts, move input).
    struct StateTraits;
    static const StateTraits& TraitsOf(CharacterState state);

    void SetState(CharacterState state) { _characterState = state; }
    // Contacts and projectile hits count in this state.
    bool ContactsCount() const;
    // Direction input acts in this state.
    bool TakesMoveInput() const;
    // Wait to HighDown: where attacks start and a bubble can be taken.
    bool InMovementStates() const {
        return static_cast<int>(_characterState) >= static_cast<int>(CharacterState::Wait) &&
               static_cast<int>(_characterState) <= static_cast<int>(CharacterState::HighDown);
    }
    void SetFacing(CharacterDirectionType direction);
    void SetFacingFromArgument(int characterDirection);
    bool FacingRight() const { return _characterDirection != CharacterDirectionType::Left; }
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 position);
    void MoveBy(float dx, float dy);
    void RaiseState(int code);
    void RaiseSpeed(float speed);
    void SetDrawing(bool visible);
    void SetSpriteAlpha(float alpha);
    float SpriteAlpha() const;
    void MoveAction(bool toRight, float deltaTime);
    // Brings the speed toward 0 by 4 units per second per second.
    void DecaySpeed(float deltaTime);

    // Clips: started only when not already playing (which also clears the animator's callbacks).
    // The movement rule leaves the clip alone while an attack runs; the scripted rule cancels
    // running attacks when it starts its clip. Each returns whether it started the clip.
    bool ShowClip(std::string_view clip);
    bool ShowMovementClip(std::string_view clip);
    bool ShowClipCancellingAttacks(std::string_view clip);
    void CancelAttacks();
    // Both attacks back to idle whether they run or not.
    void ForceAttacksIdle();

    // Starting a state's routine, and the per-frame check that hands over to the new state's.
    void StartStateRoutine(CharacterState state);
    engine::Routine MakeStateRoutine(CharacterState state);
    bool HandedOver(CharacterState own);

    // Probe helpers.
    engine::RaycastHitList Cast(engine::Vector2 origin, engine::Vector2 direction, float length) const;
    void Snap(const engine::BoxCollider& collider);
    void GroundRay(float originX, bool& grounded, bool& touchedMovingPlatform);
    bool SideProbe(bool front);
    bool CeilingRay(float originX);

    // Movement routines.
    // Wait and Run.
    engine::Routine Standing(CharacterState own);
    engine::Routine Rising(CharacterState own);
    engine::Routine Falling(CharacterState own);
    // Knock-back: Crash1 forward, Crash2 back, then the fall and the slide.
    engine::Routine Knock(CharacterState own);
    engine::Routine Crash1AfterDown();
    engine::Routine Crash1AfterRun();
    // Routines of states that only wait for the next one.
    engine::Routine Hold(CharacterState own);

    // Contacts: the knock-back by the side of the other, returning the clash type for it; the
    // damage number; the pick-ups and drops, shared by the character's collider and the shell.
    int KnockBackBySide(float otherX);
    void ShowDamage(float damage);
    bool CollectPickUp(engine::BoxCollider& other);
    void HideEnterButton();
    bool HitByBlow(const engine::RaycastHit& hit, float damage);

    // Attack and bubble routines.
    engine::Routine BlowAttack();
    engine::Routine FireBullet();
    engine::Routine Bubble();
    engine::Routine BubbleMoveAction();
    void ShowMovementStateClip();
    void ConnectBubbleShell();
    void RestartBubbleMove();
    bool BubbleSideProbe(bool front);

    // Scripted routines.
    engine::Routine Ready();
    engine::Routine PlaceAppear();
    engine::Routine ComeOutEntranceFadeIn();
    engine::Routine WalkAppearToMain(CharacterState own, CharacterDirectionType direction);
    engine::Routine WalkAppearToMode(CharacterState own, CharacterDirectionType direction);
    engine::Routine MomentEnterOrOut(CharacterState own, bool visible);
    engine::Routine GoInEntranceFadeOut();
    engine::Routine ComeOutWalk(CharacterState own, CharacterDirectionType direction);
    engine::Routine UndergroundDropEntree();
    engine::Routine UndergroundJumpExit();
    // Holds the state and reports `code` once, `seconds` of game time after the entry.
    engine::Routine WaitThenReport(CharacterState own, double seconds, int code);
    engine::Routine Dead1();
    engine::Routine Dead2();
    engine::Routine Dead3();
    engine::Routine Revive();
    engine::Routine GameOver();
    engine::Routine GameSuccess();
    // The end of the main camera's view below it: a screen height under the camera.
    float BelowViewY() const;

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Transform* _thisTransform = nullptr;
    engine::Handle<engine::GameObject> _mainCamera;
    engine::Vector2 _screenSize;
    engine::Vector2 _spriteSize;
    engine::Vector2 _spriteCenter;
    CharacterState _characterState = CharacterState::Idle;
    engine::Handle<engine::Sprite> _thisSprite;
    engine::Handle<engine::SpriteAnimator> _thisSpriteAnimator;
    engine::Handle<engine::Drawable> _thisRenderer;
    float _limitedRightPositonX = 0.0f;
    float _limitedLeftPositonX = 0.0f;
    CharacterDirectionType _characterDirection = CharacterDirectionType::Right;
    float _characterMoveSpeed = 0.0f;
    engine::Handle<PatternObject> _stagePatternObjectPlatformMove;
    engine::Vector2 _jumpMoveDirection;
    int _blowAttackCount = 0;
    bool _isBlowAttackAction = false;
    bool _isFireBulletAble = true;
    bool _isFireBulletAction = false;
    bool _bulletLaunched = false;  // the last throw's routine launched a bullet
    bool _isBubbleUp = false;
    float _clashDamagedTrapSize = 0.0f;
    bool _isInputUpSwipeGesture = false;
    bool _isDisplayEnterButton = false;
    engine::Vector3 _afterModeChangeTargetPosition;
    int _gameEntryMotionType = 0;
    int _gameEndMotionType = 0;
    engine::Vector3 _characterSavePosition;
    engine::Vector3 _characterEndPosition;
    float _gravity = 0.0f;
    float _maxCharacterMoveSpeed = 0.0f;
    float _weightMoveSpeedValue = 0.0f;
    // The name of the state routine that runs, so that Initialize can replace it.
    std::string _runningStateRoutine;
};

template <>
struct engine::EnumMembers<ShamanCommonCharacter::CharacterType>
    : engine::ContiguousEnumMembers<ShamanCommonCharacter::CharacterType,
                                    ShamanCommonCharacter::CharacterType::NoneMode,
                                    ShamanCommonCharacter::CharacterType::ShamanCharacter4> {};
