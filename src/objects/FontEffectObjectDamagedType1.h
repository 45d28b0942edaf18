#pragma once

#include "objects/FontEffectObject.h"

// Pooled as "FontEffectObjectDamagedType1_1" (over enemies) and "FontEffectObjectDamagedType1_2" (over the character):
// damage taken; the two differ only in their data.
class FontEffectObjectDamagedType1 : public FontEffectObject {};
