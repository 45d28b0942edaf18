/*
 * Holds one set of drop weights, which the trap and enemy level records embed by value, and names
 * each weight for JsonForm.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

// Relative weights of the six outcomes of the drop roll when an enemy is killed.
struct DropProbabilityData {
    // Relative weights need not add up to 100: with coin 3, none 1 and the rest 0, a coin has 3
    // chances in 4.
    HeldInt CoinDropProbability;
    HeldInt BulletDropProbability;
    HeldInt NoneDropProbability;
    HeldInt LowFoodDropProbability;
    HeldInt MiddleFoodDropProbability;
    HeldInt HighFoodDropProbability;

    // Six ints in a row, in member order; the compiler cannot catch two that are swapped.
    void SetDropProbabilityData(int coinDropProbability, int bulletDropProbability, int noneDropProbability,
                                int lowFoodDropProbability, int middleFoodDropProbability, int highFoodDropProbability);

    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("CoinDropProbability", &DropProbabilityData::CoinDropProbability),
            JsonForm::Field("BulletDropProbability", &DropProbabilityData::BulletDropProbability),
            JsonForm::Field("NoneDropProbability", &DropProbabilityData::NoneDropProbability),
            JsonForm::Field("LowFoodDropProbability", &DropProbabilityData::LowFoodDropProbability),
            JsonForm::Field("MiddleFoodDropProbability", &DropProbabilityData::MiddleFoodDropProbability),
            JsonForm::Field("HighFoodDropProbability", &DropProbabilityData::HighFoodDropProbability));
    }
};
