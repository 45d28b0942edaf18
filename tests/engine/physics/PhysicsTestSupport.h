#pragma once

#include <string>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Vector3.h"
#include "engine/physics/BoxCollider.h"

namespace enginetest {

// An object with a box of the given size at the given place.
inline engine::BoxCollider* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                                    bool trigger = false, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->GetTransform().SetPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

}  // namespace enginetest
