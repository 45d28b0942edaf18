#pragma once

// The small health bar over an enemy. It shows the share of health left by clipping its bar sprite
// from the right, pops up for half a second of game time after each hit and hides otherwise.
//
//     gauge->InitHealthGaugeObject(120.0f, 120.0f);  // full, hidden
//     gauge->ShowHealthGauge(30.0f);                 // a quarter, for 0.5 s
//
// The bar is the ClippedSprite on the linked object; that object is what is switched on and off, so
// the gauge's own object stays on and its timer runs.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"

namespace engine {
class ClippedSprite;
class GameObject;
class Sprite;
class Transform;
}  // namespace engine

class KZHealthGaugeObject : public engine::Component {
public:
    static constexpr float ShowSeconds = 0.5f;

    // Template data: the object with the bar's clipped sprite.
    engine::Handle<engine::GameObject> _gaugeSpriteObject;

    engine::Vector2 ClippedOriginalSize() const { return _clippedOriginalSize; }
    float MaxHealth() const { return _maxHealth; }
    // The share of the bar shown now, 0 to 1.
    float ShownFraction() const;
    bool IsShown() const;

    void InitHealthGaugeObject(float maxHealth, float currentHealth);
    void ShowHealthGauge(float currentHealth);
    void HideHealthGauge();
    virtual void SetActiveSpriteObject(bool isActiveSpriteObject);

protected:
    void Awake() override;

private:
    engine::Routine ShowHealthGaugeModule(float fraction);
    void SetClip(float fraction);
    float FractionOf(float currentHealth) const;

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Transform* _thisTransform = nullptr;
    engine::Handle<engine::Sprite> _thisSprite;
    engine::Handle<engine::ClippedSprite> _thisClippedSprite;
    engine::Vector2 _clippedOriginalSize = {1.0f, 1.0f};
    float _maxHealth = 0.0f;
};
