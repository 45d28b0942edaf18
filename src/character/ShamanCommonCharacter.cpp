/*
 * Runs the player's character as a state machine in which each state has a row of traits and a
 * named routine. Awake gathers the components and sprite measures, and Initialize then loads the
 * stats and starts Idle. FrameUpdate moves the character sideways and FrameLateUpdate carries it
 * along with a platform, both as far as the current state's traits allow. The calls that place the
 * character or end the stage store facing and target position before they change the state.
 * Positions, speed and contacts are reported outward through events.
 */
#include "character/ShamanCommonCharacter.h"

#include <array>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameCharacterTable.h"
#include "character/ShamanCharacterCodes.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactTargets.h"

using CharacterState = ShamanCommonCharacter::CharacterState;
using CharacterDirectionType = ShamanCommonCharacter::CharacterDirectionType;

// The name is also the name under which the state's routine runs. The flags gate, in order, the
// sideways move in FrameUpdate, the platform ride in FrameLateUpdate, ContactsCount and
// TakesMoveInput. They are independent: Dead1 still rides a platform but counts no contacts.
struct ShamanCommonCharacter::StateTraits {
    std::string_view name;
    bool horizontalStep;
    bool platformRide;
    bool contacts;
    bool moveInput;
};

// The state's number is the index into the table, so a new state needs its row at the same place
// and the array size raised. A row too few still compiles and leaves the last one with an empty
// name and all flags false; a state number past the table makes at() throw.
const ShamanCommonCharacter::StateTraits& ShamanCommonCharacter::TraitsOf(CharacterState state) {
    // In the order of the enumeration.
    static const std::array<StateTraits, 32> traits = {{
        {"Idle", false, false, false, false},
        {"Ready", false, false, false, false},
        {"Wait", true, true, true, true},
        {"Run", true, true, true, true},
        {"Jump", true, false, true, true},
        {"Down", true, false, true, true},
        {"HighJump", true, false, true, true},
        {"HighDown", true, false, true, true},
        {"Bubble", true, false, false, true},
        {"PlaceAppear", true, false, false, false},
        {"MomentEnter", true, false, false, false},
        {"MomentOut", true, false, false, false},
        {"GoInEntranceFadeOut", true, false, false, false},
        {"ComeOutEntranceFadeIn", true, false, false, false},
        {"ComeOutWalkRight", false, false, false, false},
        {"ComeOutWalkLeft", false, false, false, false},
        {"WalkRightAppearToMain", true, false, false, false},
        {"WalkLeftAppearToMain", true, false, false, false},
        {"WalkRightAppearToMode", false, false, false, false},
        {"WalkLeftAppearToMode", false, false, false, false},
        {"UndergroundDropEntree", true, false, false, false},
        {"UndergroundJumpExit", true, false, false, false},
        {"Crash1AfterRun", true, false, false, false},
        {"Crash1AfterDown", false, false, true, false},
        {"Crash1", false, false, false, false},
        {"Crash2", false, false, false, false},
        {"Dead1", true, true, false, false},
        {"Dead2", true, false, false, false},
        {"Dead3", true, false, false, false},
        {"Revive", false, false, false, false},
        {"GameOver", false, true, false, false},
        {"GameSuccess", false, false, false, false},
    }};
    return traits.at(static_cast<std::size_t>(state));
}

bool ShamanCommonCharacter::ContactsCount() const {
    return TraitsOf(_characterState).contacts;
}

bool ShamanCommonCharacter::TakesMoveInput() const {
    return TraitsOf(_characterState).moveInput;
}

std::string_view ShamanCommonCharacter::StateName(CharacterState state) {
    return TraitsOf(state).name;
}

float ShamanCommonCharacter::InitialGravity() {
    return GameCharacterTable::Kept().Gravity;
}

// Index 7 looks for "ShamanCharacter/ShamanCharacter7". If that is absent the default character is
// tried and an error is logged even when the default is found. The result is empty when both are
// absent, so the caller has to test it.
engine::Template ShamanCommonCharacter::FindCharacterTemplate(int characterIndexNumber) {
    const std::string prefix = "ShamanCharacter/ShamanCharacter";
    if (engine::Template found = engine::Template::Find(prefix + std::to_string(characterIndexNumber))) return found;
    engine::Template fallback = engine::Template::Find(prefix + std::to_string(DefaultCharacterIndexNumber));
    engine::Log::Error("No character template " + prefix + std::to_string(characterIndexNumber) +
                       (fallback ? "; using character " + std::to_string(DefaultCharacterIndexNumber)
                                 : std::string("; no fallback either")));
    return fallback;
}

