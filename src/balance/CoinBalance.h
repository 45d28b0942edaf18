/*
 * Holds the value and the score of one coin type as separate numbers, in a flat record without
 * per-level entries.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

struct CoinBalance {
    HeldInt CoinType;
    HeldInt CoinValue;
    HeldInt ObjectScore;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("CoinType", &CoinBalance::CoinType),
                                JsonForm::Field("CoinValue", &CoinBalance::CoinValue),
                                JsonForm::Field("ObjectScore", &CoinBalance::ObjectScore));
    }
};
