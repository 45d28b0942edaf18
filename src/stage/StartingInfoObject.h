#pragma once

// A marker inside a pattern set: where the character starts (1) or ends (2) a stage set, which way
// it faces and with which motion it enters.

#include "engine/kernel/Component.h"

class StartingInfoObject : public engine::Component {
public:
    // Template data.
    int _startOrEnd = 1;
    int _characterDirectionType = 1;
    int _stageMapEntryMotionType = 0;

    static constexpr int StartMarker = 1;
    static constexpr int EndMarker = 2;

    int StartOrEnd() const { return _startOrEnd; }
    int CharacterDirectionType() const { return _characterDirectionType; }
    int StageMapEntryMotionType() const { return _stageMapEntryMotionType; }
};
