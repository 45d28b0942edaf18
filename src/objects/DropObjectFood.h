#pragma once

// Dropped food, pooled as "DropFoodObject_<kind>" (tag "DROP_FOOD", drop code 501): hovers where
// it lands; collected with its score number, a hop and a fade.

#include "objects/DropObjectPickUp.h"
#include "objects/PickUpKinds.h"

class DropObjectFood : public DropObjectPickUp {
public:
    using FoodObjectType = ::FoodObjectType;

    DropObjectFood() : DropObjectPickUp(Style{false, true, 2.5f}) {}

    // Scene data.
    FoodObjectType _foodObjectType = FoodObjectType::None;

    float FoodEnergy() const { return _foodEnergy; }
    Gift PickUpGift() const override {
        return {Codes::Food, static_cast<int>(_foodObjectType), _foodEnergy, 0, 0, false, ObjectScore()};
    }
    void SetObjectClash() override { ShowScoreNumber(); }

protected:
    void ReadObjectValues() override { PickUpKinds::ReadBalance(_foodObjectType, _foodEnergy, _objectScore); }

    float _foodEnergy = 0.0f;
};
