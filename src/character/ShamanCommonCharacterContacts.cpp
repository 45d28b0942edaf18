// What the character's collider meets, by tag: entrances, traps, enemies, pick-ups and drops,
// save and end points, hints; and the hits of enemy projectiles. The character reports codes; the
// game manager applies health, score and items.

#include <cstddef>
#include <string_view>

#include "character/CharacterEffects.h"
#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "stage/KZDropObject.h"
#include "stage/KZPoolGameObject.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactTargets.h"

using CharacterState = ShamanCommonCharacter::CharacterState;
using Codes = ShamanCharacterCodes;
using Sign = ShamanContactTargets::Sign;

namespace {

// One row of the tag tables below. The tag is a view, which is fine for string literals as they
// live as long as the program; a temporary string must not be put here.
struct TagCode {
    std::string_view tag;
    int code;
    bool sided = false;  // the enemy is told which side the touch came from
};

// For rows without the third value the enemy's ClashPatternObject receives 0 in place of the side.
constexpr TagCode EnemyTags[] = {
    {"ENEMY_MOVE", Codes::EnemyMove, true},   {"ENEMY_BOUND", Codes::EnemyBound},
    {"ENEMY_ELEVATOR", Codes::EnemyElevator}, {"ENEMY_THROW", Codes::EnemyThrow, true},
    {"ENEMY_GHOST", Codes::EnemyGhost, true}, {"ENEMY_BOSS", Codes::EnemyBoss, true},
};
constexpr TagCode PickUpTags[] = {
    {"FOOD", Codes::Food},
    {"COIN", Codes::Coin},
    {"BULLETWEAPON", Codes::BulletWeapon},
    {"COLLECTIONS", Codes::Collections},
    {"SPECIAL_COLLECTIONS", Codes::SpecialCollections},
    {"KEY_COLLECTIONS", Codes::KeyCollections},
};
// Drops report the same codes as the placed pick-ups. They need their own table because their
// component is a KZDropObject, with its own clash and report calls.
constexpr TagCode DropTags[] = {
    {"DROP_FOOD", Codes::Food},
    {"DROP_COIN", Codes::Coin},
    {"DROP_BULLETWEAPON", Codes::BulletWeapon},
    {"DROP_KEY", Codes::KeyCollections},
};

// Taking the array by reference keeps its length, so tables of different sizes share this search.
// An unknown tag gives nullptr; a found row points into the table itself and stays valid.
template <std::size_t N>
const TagCode* Find(std::string_view tag, const TagCode (&table)[N]) {
    for (const TagCode& entry : table) {
        if (entry.tag == tag) return &entry;
    }
    return nullptr;
}

// These must be the same four kinds that SwipeEntranceCode maps. A kind listed only here would
// show the enter button and then lead nowhere.
bool IsSwipeKind(int kind) {
    return kind == Sign::ComeOutEntranceSwipe || kind == Sign::ComeOutExitSwipe || kind == Sign::EntranceSwipe ||
           kind == Sign::ExitSwipe;
}

// Zero stands for "not this sort of entrance", and callers test it directly as a condition. Swipe
// kinds end up there, so merely standing at such a sign does not enter it.
int WalkInEntranceCode(int kind) {
    switch (kind) {
        case Sign::ComeOutEntranceRight:
            return Codes::ComeOutEntranceRight;
        case Sign::ComeOutExitRight:
            return Codes::ComeOutExitRight;
        case Sign::ComeOutEntranceLeft:
            return Codes::ComeOutEntranceLeft;
        case Sign::ComeOutExitLeft:
            return Codes::ComeOutExitLeft;
        case Sign::EntranceMoment:
            return Codes::EntranceMoment;
        case Sign::ExitMoment:
            return Codes::ExitMoment;
        default:
            return 0;
    }
}

int SwipeEntranceCode(int kind) {
    switch (kind) {
        case Sign::ComeOutEntranceSwipe:
            return Codes::ComeOutEntranceSwipe;
        case Sign::ComeOutExitSwipe:
            return Codes::ComeOutExitSwipe;
        case Sign::EntranceSwipe:
            return Codes::EntranceSwipe;
        case Sign::ExitSwipe:
            return Codes::ExitSwipe;
        default:
            return 0;
    }
}

// The result can be null when the object carries the tag but not the component, so each caller
// tests it.
template <typename Target>
Target* TargetOn(const engine::BoxCollider& collider) {
    return collider.GetGameObject().GetComponent<Target>();
}

}  // namespace