ShamanCommonCharacter::ShamanCommonCharacter() = default;

void ShamanCommonCharacter::Awake() {
    engine::GameObject& object = GetGameObject();
    _thisGameObject = &object;
    _thisTransform = &object.GetTransform();
    _thisSprite = object.GetComponent<engine::Sprite>();
    _thisSpriteAnimator = object.GetComponent<engine::SpriteAnimator>();
    _thisRenderer = object.GetComponent<engine::Drawable>();
    // Without a main camera the screen size keeps its earlier value, and the off-screen entry in
    // SetCharacterStateReady is worked out from that.
    if (engine::Camera* camera = engine::Camera::Main()) {
        _mainCamera = &camera->GetGameObject();
        _screenSize = camera->WorldViewSize();
    }
    if (engine::Sprite* sprite = _thisSprite.Get()) {
        engine::Bounds bounds = sprite->GetUntrimmedBounds();
        // Extents are half sizes, so _spriteSize holds half the width and half the height. The
        // move limits, the platform ride and the entry position all rely on this.
        _spriteSize = {bounds.extents.x, bounds.extents.y};
        _spriteCenter = {bounds.center.x, bounds.center.y};
    }
    ConnectBubbleShell();
}

PatternObject* ShamanCommonCharacter::OnStagePatternObjectPlatformMove() const {
    return _stagePatternObjectPlatformMove.Get();
}

// Every stat is read afresh from the user's current choice and the balance tables before the buffs
// are applied, so calling this again does not stack a buff on a buffed value.
void ShamanCommonCharacter::Initialize() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
    GameBalanceDataManager::GameCharacterLevelData level =
        balance->GetGameCharacterLevelData(character.IndexNumber, character.Level);
    CharacterIndexNumber = character.IndexNumber;
    // The Ori value stays without the buff: with a table amount of 100 and a stamina factor of
    // 1.5, it is 100 while HealthGaugeMaxAmount is 150.
    HealthGaugeMaxAmountOri = level.HealthGaugeAmount;
    HealthGaugeMaxAmount = userData->IsGamePlayStaminaUP ? level.HealthGaugeAmount * balance->BuffItemStaminaUPValue
                                                         : static_cast<float>(level.HealthGaugeAmount);
    CharacterDefense = level.CharacterDefense;
    JumpSpeed = level.JumpSpeed;
    HighJumpSpeed = level.HighJumpSpeed;
    MaxBaseCharacterMoveSpeed = level.MaxCharacterMoveSpeed;
    WeightBaseMoveSpeedValue = level.WeightMoveSpeedValue;
    MaxBulletWeaponAmount = level.MaxBulletWeaponAmount;
    _maxCharacterMoveSpeed = MaxBaseCharacterMoveSpeed;
    _weightMoveSpeedValue = 3.0f;

    UserDataManager::BlowWeapon blowWeapon = userData->GetCurrentBlowWeapon();
    GameBalanceDataManager::BlowWeaponLevelData blowLevel =
        balance->GetBlowWeaponLevelData(blowWeapon.IndexNumber, blowWeapon.Level);
    EquippedBlowWeaponIndexNumber = blowWeapon.IndexNumber;
    BlowAttackRange = blowLevel.AttackRange;
    BlowAttackDamage = blowLevel.AttackDamage;
    ContinuousAttacksMaxCount = blowLevel.ContinuousAttacksMaxCount;

    UserDataManager::BulletWeapon bulletWeapon = userData->GetCurrentBulletWeapon();
    GameBalanceDataManager::BulletWeaponLevelData bulletLevel =
        balance->GetBulletWeaponLevelData(bulletWeapon.IndexNumber, bulletWeapon.Level);
    EquippedBulletWeaponIndexNumber = bulletWeapon.IndexNumber;
    EquippedBulletWeaponShootType = balance->GetBulletWeaponBalance(bulletWeapon.IndexNumber).BulletShootType;
    FireBulletDelayTime = bulletLevel.AttackDelay;
    FireBulletDamage = bulletLevel.AttackDamage;

    // This has to follow the loading of both weapons, because their table values would overwrite
    // the raised damage.
    if (userData->IsGamePlayPowerUP) {
        BlowAttackDamage *= balance->BuffItemPowerUPValue;
        FireBulletDamage *= balance->BuffItemPowerUPValue;
    }
    IsDefenseUP = static_cast<bool>(userData->IsGamePlayDefenseUP);
    DefenseUPValue = balance->BuffItemDefenseUPValue;
    _characterMoveSpeed = 0.0f;
    _gravity = InitialGravity();
    _jumpMoveDirection = {0.0f, 0.0f};
    // The routine of the former state must end first, or it would go on driving the character
    // beside Idle. The name is empty until a first state routine has been started.
    if (!_runningStateRoutine.empty()) StopRoutine(_runningStateRoutine);
    _characterState = CharacterState::Idle;
    StartStateRoutine(CharacterState::Idle);
}

