/*
 * Turns a bound-method entry of scene data into the component it names. ReadMethodTarget checks
 * the entry's form first, then finds the object, the component type and the component on it,
 * stopping at the first failure. Whether the type has the method is left to
 * FieldValue<BoundMethod>::Read, which knows the argument types.
 */
#include "engine/kernel/BoundMethod.h"

#include "engine/kernel/GameObject.h"

namespace engine {
namespace {

// One of the entry's string keys, with the path narrowed to it.
const std::string* StringKey(const Json& value, const char* key, FieldContext& context) {
    FieldContext::Part part(context, std::string(".") + key);
    auto it = value.find(key);
    if (it == value.end() || !it->is_string()) {
        context.Fail("expected a string");
        return nullptr;
    }
    // Points into the JSON value, so it is good only while that value lives.
    return it->get_ptr<const std::string*>();
}

}  // namespace

Component* ReadMethodTarget(const Json& value, FieldContext& context, const ComponentType*& type,
                            std::string& method) {
    if (!value.is_object()) {
        context.Fail(R"(expected {"target": <id>, "component": <type>, "method": <name>})");
        return nullptr;
    }
    for (const auto& [key, entry] : value.items()) {
        if (key != "target" && key != "component" && key != "method") {
            FieldContext::Part part(context, "." + key);
            context.Fail("unknown key");
            return nullptr;
        }
    }
    const std::string* id = StringKey(value, "target", context);
    // Each key is read only if the one before was good, so an entry reports one bad key at most.
    const std::string* typeName = id != nullptr ? StringKey(value, "component", context) : nullptr;
    const std::string* methodName = typeName != nullptr ? StringKey(value, "method", context) : nullptr;
    if (methodName == nullptr) return nullptr;

    GameObject* object = nullptr;
    {
        // The block ends this part before ".component" begins; otherwise the two would nest in the
        // path.
        FieldContext::Part part(context, ".target");
        object = context.FindObject(*id);
    }
    if (object == nullptr) return nullptr;
    FieldContext::Part part(context, ".component");
    type = context.FindComponentType(*typeName);
    if (type == nullptr) return nullptr;
    Component* target = type->FindOn(*object);
    if (target == nullptr) {
        context.Fail("object \"" + object->Name() + "\" has no \"" + type->Name() + "\"");
        return nullptr;
    }
    // Set only on success, whereas type may already be set when null is returned.
    method = *methodName;
    return target;
}

}  // namespace engine
