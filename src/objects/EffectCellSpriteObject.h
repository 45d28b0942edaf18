#pragma once

// Base of the small sprites an effect shows (its cells). An effect owns its cells for the whole
// stage: it hides them (InitCell), places and shows them (ResetCell, state Idle) and sets them
// moving (StartMoveAcation). Move plays the clip "EffectCellSprite_" + `_animationName`; how the
// cell travels, spins and ends is its class's.

#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "engine/render/Color.h"
#include "objects/FsmStateRoutines.h"

namespace engine {
class Sprite;
class SpriteAnimator;
}  // namespace engine

class EffectCellSpriteObject : public FsmStateRoutines<engine::Component> {
public:
    static constexpr const char* ClipPrefix = "EffectCellSprite_";

    // Scene data.
    std::string _animationName;
    engine::Vector2 _minGapMovePostion;
    engine::Vector2 _maxGapMovePostion;
    float _moveSpeed = 1.0f;

    virtual void SetActiveSpriteObject(bool isActiveSpriteObject);
    virtual bool IsActiveSpriteObject() const;
    // Hide; place, show and wait (Idle); move.
    virtual void InitCell() = 0;
    virtual void ResetCell(engine::Vector3 createPosition) = 0;
    virtual void StartMoveAcation();

    // Looked up on first use: a cell made under its hidden effect wakes only when first shown.
    engine::Sprite* ThisSprite();
    engine::SpriteAnimator* ThisSpriteAnimator();

protected:
    // Shows the cell at a point in Idle.
    void PlaceAndWait(engine::Vector3 position);
    // Called from the clip-completed handler of cells that end with their clip.
    virtual void AnimationCompleted() {}
    // Whether Move binds AnimationCompleted to the clip's end.
    virtual bool EndsWithItsClip() const { return false; }
    // Whether Move travels; the end point of a travel from `start`; the spin per frame in degrees.
    virtual bool Travels() const { return true; }
    virtual engine::Vector3 TravelEnd(engine::Vector3 start, float dx, float dy) const;
    virtual float SpinDegrees() const { return 0.0f; }
    // What happens when the travel reaches its end (smoke and up cells: Gone).
    virtual void Arrived() { _fsmState = FSMState::Gone; }
    // Chosen once per Move, before the travel (the smoke cell's spin).
    virtual void BeginMove() {}

    engine::Routine Move() override;
    engine::Routine Gone() override;

    engine::Handle<engine::Sprite> _thisSprite;
    engine::Handle<engine::SpriteAnimator> _thisSpriteAnimator;

private:
    std::string _clipName = std::string(64, '\0');  // ClipPrefix + _animationName, with room to spare
};
