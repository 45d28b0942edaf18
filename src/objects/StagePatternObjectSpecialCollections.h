#pragma once

// A special collection (tag "SPECIAL_COLLECTIONS", contact code 506): a grey key (type 1) or a
// star (type 2) from the balance store's special-collection records. One without a record is
// switched off at reset and never shown. Otherwise it behaves like a star.

#include "objects/StagePatternObjectPickUp.h"

class StagePatternObjectSpecialCollections : public StagePatternObjectPickUp {
public:
    StagePatternObjectSpecialCollections() : StagePatternObjectPickUp(Style{}) {}

    // Scene data.
    int _specialCollectionsIndexNumber = 0;

    int IndexNumber() const { return _indexNumber; }
    bool IsAlreadyCollected() const { return _isAlreadyCollected; }
    Gift PickUpGift() const override {
        return {Codes::SpecialCollections, 0, 0.0f, 0, _indexNumber, _isAlreadyCollected, ObjectScore()};
    }
    int SpecialCollectionType() const { return _specialCollectionType; }
    void SetObjectClash() override {
        ShowTwinkle();
        ShowScoreNumber();
    }

protected:
    void ReadObjectValues() override;
    StateMachine FirstState() const override { return _stateMachine; }
    void SetFirstShowing() override;

    HeldBool _isAlreadyCollected;
    HeldInt _indexNumber;
    HeldInt _specialCollectionType;
};