// Moves by speed times time, so a speed of 4 over 0.02 seconds gives 0.08 units. States without
// the step return early and report no speed from here.
void ShamanCommonCharacter::FrameUpdate(float deltaTime) {
    if (!TraitsOf(_characterState).horizontalStep || _thisTransform == nullptr) return;
    engine::Vector3 position = Position();
    position.x += _characterMoveSpeed * deltaTime;
    // Touching a limit counts as reaching it. The speed is cleared along with the clamp, so the
    // character halts at the edge and the speed reported below does not claim movement that did
    // not happen.
    if (position.x <= _limitedLeftPositonX) {
        position.x = _limitedLeftPositonX;
        _characterMoveSpeed = 0.0f;
    } else if (position.x >= _limitedRightPositonX) {
        position.x = _limitedRightPositonX;
        _characterMoveSpeed = 0.0f;
    }
    SetPosition(position);
    // The platform's speed is added to the reported value alone. A character standing still on a
    // platform with rider speed 2 reports 2, while its own speed stays 0 and the next step does
    // not move it twice.
    float reported = _characterMoveSpeed;
    if (auto* platform = dynamic_cast<ShamanContactTargets::MovingPlatform*>(_stagePatternObjectPlatformMove.Get())) {
        // The rider's offset on the platform is taken here, before the platforms move in the routine
        // pass, so the late pass carries the character by the platform's whole move of the frame
        // whatever order the routines run in.
        platform->SetGapPosition(position.x);
        reported += platform->RiderSpeed();
    }
    RaiseSpeed(reported);
}

// Runs after the platforms have moved and puts the character back at its offset on the one it
// stands on. It relies on the gap that FrameUpdate stored in the same frame for states that have
// both traits.
void ShamanCommonCharacter::FrameLateUpdate(float deltaTime) {
    (void)deltaTime;
    if (!TraitsOf(_characterState).platformRide) return;
    PatternObject* platformObject = _stagePatternObjectPlatformMove.Get();
    auto* platform = dynamic_cast<ShamanContactTargets::MovingPlatform*>(platformObject);
    if (platform == nullptr || !platform->IsMovingKind()) return;
    engine::Vector3 position = Position();
    // The gap is platform x minus rider x. With the platform at 10 and a gap of 1.5 the rider is
    // at 8.5; when the platform reaches 10.2 the rider is set to 8.7.
    position.x = platformObject->GetTransform().Position().x - platform->RiderGapPositionX();
    engine::BoxCollider* collider = platformObject->ThisCollider();
    if (collider == nullptr) collider = platformObject->GetGameObject().GetComponent<engine::BoxCollider>();
    if (collider != nullptr) {
        engine::Bounds bounds = collider->WorldBounds();
        // Sets the sprite's lower edge on the collider's top. With center 1, extent 0.25, half
        // height 0.6 and sprite center 0.1, y becomes 1.75, and the lower edge is at 1.75 + 0.1 -
        // 0.6 = 1.25, which is the top. Without a collider y is left alone.
        position.y = bounds.center.y + bounds.extents.y + _spriteSize.y - _spriteCenter.y;
    }
    SetPosition(position);
    // Sent in each frame of the ride, once the character is in its new place.
    platformObject->ClashPatternObject(2);
}

