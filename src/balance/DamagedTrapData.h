/*
 * Holds the numbers of one trap level; the drop weights sit inside it as a nested struct.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct DamagedTrapData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldInt ReviveCount;
    /* Held by value, so each level has weights of its own. */
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    void SetDamagedTrapData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                            const DropProbabilityData& dropProbabilityData, int objectScore);

    /* DropProbability is a struct with its own JsonFields, so its six keys are named there and not
       in this table. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &DamagedTrapData::Level),
                                JsonForm::Field("ObjectHealth", &DamagedTrapData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &DamagedTrapData::ObjectAttackDamage),
                                JsonForm::Field("ReviveCount", &DamagedTrapData::ReviveCount),
                                JsonForm::Field("DropProbability", &DamagedTrapData::DropProbability),
                                JsonForm::Field("ObjectScore", &DamagedTrapData::ObjectScore));
    }
};
