#pragma once

#include <limits>
#include <string>
#include <type_traits>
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
// context what is wrong.
//   int, enums          a whole number                 float, double   a number
//   bool                true or false                  std::string     a string
//   Vector2, Vector3    [x, y] or [x, y, z]            Template        a template name
//   Handle<GameObject>  the "id" of an object in the same file, or null
//   Handle<T>           the same; that object's component T (subclasses count)
//   std::vector<...>    an array of any of these
template <typename M, typename Enable = void>
struct FieldValue;

template <>
struct FieldValue<int> {
    static bool Read(const Json& value, int& member, FieldContext& context) {
        if (!value.is_number_integer()) return context.Fail("expected a whole number");
        auto number = value.get<long long>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            return context.Fail("number out of range");
        }
        member = static_cast<int>(number);
        return true;
    }
};

template <typename E>
struct FieldValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Json& value, E& member, FieldContext& context) {
        int number = 0;
        if (!FieldValue<int>::Read(value, number, context)) return false;
        member = static_cast<E>(number);
        return true;
    }
};

template <typename F>
struct FieldValue<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool Read(const Json& value, F& member, FieldContext& context) {
        if (!value.is_number()) return context.Fail("expected a number");
        member = value.get<F>();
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
        member.Reset();
        if (value.is_null()) return true;
        if (!value.is_string()) return context.Fail("expected the id of an object");
        Handle<T>* target = &member;
        context.Link(value.get<std::string>(), [target](GameObject& object, std::string& message) {
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = &object;
            } else {
                T* component = object.GetComponent<T>();
                if (component == nullptr) {
                    message = "object \"" + object.Name() + "\" has no component of the needed type";
                    return false;
                }
                *target = component;
            }
            return true;
        });
        return true;
    }
};

template <typename E>
struct FieldValue<std::vector<E>> {
    static bool Read(const Json& value, std::vector<E>& member, FieldContext& context) {
        if (!value.is_array()) return context.Fail("expected an array");
        // Sized first: links keep the address of their element until the file is built.
        member.clear();
        member.resize(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            std::string index(1, '[');
            index += std::to_string(i);
            index += ']';
            FieldContext::Part part(context, index);
            if (!FieldValue<E>::Read(value[i], member[i], context)) return false;
        }
        return true;
    }
};

}  // namespace engine
