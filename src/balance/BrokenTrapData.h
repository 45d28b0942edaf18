/*
 * Holds the numbers of one trap level, with the drop weights nested as a struct of their own.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct BrokenTrapData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldInt ReviveCount;
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    /* The two floats stand side by side, health before attack damage; swapping them would still
       compile. */
    void SetBrokenTrapData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                           const DropProbabilityData& dropProbabilityData, int objectScore);

    /* A new member needs its own entry here; the table lists members by hand. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &BrokenTrapData::Level),
                                JsonForm::Field("ObjectHealth", &BrokenTrapData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &BrokenTrapData::ObjectAttackDamage),
                                JsonForm::Field("ReviveCount", &BrokenTrapData::ReviveCount),
                                JsonForm::Field("DropProbability", &BrokenTrapData::DropProbability),
                                JsonForm::Field("ObjectScore", &BrokenTrapData::ObjectScore));
    }
};
