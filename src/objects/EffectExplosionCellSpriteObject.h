#pragma once

// A burst cell: placed at a random offset in its shade, it flies outwards (away from the effect's
// centre on each axis), spinning, and is hidden when its clip ends.

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Vector2.h"
#include "objects/EffectCellSpriteObject.h"

class EffectExplosionCellSpriteObject : public EffectCellSpriteObject {
public:
    enum class CellColorType { White = 0, Yellow = 1, Blue = 2, Green = 3 };

    // Scene data.
    CellColorType _cellColorType = CellColorType::White;
    engine::Vector2 _minGapCreatePostion;
    engine::Vector2 _maxGapCreatePostion;

    // The offset drawn at the last placing.
    float randomPositionX = 0.0f;
    float randomPositionY = 0.0f;

    // One of the three shades of a colour type (`pick` 0 to 2); white has one.
    static engine::Color ShadeOf(CellColorType type, int pick);

    virtual void InitEffectExplosionCellSpriteObject();
    virtual void ResetEffectExplosionCellSpriteObject(engine::Vector3 createPosition);
    void InitCell() override { InitEffectExplosionCellSpriteObject(); }
    void ResetCell(engine::Vector3 createPosition) override { ResetEffectExplosionCellSpriteObject(createPosition); }

protected:
    bool EndsWithItsClip() const override { return true; }
    void AnimationCompleted() override { SetActiveSpriteObject(false); }
    engine::Vector3 TravelEnd(engine::Vector3 start, float dx, float dy) const override;
    float SpinDegrees() const override { return 5.0f; }
    void Arrived() override {}
};

template <>
struct engine::EnumMembers<EffectExplosionCellSpriteObject::CellColorType>
    : engine::ContiguousEnumMembers<EffectExplosionCellSpriteObject::CellColorType,
                                    EffectExplosionCellSpriteObject::CellColorType::White,
                                    EffectExplosionCellSpriteObject::CellColorType::Green> {};
