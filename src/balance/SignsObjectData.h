/*
 * The values of a signs object at one level, including its drop probabilities as a nested record.
 * SetSignsObjectData fills a record from plain values, and JsonFields maps it to its JSON form.
 */
#pragma once

#include "balance/DropProbabilityData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct SignsObjectData {
    /* KeyedList finds a level by comparing this field, not by position in the list, and the first
       match wins. Levels therefore need not be sorted or start at 1, but a repeated level hides
       the later record. */
    HeldInt Level;
    HeldFloat ObjectHealth;
    HeldFloat ObjectAttackDamage;
    HeldInt ReviveCount;
    /* Held by value, so each level has its own record. */
    DropProbabilityData DropProbability;
    HeldInt ObjectScore;

    void SetSignsObjectData(int level, float objectHealth, float objectAttackDamage, int reviveCount,
                            const DropProbabilityData& dropProbabilityData, int objectScore);

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("Level", &SignsObjectData::Level),
                                JsonForm::Field("ObjectHealth", &SignsObjectData::ObjectHealth),
                                JsonForm::Field("ObjectAttackDamage", &SignsObjectData::ObjectAttackDamage),
                                JsonForm::Field("ReviveCount", &SignsObjectData::ReviveCount),
                                JsonForm::Field("DropProbability", &SignsObjectData::DropProbability),
                                JsonForm::Field("ObjectScore", &SignsObjectData::ObjectScore));
    }
};
