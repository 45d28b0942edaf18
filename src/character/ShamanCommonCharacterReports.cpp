// The reports the character hands the game manager about what it met: the code, the object, and
// what the object's contact interface states (its damage with the defence buff applied and the
// death it gives, a pick-up's gift, a hint's number, the gate), read at the moment of contact.

#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "engine/kernel/GameObject.h"
#include "stage/KZDropObject.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactReport.h"
#include "stage/ShamanContactTargets.h"

namespace {

using Codes = ShamanCharacterCodes;
using DeadTypes = ShamanContactReport::DeadTypes;
using Targets = ShamanContactTargets;

// An enemy family's death type, for its kinds 1 to `deadlyKinds`; other kinds leave the last one.
struct EnemyDeath {
    int code;
    int deadType;
    int deadlyKinds;
};

constexpr EnemyDeath EnemyDeaths[] = {
    {Codes::EnemyMove, DeadTypes::Monkey, 2},    {Codes::EnemyBound, DeadTypes::Biter, 2},
    {Codes::EnemyElevator, DeadTypes::Biter, 1}, {Codes::EnemyThrow, DeadTypes::Monkey, 2},
    {Codes::EnemyGhost, DeadTypes::Monkey, 2},   {Codes::EnemyBoss, DeadTypes::Monkey, 2},
};

const EnemyDeath* FamilyOf(int code) {
    for (const EnemyDeath& family : EnemyDeaths) {
        if (family.code == code) return &family;
    }
    return nullptr;
}

int TrapDeadType(int kind) {
    if (kind == Targets::DamagingTrap::Stone1) return DeadTypes::Stone;
    if (kind == Targets::DamagingTrap::Bonfire1) return DeadTypes::Bonfire;
    return DeadTypes::None;
}

int SinkingDeadType(int kind) {
    switch (kind) {
        case Targets::SinkingGround::Lava:
            return DeadTypes::Lava;
        case Targets::SinkingGround::DeepWater:
            return DeadTypes::DeepWater;
        case Targets::SinkingGround::Cliff:
            return DeadTypes::Cliff;
        default:
            return DeadTypes::None;
    }
}

// A pick-up's gift, when it is of the class the code names.
void ReadGift(const Targets::PickUp* pickUp, ShamanContactReport& report) {
    if (pickUp == nullptr) return;
    report.gift = pickUp->PickUpGift();
    report.known = report.gift.code == report.code;
}

}  // namespace

float ShamanCommonCharacter::DefendedDamage(float damage) const {
    return IsDefenseUP ? damage * DefenseUPValue : damage;
}

ShamanContactReport ShamanCommonCharacter::ContactReport(PatternObject* po, int code) const {
    ShamanContactReport report;
    report.code = code;
    report.po = po;
    if (po == nullptr) return report;
    // A coconut's report names its thrower, which must be a throwing enemy.
    const bool coconut = code == Codes::EnemyProjectile;
    if (const EnemyDeath* family = FamilyOf(coconut ? Codes::EnemyThrow : code)) {
        auto* enemy = dynamic_cast<const Targets::Enemy*>(po);
        if (enemy == nullptr || enemy->ContactCode() != family->code) return report;
        report.known = true;
        report.damage = DefendedDamage(coconut ? enemy->BulletAttackDamage() : enemy->ContactAttackDamage());
        const int kind = enemy->EnemyKind();
        if (kind >= 1 && kind <= family->deadlyKinds) report.deadType = family->deadType;
        return report;
    }
    switch (code) {
        case Codes::SinkingPlatform:
            if (auto* ground = po->GetGameObject().GetComponent<Targets::SinkingGround>()) {
                report.known = true;
                report.deadType = SinkingDeadType(ground->SinkingKind());
            }
            break;
        case Codes::Gate:
            report.gate = po->GetGameObject().GetComponent<Targets::Gate>();
            report.known = report.gate != nullptr;
            break;
        case Codes::Information:
            if (auto* hint = dynamic_cast<const Targets::Hint*>(po)) {
                report.known = true;
                report.indexNumber = hint->InformationIndexNumber();
            }
            break;
        case Codes::DamagingTrap:
            if (auto* trap = dynamic_cast<const Targets::DamagingTrap*>(po)) {
                report.known = true;
                report.damage = DefendedDamage(trap->ContactAttackDamage());
                report.deadType = TrapDeadType(trap->DamagingTrapKind());
            }
            break;
        default:
            if (Codes::IsPickUp(code)) {
                ReadGift(dynamic_cast<const Targets::PickUp*>(po), report);
            } else {
                // Entrances: the rules find the entrance on the object.
                report.known = true;
            }
            break;
    }
    return report;
}

void ShamanCommonCharacter::ReportContact(PatternObject* po, int code) {
    if (!ShamanCharacterGetObjectEvent.HasHandler()) return;
    ShamanCharacterGetObjectEvent.Raise(ContactReport(po, code));
}

void ShamanCommonCharacter::ReportDropContact(KZDropObject* dropObject, int code) {
    if (!ShamanCharacterGetDropObjectEvent.HasHandler()) return;
    ShamanContactReport report;
    report.code = code;
    report.dropObject = dropObject;
    ReadGift(dynamic_cast<const Targets::PickUp*>(dropObject), report);
    ShamanCharacterGetDropObjectEvent.Raise(report);
}
