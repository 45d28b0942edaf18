#pragma once

// The component registry: how data files name component types and the fields they may set.
//
//     engine::ComponentRegistry& registry = host.Registry();
//     registry.Register<PoolObject>("PoolObject")
//         .Field("PrefabName", &PoolObject::PrefabName)     // members of the types in FieldValue.h
//         .Field("IsDynamic", &PoolObject::IsDynamic)
//         .Field("Count", &PoolObject::Count, 0, 100);      // a count data may give, with its range
//     registry.Register<Spring>("Spring")
//         .Field("power", [](Spring& spring, const engine::Json& value, engine::FieldContext& context) {
//             if (!value.is_number() || value.get<float>() < 0) return context.Fail("expected a power >= 0");
//             spring.SetPower(value.get<float>());
//             return true;
//         });
//
// In a scene or template file the component is then written
//     {"type": "PoolObject", "enabled": true, "fields": {"PrefabName": "EffectObjectGainType1"}}
// Fields are set in the order written, after the component is made and before its creation step.
// A type name registered twice keeps the first registration and logs an error.
//
// A type also names the methods data may bind to (button handlers, tween-finished and toggle-change
// callbacks; see engine/BoundMethod.h): methods without arguments, or taking one bool.
//     registry.Register<ShopPanel>("ShopPanel")
//         .Method("OnClickBuy", &ShopPanel::OnClickBuy)           // void OnClickBuy()
//         .Method("OnToggleSound", &ShopPanel::OnToggleSound);    // void OnToggleSound(bool)

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Json.h"

namespace engine {

class FieldContext;

// A range's end as data would write it ("0", "60", "0.5").
std::string FloatRangeText(double end);
template <typename M>
std::string RangeText(M end) {
    if constexpr (std::is_floating_point_v<M>) {
        return FloatRangeText(end);
    } else {
        return std::to_string(end);
    }
}

// One registered component type: how to make it, which fields data may set and which methods it
// may bind to.
class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Finder = std::function<Component*(const GameObject&)>;
    using Setter = std::function<bool(Component&, const Json&, FieldContext&)>;
    template <typename... Args>
    using Method = std::function<void(Component&, Args...)>;

    ComponentType(std::string name, Factory factory, Finder finder)
        : _name(std::move(name)), _factory(std::move(factory)), _finder(std::move(finder)) {}

    const std::string& Name() const { return _name; }
    std::unique_ptr<Component> Create() const { return _factory(); }
    // The object's first component of this type (subclasses count), or null.
    Component* FindOn(const GameObject& object) const { return _finder(object); }
    const Setter* FindField(std::string_view field) const;
    void AddField(std::string field, Setter setter);

    // Bindable methods: none taking arguments, or one bool.
    template <typename... Args>
    const Method<Args...>* FindMethod(std::string_view name) const {
        const auto& methods = MethodsOf<Args...>(*this);
        auto it = methods.find(name);
        return it != methods.end() ? &it->second : nullptr;
    }
    template <typename... Args>
    void AddMethod(std::string name, Method<Args...> method) {
        MethodsOf<Args...>(*this)[std::move(name)] = std::move(method);
    }

private:
    template <typename... Args>
    using MethodMap = std::map<std::string, Method<Args...>, std::less<>>;

    template <typename... Args, typename Self>
    static auto& MethodsOf(Self& self) {
        if constexpr (sizeof...(Args) == 0) {
            return self._methods;
        } else {
            static_assert(std::is_same_v<std::tuple<Args...>, std::tuple<bool>>,
                          "bindable methods take no arguments or one bool");
            return self._boolMethods;
        }
    }

    std::string _name;
    Factory _factory;
    Finder _finder;
    std::map<std::string, Setter, std::less<>> _fields;
    MethodMap<> _methods;
    MethodMap<bool> _boolMethods;
};

// Returned by Register to add fields one call at a time.
template <typename T>
class ComponentFields {
public:
    explicit ComponentFields(ComponentType* type) : _type(type) {}

    // A data member of T or of one of its bases.
    template <typename M, typename Owner>
    requires std::is_base_of_v<Owner, T> ComponentFields& Field(std::string name, M Owner::*member) {
        if (_type == nullptr) return *this;
        _type->AddField(std::move(name), [member](Component& component, const Json& value, FieldContext& context) {
            return FieldValue<M>::Read(value, static_cast<T&>(component).*member, context);
        });
        return *this;
    }

    // A number member that data may set only within [min, max], as for a count that sizes what is
    // made: anything beyond is broken data.
    template <typename M, typename Owner>
    requires std::is_base_of_v<Owner, T> && std::is_arithmetic_v<M> ComponentFields& Field(
        std::string name, M Owner::*member, std::type_identity_t<M> min, std::type_identity_t<M> max) {
        if (_type == nullptr) return *this;
        _type->AddField(std::move(name), [member, min, max](Component& component, const Json& value,
                                                           FieldContext& context) {
            M read{};
            if (!FieldValue<M>::Read(value, read, context)) return false;
            if (read < min || read > max) {
                return context.Fail("expected a number from " + RangeText(min) + " to " + RangeText(max));
            }
            static_cast<T&>(component).*member = read;
            return true;
        });
        return *this;
    }

    ComponentFields& Field(std::string name, std::function<bool(T&, const Json&, FieldContext&)> setter) {
        if (_type == nullptr) return *this;
        _type->AddField(std::move(name),
                        [setter = std::move(setter)](Component& component, const Json& value, FieldContext& context) {
                            return setter(static_cast<T&>(component), value, context);
                        });
        return *this;
    }

    // A method of T (or of one of its bases) that data may bind to by name.
    template <typename Owner, typename... Args>
    requires std::is_base_of_v<Owner, T> ComponentFields& Method(std::string name, void (Owner::*method)(Args...)) {
        if (_type == nullptr) return *this;
        _type->AddMethod<Args...>(std::move(name),
                                  ComponentType::Method<Args...>([method](Component& component, Args... args) {
                                      (static_cast<T&>(component).*method)(args...);
                                  }));
        return *this;
    }

private:
    ComponentType* _type;
};

class ComponentRegistry {
public:
    template <typename T>
    ComponentFields<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        return ComponentFields<T>(Add(
            std::move(name), [] { return std::unique_ptr<Component>(Component::WithSteps(new T())); }, Finder<T>()));
    }
    // For types made another way than by their default constructor.
    template <typename T>
    ComponentFields<T> Register(std::string name, std::function<std::unique_ptr<T>()> factory) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        return ComponentFields<T>(Add(
            std::move(name),
            [factory = std::move(factory)]() -> std::unique_ptr<Component> {
                std::unique_ptr<T> made = factory();
                if (made != nullptr) Component::WithSteps(made.get());
                return made;
            },
            Finder<T>()));
    }

    const ComponentType* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // Every registered type name, in name order.
    std::vector<std::string> Names() const;

private:
    template <typename T>
    static ComponentType::Finder Finder() {
        return [](const GameObject& object) -> Component* { return object.GetComponent<T>(); };
    }
    ComponentType* Add(std::string name, ComponentType::Factory factory, ComponentType::Finder finder);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _types;
};

}  // namespace engine
