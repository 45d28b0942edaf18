#pragma once

#include "character/ShamanContactTargets.h"
#include "objects/FontEffectObject.h"

// Pooled as "FontEffectObjectDamagedType1_1" (over enemies) and "FontEffectObjectDamagedType1_2" (over the character):
// damage taken; the two differ only in their data.
class FontEffectObjectDamagedType1 : public FontEffectObject, public ShamanContactTargets::DamageNumber {
public:
    using FontEffectObject::ResetFontEffectObject;
    void ResetFontEffectObject(engine::Vector3 createPosition, const std::string& text) override {
        FontEffectObject::ResetFontEffectObject(createPosition, text);
    }
    void StartAction() override { FontEffectObject::StartAction(); }
};
