#pragma once

// Placed food (tag "FOOD", contact code 501): bobs, and on contact shows its score, hops and
// fades. Energy and score from the food balance record of its kind.

#include "objects/PickUpKinds.h"
#include "objects/StagePatternObjectPickUp.h"

class StagePatternObjectFood : public StagePatternObjectPickUp {
public:
    using FoodObjectType = ::FoodObjectType;

    StagePatternObjectFood() : StagePatternObjectPickUp(Style{true, true, false, 2.2f}) {}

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
