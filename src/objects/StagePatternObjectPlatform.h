#pragma once

// A platform tile (tags "GROUND", "PLATFORM1", "PLATFORM2", "PLATFORM3"). With
// `_isRandomChangeImage` it picks one of `_changeSpriteNames` at every reset, each with its chance
// in percent from `_changeSpriteNamesProbability`.

#include <string>
#include <vector>

#include "stage/PatternObject.h"

class StagePatternObjectPlatform : public PatternObject {
public:
    // Scene data.
    bool _isRandomChangeImage = false;
    std::vector<std::string> _changeSpriteNames;
    std::vector<int> _changeSpriteNamesProbability;

    void ResetPatternObject(float settingValue) override;

    // The name the draw `r` (0 to 99) picks, or -1 when the chances add up to r or less.
    int PickedImage(int r) const;
};
