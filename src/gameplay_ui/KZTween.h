#pragma once

// Scales its object to a target over a time, linearly, on scaled time (it stands still while the
// game is paused). A new ScaleTo restarts from the scale reached.
//
//     label->GetComponent<KZTween>()->ScaleTo(0.2f, {1.0f, 1.0f, 1.0f});

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

class KZTween : public engine::Component {
public:
    static constexpr const char* ScaleRoutineName = "ScaleToModule";

    virtual void ScaleTo(float durationTime, engine::Vector3 toScale);

protected:
    void Awake() override;
    virtual engine::Routine ScaleToModule(engine::Vector3 toScale);

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Transform* _thisTransform = nullptr;
    float _scaleDurationTime = 0.0f;  // 1 / duration of the running scale
};