// The right limit comes first. Both are drawn in by half the sprite's width so that its edge, not
// its middle, stops there: 8 and -8 with a half width of 0.5 become 7.5 and -7.5. Awake must have
// measured the sprite before this call.
void ShamanCommonCharacter::CharacterMoveLimitedPositionX(float limitedRightPositionX, float limitedLeftPositionX) {
    _limitedRightPositonX = limitedRightPositionX - _spriteSize.x;
    _limitedLeftPositonX = limitedLeftPositionX + _spriteSize.x;
}

// Gives the same codes SetFacingFromArgument takes, 1 for right and 2 for left, with 0 for any
// other direction.
int ShamanCommonCharacter::CurrentCharacterDirection() const {
    switch (_characterDirection) {
        case CharacterDirectionType::Right:
            return 1;
        case CharacterDirectionType::Left:
            return 2;
        default:
            return 0;
    }
}

void ShamanCommonCharacter::AfterModeChangeCharacterSetting(bool isMain, int stageMapEntryMotionType,
                                                            int characterDirection, engine::Vector3 targetPosition) {
    // The character keeps its own depth; z of the given target is ignored. The target is stored
    // ahead of the state change so that it is in place for the entry motion.
    _afterModeChangeTargetPosition = {targetPosition.x, targetPosition.y, Position().z};
    SetFacingFromArgument(characterDirection);
    // `isMain` matters just for the two walking entries. An unknown motion type leaves the state
    // as it was, though the facing and the target have already been replaced.
    switch (static_cast<StageMapEntryMotionType>(stageMapEntryMotionType)) {
        case StageMapEntryMotionType::Place:
            SetState(CharacterState::PlaceAppear);
            break;
        case StageMapEntryMotionType::WalkRight:
            SetState(isMain ? CharacterState::WalkRightAppearToMain : CharacterState::WalkRightAppearToMode);
            break;
        case StageMapEntryMotionType::WalkLeft:
            SetState(isMain ? CharacterState::WalkLeftAppearToMain : CharacterState::WalkLeftAppearToMode);
            break;
        case StageMapEntryMotionType::FadeIn:
            SetState(CharacterState::ComeOutEntranceFadeIn);
            break;
        default:
            break;
    }
}

bool ShamanCommonCharacter::CheckCharacterStateWaitOrRun() const {
    return _characterState == CharacterState::Wait || _characterState == CharacterState::Run;
}

bool ShamanCommonCharacter::CheckCharacterStateBubble() const {
    return _characterState == CharacterState::Bubble;
}

void ShamanCommonCharacter::SetCharacterStateReady(int gameEntryMotionType, int characterDirection,
                                                   engine::Vector3 gameStartPosition) {
    engine::Vector3 position = Position();
    _characterSavePosition = {gameStartPosition.x, gameStartPosition.y, position.z};
    SetFacingFromArgument(characterDirection);
    _gameEntryMotionType = gameEntryMotionType;
    // Types 0 and 3 put the character straight on its start position and type 1 puts it outside
    // the left edge. With other types it stays where it is, and the start position is just
    // remembered.
    if (gameEntryMotionType == 0 || gameEntryMotionType == 3) {
        SetPosition(_characterSavePosition);
    } else if (gameEntryMotionType == 1) {
        // With a view 10 wide, a half width of 0.5 and a sprite center of 0, x is -5.5. The
        // sprite's right edge is then at -5, exactly the left edge of a view centered on x 0.
        SetPosition({-0.5f * _screenSize.x - _spriteSize.x - _spriteCenter.x, _characterSavePosition.y,
                     _characterSavePosition.z});
    }
    SetState(CharacterState::Ready);
    // Raised after the position is set, so a handler that reads the character finds it at its
    // place of entry.
    RaiseState(ShamanCharacterCodes::Placed);
}

void ShamanCommonCharacter::SetCharacterStateGameSuccess(int gameEndMotionType, int characterDirection,
                                                         engine::Vector3 gameEndPosition) {
    // The end position is stored with the character's own depth; the character isn't moved to it
    // here.
    _characterEndPosition = {gameEndPosition.x, gameEndPosition.y, Position().z};
    SetFacingFromArgument(characterDirection);
    _gameEndMotionType = gameEndMotionType;
    SetState(CharacterState::GameSuccess);
}

