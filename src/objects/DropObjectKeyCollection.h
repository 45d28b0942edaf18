#pragma once

// A dropped key, pooled as "DropKeyCollectionObject_Key4" (tag "DROP_KEY", drop code 507), the
// boss's stage key: shoots straight up at 4 for direction 0, hovers where it lands, and on contact
// twinkles, shows its score and goes on the next frame. Its number is its colour code.

#include "objects/DropObjectPickUp.h"

class DropObjectKeyCollection : public DropObjectPickUp {
public:
    DropObjectKeyCollection() : DropObjectPickUp(Style{false, false, 4.0f}) {}

    // Scene data.
    int _keyCollectionsIndexNumber = 0;

    int IndexNumber() const { return _indexNumber; }
    Gift PickUpGift() const override { return {Codes::KeyCollections, 0, 0.0f, 0, _indexNumber, false, ObjectScore()}; }
    void SetObjectIdle() override { SetObjectOnVisible(); }
    void SetObjectClash() override;

protected:
    void ReadObjectValues() override;

    HeldInt _indexNumber;
};
