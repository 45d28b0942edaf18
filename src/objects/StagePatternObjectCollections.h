#pragma once

// One of a stage's three stars (tag "COLLECTIONS", contact code 505), numbered 0 to 2: bobs, and
// on contact twinkles, shows its score and goes on the next frame. A star taken in an earlier
// cleared play shows its "after" sprite and is otherwise the same.

#include "objects/StagePatternObjectPickUp.h"

class StagePatternObjectCollections : public StagePatternObjectPickUp {
public:
    StagePatternObjectCollections() : StagePatternObjectPickUp(Style{}) {}

    // Scene data.
    int _collectionsIndexNumber = 0;

    int IndexNumber() const { return _indexNumber; }
    bool IsAlreadyCollected() const { return _isAlreadyCollected; }
    Gift PickUpGift() const override {
        return {Codes::Collections, 0, 0.0f, 0, _indexNumber, _isAlreadyCollected, ObjectScore()};
    }
    void SetObjectClash() override {
        ShowTwinkle();
        ShowScoreNumber();
    }

protected:
    void ReadObjectValues() override;
    void SetFirstShowing() override;

    HeldBool _isAlreadyCollected;
    HeldInt _indexNumber;
};
