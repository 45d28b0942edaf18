#pragma once

// A method of a component that scene data binds by name: button handlers, tween-finished and
// toggle-change callbacks. The component type registers the methods it offers
// (ComponentFields::Method, engine/ComponentRegistry.h); a member of this type is then a field:
//
//     class Button : public engine::Component {
//     public:
//         std::vector<engine::BoundMethod<>> onClick;      // void Handler()
//     };
//     class Toggle : public engine::Component {
//     public:
//         engine::BoundMethod<bool> onChange;              // void Handler(bool)
//     };
//     registry.Register<Button>("Button").Field("onClick", &Button::onClick);
//
// and in the data, naming an object of the same file by its "id", a registered component type on
// it and one of that type's methods:
//     "onClick": [{"target": "shop", "component": "ShopPanel", "method": "OnClickBuy"}]
// An unknown id, type or method, a method taking other arguments, or an object without that
// component is broken data. null leaves the binding empty.

#include <functional>
#include <string>
#include <utility>

#include "engine/kernel/Component.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/FieldContext.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Json.h"

namespace engine {

template <typename... Args>
class BoundMethod {
public:
    BoundMethod() = default;
    BoundMethod(Component* target, std::string method, ComponentType::Method<Args...> call)
        : _target(target), _method(std::move(method)), _call(std::move(call)) {}

    // Calls the method; nothing when empty or when the target has been destroyed. True when called.
    bool Invoke(Args... args) const {
        Component* target = _target.Get();
        if (target == nullptr || !_call) return false;
        _call(*target, std::forward<Args>(args)...);
        return true;
    }

    explicit operator bool() const { return _target && _call; }
    Component* Target() const { return _target.Get(); }
    const std::string& MethodName() const { return _method; }

private:
    Handle<Component> _target;
    std::string _method;
    ComponentType::Method<Args...> _call;
};

// Reads {"target", "component", "method"}: the component found, its type and the method's name.
// Null, with the field failed, when the entry is not of that form or names nothing there.
Component* ReadMethodTarget(const Json& value, FieldContext& context, const ComponentType*& type,
                            std::string& method);

template <typename... Args>
struct FieldValue<BoundMethod<Args...>> {
    static bool Read(const Json& value, BoundMethod<Args...>& member, FieldContext& context) {
        if (value.is_null()) {
            member = BoundMethod<Args...>();
            return true;
        }
        const ComponentType* type = nullptr;
        std::string method;
        Component* target = ReadMethodTarget(value, context, type, method);
        if (target == nullptr) return false;
        const ComponentType::Method<Args...>* call = type->FindMethod<Args...>(method);
        if (call == nullptr) {
            const char* form = sizeof...(Args) == 0 ? "without arguments" : "taking a bool";
            FieldContext::Part part(context, ".method");
            return context.Fail("\"" + type->Name() + "\" has no method \"" + method + "\" " + form);
        }
        member = BoundMethod<Args...>(target, std::move(method), *call);
        return true;
    }
};

}  // namespace engine
