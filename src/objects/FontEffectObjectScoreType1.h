#pragma once

#include "objects/FontEffectObject.h"

// Pooled as "FontEffectObjectScoreType1": the score of a collected item or a defeated enemy.
class FontEffectObjectScoreType1 : public FontEffectObject {};