// Sorts a new contact by tag into at most one branch. Damage and knock-back are started here,
// while the outcome for the game goes out as a reported code.
void ShamanCommonCharacter::OnTriggerEnter(engine::BoxCollider& other) {
    if (!ContactsCount()) return;
    const std::string& tag = other.Tag();
    if (tag == "SIGNS_OBJECT") {
        auto* sign = TargetOn<Sign>(other);
        // Only the drop entrance acts on first touch, and so also in mid-air. Other signs are left
        // to OnTriggerStay, which wants the character waiting or running.
        if (sign != nullptr && sign->SignKind() == Sign::EntranceDrop) {
            GetInfoEntranceMode(dynamic_cast<PatternObject*>(sign), Codes::EntranceDrop);
        }
        return;
    }
    if (tag == "PLATFORM_SINKEN") {
        if (auto* platform = TargetOn<PatternObject>(other)) {
            ReportContact(platform, Codes::SinkingPlatform);
        }
        return;
    }
    if (tag == "DAMAGED_OBJECT") {
        auto* trap = TargetOn<ShamanContactTargets::DamagingTrap>(other);
        auto* trapObject = dynamic_cast<PatternObject*>(trap);
        // A dynamic_cast of null gives null, so this one test covers both a missing trap component
        // and a trap that is not a PatternObject.
        if (trapObject == nullptr) return;
        const int kind = trap->DamagingTrapKind();
        // Just these two kinds show damage and knock the character forward; other traps are only
        // reported.
        if (kind == ShamanContactTargets::DamagingTrap::Bonfire1 ||
            kind == ShamanContactTargets::DamagingTrap::Stone1) {
            ShowDamage(trap->ContactAttackDamage());
            const float reach = kind == ShamanContactTargets::DamagingTrap::Bonfire1 ? 2.0f : 2.3f;
            // Knock reads this distance when it starts, so it is set before the state changes. A
            // bonfire 0.5 wide throws the character 1.0 units, a stone of that width 1.15.
            _clashDamagedTrapSize = reach * trapObject->SpriteSize().x;
            SetCharacterStateCrash1();
        }
        ReportContact(trapObject, Codes::DamagingTrap);
        return;
    }
    if (const TagCode* enemyTag = Find(tag, EnemyTags)) {
        auto* enemy = TargetOn<ShamanContactTargets::Enemy>(other);
        auto* enemyObject = dynamic_cast<PatternObject*>(enemy);
        if (enemyObject == nullptr) return;
        ShowDamage(enemy->ContactAttackDamage());
        _clashDamagedTrapSize = 2.0f * enemyObject->SpriteSize().x;
        // One call does two things: it sets the knock-back state and returns the side code that
        // sided enemies receive in the next line.
        const int clashType = KnockBackBySide(enemyObject->GetTransform().Position().x);
        enemyObject->ClashPatternObject(enemyTag->sided ? clashType : 0);
        ReportContact(enemyObject, enemyTag->code);
        return;
    }
    // Shared with the shell's contact handler, so walking and floating collect in the same way.
    if (CollectPickUp(other)) return;
    if (tag == "BUBBLE_ITEM" && _characterState != CharacterState::Bubble) {
        auto* flower = TargetOn<ShamanContactTargets::BubbleFlower>(other);
        // A flower that is not idle is ignored, and so is any flower touched while already in the
        // bubble.
        if (flower != nullptr && flower->CheckIdleState()) {
            if (auto* flowerObject = dynamic_cast<PatternObject*>(flower)) flowerObject->ClashPatternObject(0);
            BubbleAction();
        }
    }
}

// The result says whether the tag belongs to a pick-up, not whether something was collected. The
// shell's handler relies on this to decide whether the bubble ends.
bool ShamanCommonCharacter::CollectPickUp(engine::BoxCollider& other) {
    const std::string& tag = other.Tag();
    // Claimed without any action here, which is enough to keep it from ending the bubble.
    if (tag == "ITEM") return true;
    if (const TagCode* pickUp = Find(tag, PickUpTags)) {
        if (auto* object = TargetOn<PatternObject>(other)) {
            object->ClashPatternObject(0);
            ReportContact(object, pickUp->code);
        }
        return true;
    }
    if (const TagCode* drop = Find(tag, DropTags)) {
        if (auto* object = TargetOn<KZDropObject>(other)) {
            object->ClashDropObject(0);
            ReportDropContact(object, drop->code);
        }
        return true;
    }
    return false;
}

