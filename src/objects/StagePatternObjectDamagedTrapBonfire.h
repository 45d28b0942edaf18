#pragma once

// The bonfire look of a damaging trap: while idle it plays the clip "<kind>_idle"
// ("Bonfire1_idle"), not restarting it when it already plays.

#include "objects/StagePatternObjectDamagedTrap.h"

class StagePatternObjectDamagedTrapBonfire : public StagePatternObjectDamagedTrap {
public:
    void SetObjectIdle() override;
};
