/*
 * Describes one level of an enemy type: health, damage, speed, revives, drops and score, with one
 * call to set them and one table of JSON fields.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyGhostData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldFloat ObjectMoveSpeed;
    HeldInt ReviveCount;
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    /* After the level come three floats in a row. In a call starting (2, 30, 5, 1.5) level 2 has
       health 30, attack damage 5 and move speed 1.5. */
    void SetEnemyGhostData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                           int reviveCount, const DropProbabilityData& dropProbabilityData, int objectScore);

    /* The return type is deduced, so the body has to stay in the header where users can see it. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &EnemyGhostData::Level),
                                JsonForm::Field("ObjectHealth", &EnemyGhostData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &EnemyGhostData::ObjectAttackDamage),
                                JsonForm::Field("ObjectMoveSpeed", &EnemyGhostData::ObjectMoveSpeed),
                                JsonForm::Field("ReviveCount", &EnemyGhostData::ReviveCount),
                                JsonForm::Field("DropProbability", &EnemyGhostData::DropProbability),
                                JsonForm::Field("ObjectScore", &EnemyGhostData::ObjectScore));
    }
};
