#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

// Pick-ups. The same number in two of these lists names two unrelated records.
struct FoodBalance {
    HeldInt FoodType;
    HeldFloat FoodEnergy;
    HeldInt ObjectScore;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("FoodType", &FoodBalance::FoodType),
                                JsonForm::Field("FoodEnergy", &FoodBalance::FoodEnergy),
                                JsonForm::Field("ObjectScore", &FoodBalance::ObjectScore));
    }
};
