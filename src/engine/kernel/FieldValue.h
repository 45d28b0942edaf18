#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/kernel/FieldContext.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Json.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {

// How scene data writes a member of each supported type. Read returns false after telling the
// context what is wrong; a number beyond its member's type is broken data, never cut down.
//   integers            a whole number within the type  float, double   a finite number within the type
//   enums               one of its members (EnumMembers below)
//   bool                true or false                  std::string     a string
//   Vector2, Vector3    [x, y] or [x, y, z]            Template        a template name
//   Handle<GameObject>  the "id" of an object in the same file, or null
//   Handle<T>           the same; that object's component T (subclasses count)
//   std::vector<...>    an array of any of these
// Links are resolved inside Read: every object of the file exists before any field is set.
template <typename M, typename Enable = void>
struct FieldValue;

// The members of an enumeration that data may name, listed next to the enumeration:
//     template <>
//     struct engine::EnumMembers<Kind> {
//         static constexpr Kind values[] = {Kind::None, Kind::Coin, Kind::Food};
//     };
// An enumeration field without such a list does not compile. Members that run without gaps:
//     template <>
//     struct engine::EnumMembers<Kind> : engine::ContiguousEnumMembers<Kind, Kind::None, Kind::Food> {};
template <typename E>
struct EnumMembers;

template <typename E, E First, E Last>
struct ContiguousEnumMembers {
    using Number = std::underlying_type_t<E>;
    static constexpr std::array<E, static_cast<std::size_t>(static_cast<Number>(Last) - static_cast<Number>(First) + 1)>
        values = [] {
            std::array<E, static_cast<std::size_t>(static_cast<Number>(Last) - static_cast<Number>(First) + 1)> all{};
            for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<E>(static_cast<Number>(First) + static_cast<Number>(i));
            return all;
        }();
};

template <typename I>
struct FieldValue<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
    static bool Read(const Json& value, I& member, FieldContext& context) {
        if (!value.is_number_integer()) return context.Fail("expected a whole number");
        bool fits = value.is_number_unsigned() ? std::in_range<I>(value.get<std::uint64_t>())
                                               : std::in_range<I>(value.get<std::int64_t>());
        if (!fits) return context.Fail("number out of range");
        member = value.get<I>();
        return true;
    }
};

template <typename E>
struct FieldValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Json& value, E& member, FieldContext& context) {
        std::underlying_type_t<E> number{};
        if (!FieldValue<std::underlying_type_t<E>>::Read(value, number, context)) return false;
        for (E known : EnumMembers<E>::values) {
            if (static_cast<std::underlying_type_t<E>>(known) == number) {
                member = known;
                return true;
            }
        }
        return context.Fail("number " + std::to_string(number) + " is not a member of the enumeration");
    }
};

// A finite number that the float type can hold.
bool ReadFloatField(const Json& value, double largest, double& out, FieldContext& context);

template <typename F>
struct FieldValue<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool Read(const Json& value, F& member, FieldContext& context) {
        double number = 0.0;
        if (!ReadFloatField(value, static_cast<double>(std::numeric_limits<F>::max()), number, context)) return false;
        member = static_cast<F>(number);
        return true;
    }
};

template <>
struct FieldValue<bool> {
    static bool Read(const Json& value, bool& member, FieldContext& context) {
        if (!value.is_boolean()) return context.Fail("expected true or false");
        member = value.get<bool>();
        return true;
    }
};

template <>
struct FieldValue<std::string> {
    static bool Read(const Json& value, std::string& member, FieldContext& context) {
        if (!value.is_string()) return context.Fail("expected a string");
        member = value.get<std::string>();
        return true;
    }
};

// Reads [x, y] or [x, y, z] into up to three floats; `count` tells how many the target keeps.
bool ReadVectorField(const Json& value, float* out, int count, FieldContext& context);

template <>
struct FieldValue<Vector2> {
    static bool Read(const Json& value, Vector2& member, FieldContext& context) {
        float parts[3] = {0.0f, 0.0f, 0.0f};
        if (!ReadVectorField(value, parts, 2, context)) return false;
        member = {parts[0], parts[1]};
        return true;
    }
};

template <>
struct FieldValue<Vector3> {
    static bool Read(const Json& value, Vector3& member, FieldContext& context) {
        float parts[3] = {0.0f, 0.0f, 0.0f};
        if (!ReadVectorField(value, parts, 3, context)) return false;
        member = {parts[0], parts[1], parts[2]};
        return true;
    }
};

template <>
struct FieldValue<Template> {
    static bool Read(const Json& value, Template& member, FieldContext& context) {
        if (value.is_null()) {
            member = Template();
            return true;
        }
        if (!value.is_string()) return context.Fail("expected a template name");
        Template found = context.FindTemplate(value.get<std::string>());
        if (!found) return false;
        member = found;
        return true;
    }
};

template <typename T>
struct FieldValue<Handle<T>> {
    static bool Read(const Json& value, Handle<T>& member, FieldContext& context) {
        if (value.is_null()) {
            member.Reset();
            return true;
        }
        if (!value.is_string()) return context.Fail("expected the id of an object");
        GameObject* object = context.FindObject(value.get<std::string>());
        if (object == nullptr) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            member = object;
        } else {
            T* component = object->GetComponent<T>();
            if (component == nullptr) {
                return context.Fail("object \"" + object->Name() + "\" has no component of the needed type");
            }
            member = component;
        }
        return true;
    }
};

template <typename E>
struct FieldValue<std::vector<E>> {
    static bool Read(const Json& value, std::vector<E>& member, FieldContext& context) {
        if (!value.is_array()) return context.Fail("expected an array");
        std::vector<E> read(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string index(1, '[');
            index += std::to_string(i);
            index += ']';
            FieldContext::Part part(context, index);
            if (!FieldValue<E>::Read(value[i], read[i], context)) return false;
        }
        member = std::move(read);
        return true;
    }
};

}  // namespace engine
