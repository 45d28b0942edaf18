#pragma once

// A tile drawn in front of the character that turns see-through (alpha 0.4) while a collider
// tagged "MAIN_CHARACTER" is inside its box trigger. Each showing scales the box by `_viewScale`
// from the box set in the scene, keeping the edge or corner `_colliderAnchorType` names.

#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector3.h"
#include "stage/PatternObject.h"

class StagePatternObjectMaskTile : public PatternObject {
public:
    enum class ColliderAnchorType {
        Upper_Left = 0,
        Upper_Center = 1,
        Upper_Right = 2,
        Middle_Left = 3,
        Middle_Center = 4,
        Middle_Right = 5,
        Lower_Left = 6,
        Lower_Center = 7,
        Lower_Right = 8,
    };

    static constexpr float SeeThroughAlpha = 0.4f;

    // Scene data.
    float _viewScale = 2.0f;
    ColliderAnchorType _colliderAnchorType = ColliderAnchorType::Middle_Center;

    engine::BoxCollider* ThisBoxCollider() const { return _thisBoxCollider.Get(); }

    void OnPatternObjectVisible() override;
    void ResetPatternObject(float settingValue) override;
    virtual void SetObjectOnVisible();
    virtual void SetObjectInit(float stageLevel);

    // The box centre for a new size, from the captured box, keeping the anchor's edge or corner.
    static engine::Vector3 AnchoredCenter(ColliderAnchorType anchor, engine::Vector3 center, engine::Vector3 size,
                                          engine::Vector3 newSize);

protected:
    void Awake() override;
    void OnTriggerEnter(engine::BoxCollider& other) override;
    void OnTriggerExit(engine::BoxCollider& other) override;

private:
    void SetAlpha(float alpha);

    engine::Handle<engine::BoxCollider> _thisBoxCollider;
    engine::Vector3 _currentBoxCollierCenter;
    engine::Vector3 _currentBoxCollierSize;
};

template <>
struct engine::EnumMembers<StagePatternObjectMaskTile::ColliderAnchorType>
    : engine::ContiguousEnumMembers<StagePatternObjectMaskTile::ColliderAnchorType,
                                    StagePatternObjectMaskTile::ColliderAnchorType::Upper_Left,
                                    StagePatternObjectMaskTile::ColliderAnchorType::Lower_Right> {};
