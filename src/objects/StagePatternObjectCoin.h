#pragma once

// A placed coin (tag "COIN", contact code 502): spins, and on contact shows its score, hops and
// fades. Value and score from the coin balance record of its kind.

#include "objects/PickUpKinds.h"
#include "objects/StagePatternObjectPickUp.h"

class StagePatternObjectCoin : public StagePatternObjectPickUp {
public:
    using CoinObjectType = ::CoinObjectType;

    StagePatternObjectCoin() : StagePatternObjectPickUp(Style{true, true, true, 2.5f}) {}

    // Scene data.
    CoinObjectType _coinObjectType = CoinObjectType::None;

    int CoinValue() const { return _coinValue; }
    Gift PickUpGift() const override { return {Codes::Coin, 0, 0.0f, _coinValue, 0, false, ObjectScore()}; }
    void SetObjectClash() override { ShowScoreNumber(); }

protected:
    void ReadObjectValues() override { PickUpKinds::ReadBalance(_coinObjectType, _coinValue, _objectScore); }

    int _coinValue = 0;
};
