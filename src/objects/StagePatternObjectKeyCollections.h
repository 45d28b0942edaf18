#pragma once

// A coloured key (tag "KEY_COLLECTIONS", contact code 507) that opens the gate of its colour:
// bobs, and on contact twinkles, shows its score and goes on the next frame. Its number is its
// colour code (1001 yellow, 1002 blue, 1003 red, 1004 green), which also picks its sprite.

#include "objects/StagePatternObjectPickUp.h"

class StagePatternObjectKeyCollections : public StagePatternObjectPickUp {
public:
    StagePatternObjectKeyCollections() : StagePatternObjectPickUp(Style{}) {}

    // Scene data.
    int _keyCollectionsIndexNumber = 0;

    int IndexNumber() const { return _indexNumber; }
    Gift PickUpGift() const override { return {Codes::KeyCollections, 0, 0.0f, 0, _indexNumber, false, ObjectScore()}; }
    void SetObjectClash() override {
        ShowTwinkle();
        ShowScoreNumber();
    }

protected:
    void ReadObjectValues() override;

    HeldInt _indexNumber;
};
