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

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Json.h"

namespace engine {

class FieldContext;

// One registered component type: how to make it and which fields data may set.
class ComponentType {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Setter = std::function<bool(Component&, const Json&, FieldContext&)>;

    ComponentType(std::string name, Factory factory) : _name(std::move(name)), _factory(std::move(factory)) {}

    const std::string& Name() const { return _name; }
    std::unique_ptr<Component> Create() const { return _factory(); }
    const Setter* FindField(std::string_view field) const;
    void AddField(std::string field, Setter setter);

private:
    std::string _name;
    Factory _factory;
    std::map<std::string, Setter, std::less<>> _fields;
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
                return context.Fail("expected a number from " + std::to_string(min) + " to " + std::to_string(max));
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

private:
    ComponentType* _type;
};

class ComponentRegistry {
public:
    template <typename T>
    ComponentFields<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        return ComponentFields<T>(Add(std::move(name), [] { return std::unique_ptr<Component>(new T()); }));
    }
    // For types made another way than by their default constructor.
    template <typename T>
    ComponentFields<T> Register(std::string name, std::function<std::unique_ptr<T>()> factory) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        return ComponentFields<T>(
            Add(std::move(name), [factory = std::move(factory)]() -> std::unique_ptr<Component> { return factory(); }));
    }

    const ComponentType* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

private:
    ComponentType* Add(std::string name, ComponentType::Factory factory);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _types;
};

}  // namespace engine
