#pragma once

#include "objects/EffectObjectBurstType.h"

// Pooled as "EffectObjectGainType1": the burst of a collected bullet item.
class EffectObjectGainType : public EffectObjectBurstType {};
