#pragma once

// The stone look of a damaging trap: the scene's sprite, nothing animated.

#include "objects/StagePatternObjectDamagedTrap.h"

class StagePatternObjectDamagedTrapStone : public StagePatternObjectDamagedTrap {};