// Runs for as long as the contact lasts, so the branches must bear repetition: the button is
// guarded by a flag, while points and hints are handled again on each call.
void ShamanCommonCharacter::OnTriggerStay(engine::BoxCollider& other) {
    if (!CheckCharacterStateWaitOrRun()) return;
    const std::string& tag = other.Tag();
    if (tag == "SIGNS_OBJECT") {
        auto* sign = TargetOn<Sign>(other);
        auto* signObject = dynamic_cast<PatternObject*>(sign);
        if (signObject == nullptr) return;
        const int kind = sign->SignKind();
        // The button appears once per visit. Clearing the swipe flag at that moment means only a
        // swipe made while the button is visible can open the entrance.
        if (IsSwipeKind(kind) && !_isDisplayEnterButton) {
            _isInputUpSwipeGesture = false;
            _isDisplayEnterButton = true;
            RaiseState(Codes::ShowEnterButton);
        }
        // A swipe selects the swipe entrances, its absence the walk-in ones. Each lookup returns 0
        // for the other sort, so a sign never answers to the wrong gesture.
        if (!_isInputUpSwipeGesture) {
            if (int code = WalkInEntranceCode(kind)) GetInfoEntranceMode(signObject, code);
        } else {
            if (int code = SwipeEntranceCode(kind)) GetInfoEntranceMode(signObject, code);
            // The swipe is used up here, whether or not it led to an entrance.
            _isInputUpSwipeGesture = false;
            HideEnterButton();
        }
        return;
    }
    if (tag == "POINT_OBJECT") {
        auto* point = TargetOn<ShamanContactTargets::PointMarker>(other);
        auto* pointObject = dynamic_cast<PatternObject*>(point);
        if (pointObject == nullptr) return;
        pointObject->ClashPatternObject(0);
        if (point->PointKind() == ShamanContactTargets::PointMarker::EndPoint) {
            RaiseState(Codes::EndPointReached);
        } else if (point->PointKind() == ShamanContactTargets::PointMarker::SavePoint) {
            const engine::Vector3 position = Position();
            // The saved x is the marker's, not the character's: touching a marker at 12 while
            // standing at 11.6 saves 12. Height and depth come from the character.
            _characterSavePosition = {pointObject->GetTransform().Position().x, position.y, position.z};
        }
        return;
    }
    if (tag == "INFORMATION_OBJECT") {
        if (auto* information = TargetOn<PatternObject>(other)) {
            information->ClashPatternObject(0);
            ReportContact(information, Codes::Information);
        }
    }
}

void ShamanCommonCharacter::OnTriggerExit(engine::BoxCollider& other) {
    if (_characterState == CharacterState::Bubble || !other.CompareTag("SIGNS_OBJECT")) return;
    auto* sign = TargetOn<Sign>(other);
    if (sign == nullptr || !IsSwipeKind(sign->SignKind())) return;
    // Forgets an unused swipe, so it cannot open the next entrance.
    _isInputUpSwipeGesture = false;
    HideEnterButton();
}

// The early return pairs each hide code with an earlier show code, however often this is called.
void ShamanCommonCharacter::HideEnterButton() {
    if (!_isDisplayEnterButton) return;
    _isDisplayEnterButton = false;
    RaiseState(Codes::HideEnterButton);
}

void ShamanCommonCharacter::CharacterCrashAction(KZPoolGameObject* bulletObjet) {
    if (!ContactsCount()) return;
    auto* projectile = dynamic_cast<ShamanContactTargets::EnemyProjectile*>(bulletObjet);
    if (projectile == nullptr) return;
    ShowDamage(projectile->ProjectileDamage());
    // A projectile's width plays no part; a hit from behind always carries 0.15 units.
    _clashDamagedTrapSize = 0.15f;
    KnockBackBySide(bulletObjet->GetTransform().Position().x);
    PatternObject* thrower = projectile->Thrower();
    // The code goes out with the thrower, not the projectile. Without a thrower of this type the
    // hit still hurts and knocks back but is not reported.
    if (thrower != nullptr && thrower->patternObjectType == PatternObject::PatternObjectType::ENEMY_THROW) {
        ReportContact(thrower, Codes::EnemyProjectile);
    }
}

// Sets the knock-back state and returns 21 if the other object is to the right, otherwise 11.
// Equal x counts as left.
int ShamanCommonCharacter::KnockBackBySide(float otherX) {
    // A hit from the front pushes back (Crash2), one from behind forward (Crash1).
    const bool otherOnTheRight = Position().x < otherX;
    // Front means the other object is on the side the character faces. At x 3, facing right, an
    // enemy at 5 gives Crash2 and 21; facing left, the same enemy gives Crash1 and still 21.
    const bool hitFromFront = otherOnTheRight == FacingRight();
    SetState(hitFromFront ? CharacterState::Crash2 : CharacterState::Crash1);
    return otherOnTheRight ? 21 : 11;
}

// Only displays the number, already reduced by the character's defence; nothing is subtracted
// here.
void ShamanCommonCharacter::ShowDamage(float damage) {
    const engine::Vector3 position = Position();
    CharacterEffects::ShowDamageNumber({position.x, position.y}, CharacterEffects::DamageText(DefendedDamage(damage)));
}
