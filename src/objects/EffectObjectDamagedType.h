/*
 * Combines the burst with the HitBurst contact interface; its two overrides add nothing of their
 * own and run the burst's placing and starting code unchanged.
 */
#pragma once

#include "objects/EffectObjectBurstType.h"
#include "stage/ShamanContactTargets.h"

// Pooled as "EffectObjectDamagedType1": the burst where a hit lands.
class EffectObjectDamagedType : public EffectObjectBurstType, public ShamanContactTargets::HitBurst {
public:
    using EffectObjectBurstType::ResetEffectObject;
    void ResetEffectObject(engine::Vector3 createPosition) override {
        EffectObjectBurstType::ResetEffectObject(createPosition);
    }
    void StartAction() override { EffectObjectBurstType::StartAction(); }
};