void ShamanCommonCharacter::GetInfoEntranceMode(PatternObject* po, int state) {
    // With no handler the whole call is skipped, state change included, so the character does not
    // enter a passage that nobody was told about.
    if (!ShamanCharacterGetObjectEvent.HasHandler()) return;
    switch (state) {
        case ShamanCharacterCodes::EntranceDrop:
        case ShamanCharacterCodes::EntranceMoment:
        case ShamanCharacterCodes::ExitMoment:
            SetState(CharacterState::MomentEnter);
            break;
        case ShamanCharacterCodes::ExitCaveSpring:
            SetState(CharacterState::UndergroundJumpExit);
            break;
        case ShamanCharacterCodes::EntranceSwipe:
        case ShamanCharacterCodes::ExitSwipe:
        case ShamanCharacterCodes::ComeOutEntranceSwipe:
        case ShamanCharacterCodes::ComeOutExitSwipe:
            SetState(CharacterState::GoInEntranceFadeOut);
            break;
        case ShamanCharacterCodes::ComeOutEntranceRight:
        case ShamanCharacterCodes::ComeOutExitRight:
            SetState(CharacterState::ComeOutWalkRight);
            break;
        case ShamanCharacterCodes::ComeOutEntranceLeft:
        case ShamanCharacterCodes::ComeOutExitLeft:
            SetState(CharacterState::ComeOutWalkLeft);
            break;
        default:
            break;
    }
    // Codes without a case above are reported too, with the state unchanged. For the others the
    // state is set before the report goes out.
    ReportContact(po, state);
}

void ShamanCommonCharacter::SetFacing(CharacterDirectionType direction) {
    _characterDirection = direction;
    // Artwork is drawn facing right, so just Left is mirrored. The direction is kept even when
    // there is no sprite to flip.
    if (engine::Sprite* sprite = _thisSprite.Get()) sprite->SetFlipX(direction == CharacterDirectionType::Left);
}

void ShamanCommonCharacter::SetFacingFromArgument(int characterDirection) {
    // Every value but 2 means right, including 0 from CurrentCharacterDirection.
    SetFacing(characterDirection == 2 ? CharacterDirectionType::Left : CharacterDirectionType::Right);
}

engine::Vector3 ShamanCommonCharacter::Position() const {
    // Without a transform the position reads as the origin and SetPosition does nothing, so
    // callers such as MoveBy need no test of their own.
    return _thisTransform != nullptr ? _thisTransform->Position() : engine::Vector3::Zero();
}

void ShamanCommonCharacter::SetPosition(engine::Vector3 position) {
    if (_thisTransform != nullptr) _thisTransform->SetPosition(position);
}

void ShamanCommonCharacter::MoveBy(float dx, float dy) {
    engine::Vector3 position = Position();
    SetPosition({position.x + dx, position.y + dy, position.z});
}

void ShamanCommonCharacter::RaiseState(int code) {
    ShamanCharacterStateEvent.Raise(this, code);
}

void ShamanCommonCharacter::RaiseSpeed(float speed) {
    ShamanCharacterSpeedEvent.Raise(this, speed);
}

void ShamanCommonCharacter::SetDrawing(bool visible) {
    if (engine::Drawable* renderer = _thisRenderer.Get()) renderer->SetVisible(visible);
}

void ShamanCommonCharacter::SetSpriteAlpha(float alpha) {
    if (engine::Sprite* sprite = _thisSprite.Get()) sprite->SetAlpha(alpha);
}

float ShamanCommonCharacter::SpriteAlpha() const {
    engine::Sprite* sprite = _thisSprite.Get();
    // A character without a sprite counts as fully opaque.
    return sprite != nullptr ? sprite->Alpha() : 1.0f;
}

bool ShamanCommonCharacter::ShowClip(std::string_view clip) {
    engine::SpriteAnimator* animator = _thisSpriteAnimator.Get();
    // True is returned just when a clip was newly started. A clip already playing gives false and
    // is left to run, so a repeated call does not throw it back to its first frame.
    if (animator == nullptr || animator->IsPlaying(clip)) return false;
    return animator->Play(clip);
}

bool ShamanCommonCharacter::ShowMovementClip(std::string_view clip) {
    // While a blow or a shot is in progress its clip has priority, and the movement clip is
    // refused rather than queued.
    if (_isBlowAttackAction || _isFireBulletAction) return false;
    return ShowClip(clip);
}

bool ShamanCommonCharacter::ShowClipCancellingAttacks(std::string_view clip) {
    // Attacks are cancelled just when the new clip really took over. If it was already playing or
    // could not start, a running attack goes on.
    if (!ShowClip(clip)) return false;
    CancelAttacks();
    return true;
}

