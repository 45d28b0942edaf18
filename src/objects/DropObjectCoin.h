#pragma once

// A dropped coin, pooled as "DropCoinObject_GoldCoin1" (tag "DROP_COIN", drop code 502): spins
// through its arc and while it waits; collected with its score number, a hop and a fade.

#include "engine/kernel/Transform.h"
#include "objects/DropObjectPickUp.h"
#include "objects/PickUpKinds.h"

class DropObjectCoin : public DropObjectPickUp {
public:
    using CoinObjectType = ::CoinObjectType;

    DropObjectCoin() : DropObjectPickUp(Style{true, true, 2.5f}) {}

    // Scene data.
    CoinObjectType _coinObjectType = CoinObjectType::None;

    int CoinValue() const { return _coinValue; }
    Gift PickUpGift() const override { return {Codes::Coin, 0, 0.0f, _coinValue, 0, false, ObjectScore()}; }

    void SetObjectOnVisible() override {
        if (!_isFirst) return;
        _startPosition = GetTransform().Position().y;
        _endPosition = _startPosition + 0.075f;
        _isFirst = false;
    }
    void SetObjectIdle() override { SetObjectOnVisible(); }
    void SetObjectClash() override { ShowScoreNumber(); }

protected:
    void ReadObjectValues() override { PickUpKinds::ReadBalance(_coinObjectType, _coinValue, _objectScore); }

    float _startPosition = 0.0f;
    float _endPosition = 0.0f;
    int _coinValue = 0;
};
