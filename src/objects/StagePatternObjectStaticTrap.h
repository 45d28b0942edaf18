#pragma once

// A solid obstacle (tag "STATIC_OBJECT") that probes stop at and bone bullets crash on.

#include "stage/PatternObject.h"

class StagePatternObjectStaticTrap : public PatternObject {};
