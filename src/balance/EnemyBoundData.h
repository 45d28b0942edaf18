/*
 * Holds the numbers of one enemy level, among them a range for the wait time and one for the jump
 * speed. The drop weights are embedded as a struct.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct EnemyBoundData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    /* The Min and Max members belong in pairs, so change them together and keep each minimum at or
       below its maximum. */
    HeldFloat MinWaitTime;
    HeldFloat MaxWaitTime;
    HeldFloat MinJumpSpeed;
    HeldFloat MaxJumpSpeed;
    HeldInt ReviveCount;
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    /* Six floats come in a row: health, attack damage, then the wait pair and the jump speed pair,
       each with its minimum first. A wrong order would still compile. */
    void SetEnemyBoundData(int level, float objectHealth, float objectAttackDamage, float minWaitTime,
                           float maxWaitTime, float minJumpSpeed, float maxJumpSpeed, int reviveCount,
                           const DropProbabilityData& dropProbabilityData, int objectScore);

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &EnemyBoundData::Level),
                                JsonForm::Field("ObjectHealth", &EnemyBoundData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &EnemyBoundData::ObjectAttackDamage),
                                JsonForm::Field("MinWaitTime", &EnemyBoundData::MinWaitTime),
                                JsonForm::Field("MaxWaitTime", &EnemyBoundData::MaxWaitTime),
                                JsonForm::Field("MinJumpSpeed", &EnemyBoundData::MinJumpSpeed),
                                JsonForm::Field("MaxJumpSpeed", &EnemyBoundData::MaxJumpSpeed),
                                JsonForm::Field("ReviveCount", &EnemyBoundData::ReviveCount),
                                JsonForm::Field("DropProbability", &EnemyBoundData::DropProbability),
                                JsonForm::Field("ObjectScore", &EnemyBoundData::ObjectScore));
    }
};
