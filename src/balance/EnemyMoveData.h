/*
 * Carries one level's figures for an enemy type, including a percent chance that the ghost, flying
 * and elevator records lack. The setter fills the fields in one go, and the field table gives each
 * its JSON key.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

// Level records of the enemies, traps and signs. An ObjectHealth of exactly UnbreakableHealth
// marks an object that no damage wears down.
struct EnemyMoveData {
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldFloat ObjectMoveSpeed;
    HeldInt EnemyAngryProbability;  // percent
    HeldInt ReviveCount;
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    // The anger chance and the revive count are adjacent ints. Passing 30, 2 means 30 percent and
    // two revives; passing 2, 30 compiles just as well and means 2 percent and thirty revives.
    void SetEnemyMoveData(int level, float objectHealth, float objectAttackDamage, float objectMoveSpeed,
                          int enemyAngryProbability, int reviveCount, const DropProbabilityData& dropProbabilityData,
                          int objectScore);

    // Each entry ties a key to a member pointer, so the table describes the type and needs no
    // object.
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &EnemyMoveData::Level),
                                JsonForm::Field("ObjectHealth", &EnemyMoveData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &EnemyMoveData::ObjectAttackDamage),
                                JsonForm::Field("ObjectMoveSpeed", &EnemyMoveData::ObjectMoveSpeed),
                                JsonForm::Field("EnemyAngryProbability", &EnemyMoveData::EnemyAngryProbability),
                                JsonForm::Field("ReviveCount", &EnemyMoveData::ReviveCount),
                                JsonForm::Field("DropProbability", &EnemyMoveData::DropProbability),
                                JsonForm::Field("ObjectScore", &EnemyMoveData::ObjectScore));
    }
};