// A stopped routine doesn't reach its own ending, so the flags it would have left behind are put
// right here by hand.
void ShamanCommonCharacter::CancelAttacks() {
    if (_isFireBulletAction) {
        _isFireBulletAction = false;
        // Firing has to be allowed again here, since the stopped routine can no longer do it.
        _isFireBulletAble = true;
        StopRoutine("FireBullet");
    }
    if (_isBlowAttackAction) {
        _isBlowAttackAction = false;
        // The count of continuous blows starts over, so the next blow is not taken as a follow-up
        // to the cancelled one.
        _blowAttackCount = 0;
        StopRoutine("BlowAttack");
    }
}

void ShamanCommonCharacter::StartStateRoutine(CharacterState state) {
    // The name is remembered so that Initialize can stop whichever state is running.
    _runningStateRoutine = std::string(StateName(state));
    StartRoutine(_runningStateRoutine, MakeStateRoutine(state));
}

// A state's routine calls this with its own state. If the state has changed, the new state's
// routine is started here, and on true the caller must finish, or two state routines would run
// together. For example, the Jump routine finding Down starts "Down" and gets true; with the state
// still Jump nothing is started.
bool ShamanCommonCharacter::HandedOver(CharacterState own) {
    if (_characterState == own) return false;
    StartStateRoutine(_characterState);
    return true;
}

// Builds the routine for a state without changing the state. Related states share one routine and
// pass what sets them apart, such as the state itself or a walking direction.
engine::Routine ShamanCommonCharacter::MakeStateRoutine(CharacterState state) {
    switch (state) {
        case CharacterState::Idle:
            return Hold(state);
        case CharacterState::Ready:
            return Ready();
        // Wait and Run share a routine but run under their own names, and `state` lets the routine
        // notice a change from one to the other through HandedOver.
        case CharacterState::Wait:
        case CharacterState::Run:
            return Standing(state);
        case CharacterState::Jump:
        case CharacterState::HighJump:
            return Rising(state);
        case CharacterState::Down:
        case CharacterState::HighDown:
            return Falling(state);
        case CharacterState::Bubble:
            return Bubble();
        case CharacterState::PlaceAppear:
            return PlaceAppear();
        case CharacterState::MomentEnter:
            // The flag is what separates the two directions of this motion: false for entering,
            // true for coming out.
            return MomentEnterOrOut(state, false);
        case CharacterState::MomentOut:
            return MomentEnterOrOut(state, true);
        case CharacterState::GoInEntranceFadeOut:
            return GoInEntranceFadeOut();
        case CharacterState::ComeOutEntranceFadeIn:
            return ComeOutEntranceFadeIn();
        case CharacterState::ComeOutWalkRight:
            return ComeOutWalk(state, CharacterDirectionType::Right);
        case CharacterState::ComeOutWalkLeft:
            return ComeOutWalk(state, CharacterDirectionType::Left);
        case CharacterState::WalkRightAppearToMain:
            return WalkAppearToMain(state, CharacterDirectionType::Right);
        case CharacterState::WalkLeftAppearToMain:
            return WalkAppearToMain(state, CharacterDirectionType::Left);
        case CharacterState::WalkRightAppearToMode:
            return WalkAppearToMode(state, CharacterDirectionType::Right);
        case CharacterState::WalkLeftAppearToMode:
            return WalkAppearToMode(state, CharacterDirectionType::Left);
        case CharacterState::UndergroundDropEntree:
            return UndergroundDropEntree();
        case CharacterState::UndergroundJumpExit:
            return UndergroundJumpExit();
        case CharacterState::Crash1AfterRun:
            return Crash1AfterRun();
        case CharacterState::Crash1AfterDown:
            return Crash1AfterDown();
        case CharacterState::Crash1:
        case CharacterState::Crash2:
            return Knock(state);
        case CharacterState::Dead1:
            return Dead1();
        case CharacterState::Dead2:
            return Dead2();
        case CharacterState::Dead3:
            return Dead3();
        case CharacterState::Revive:
            return Revive();
        case CharacterState::GameOver:
            return GameOver();
        case CharacterState::GameSuccess:
            return GameSuccess();
    }
    // Reached just by a number outside the enumeration, since each listed case returns; such a
    // state is held like Idle.
    return Hold(state);
}
