#pragma once

#include "objects/EffectObjectBurstType.h"

// Pooled as "EffectObjectDamagedType1": the burst where a hit lands.
class EffectObjectDamagedType : public EffectObjectBurstType {};
