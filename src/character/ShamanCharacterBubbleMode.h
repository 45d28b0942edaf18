#pragma once

// The bubble shell: a child of the character with the shell sprite and its own trigger collider.
// Hidden until bubble mode starts; while shown its width pulses. Every collider entering its trigger
// goes to the one handler (the character's shell contact handler).

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Routine.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

class ShamanCharacterBubbleMode : public engine::Component {
public:
    engine::Event<engine::BoxCollider*> ShamanCharacterBubbleModeTriggerEvent;

    engine::GameObject& ShellObject() const { return GetGameObject(); }
    engine::Transform& ShellTransform() const { return GetTransform(); }

    // Shows or hides the whole shell (sprite and collider).
    virtual void SetActiveSpriteObject(bool isActiveSpriteObject);
    virtual bool IsActiveSpriteObject() const;
    virtual void InitializeBubbleMode();
    // Switches only the shell's collider.
    virtual void SetBubbleCollider(bool isActive);
    virtual void StartBubbleMode();
    virtual void StopBubbleMode();

protected:
    void OnTriggerEnter(engine::BoxCollider& other) override;

private:
    engine::Routine StartBubbleModeEffect();
};
