#pragma once

// The game's JSON form of records: each record describes its fields once, and that description both
// writes it (declaration order, exact bytes) and reads it back (unknown keys skipped, missing keys left
// empty, the wrong kind of value fails the whole read).
//
// Usage, one line per field; the key is the property's name exactly, and the member is one of the
// record's own (not inherited):
//
//     struct GameItem {
//         HeldInt ItemType;
//         HeldInt ItemCount;
//
//         static auto JsonFields() {
//             return JsonForm::Fields(JsonForm::Field("ItemType", &GameItem::ItemType),
//                                     JsonForm::Field("ItemCount", &GameItem::ItemCount));
//         }
//     };
//
//     std::string text = JsonForm::Write(item);                       // {"ItemType":2,"ItemCount":10}
//     std::optional<GameItem> back = JsonForm::Read<GameItem>(text);  // no value on any failure
//
// Kinds of field and how they appear in JSON:
//     int, HeldInt                  integer; reading takes only an integral number within 32 bits
//     float, HeldFloat              number, "0.0"-style text (3 -> 3.0, 1E-05); NaN/infinity written 0.0
//     bool, HeldBool                true / false
//     std::string                   string; null reads as the empty text
//     HeldString                    string, or null when unset (the empty text is unset)
//     std::optional<T>              null when absent, else T (e.g. a nullable plain text)
//     a record                      nested object (any type with JsonFields())
//     std::shared_ptr<std::vector<T>>  list: null when the pointer is null, [] when empty; elements of
//                                   any kind above. Lists are shared between copies of a record.
//
// A value kept behind a getter and a setter is a property field:
//     JsonForm::Property("OsType", &MsgHeader::OsType, &MsgHeader::SetOsType)
// where the getter returns the value (or a reference to it) and the setter takes it. Another kind is
// added by specialising JsonKind<T> with static Write(JsonWriter&, const T&) and Read(value, T&).

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Held.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"

template <typename T>
struct JsonKind;

template <typename T>
concept JsonRecordType = requires {
    T::JsonFields();
};

// One field of a record: its key and the two directions, with the member (or the getter and setter)
// held in erased form so that every field of a record has the same type. Made by JsonForm::Field and
// JsonForm::Property only, which cast the pointers back to their own types.
template <typename Owner>
struct JsonField {
    using ErasedMember = char Owner::*;

    std::string_view Name;
    ErasedMember Member = nullptr;
    // A property's getter and setter pointers, copied in as bytes.
    alignas(void*) unsigned char Methods[4 * sizeof(void*)] = {};
    void (*Write)(JsonWriter&, const Owner&, const JsonField&) = nullptr;
    bool (*Read)(const JsonReader::Value&, Owner&, const JsonField&) = nullptr;
};

class JsonForm {
public:
    // A data member of the record itself (not of a base).
    template <typename Owner, typename Value>
    static JsonField<Owner> Field(std::string_view name, Value Owner::*member) {
        JsonField<Owner> field;
        field.Name = name;
        field.Member = reinterpret_cast<typename JsonField<Owner>::ErasedMember>(member);
        field.Write = [](JsonWriter& w, const Owner& record, const JsonField<Owner>& f) {
            JsonKind<Value>::Write(w, record.*reinterpret_cast<Value Owner::*>(f.Member));
        };
        field.Read = [](const JsonReader::Value& v, Owner& record, const JsonField<Owner>& f) {
            return JsonKind<Value>::Read(v, record.*reinterpret_cast<Value Owner::*>(f.Member));
        };
        return field;
    }

    // A value behind a getter (returning it or a reference to it) and a setter taking it.
    template <typename Owner, typename Result, typename Argument>
    static JsonField<Owner> Property(std::string_view name, Result (Owner::*getter)() const,
                                     void (Owner::*setter)(Argument)) {
        using Getter = Result (Owner::*)() const;
        using Setter = void (Owner::*)(Argument);
        using Value = std::remove_cvref_t<Result>;
        static_assert(sizeof(Getter) + sizeof(Setter) <= sizeof(JsonField<Owner>::Methods));
        JsonField<Owner> field;
        field.Name = name;
        std::memcpy(field.Methods, &getter, sizeof(Getter));
        std::memcpy(field.Methods + sizeof(Getter), &setter, sizeof(Setter));
        field.Write = [](JsonWriter& w, const Owner& record, const JsonField<Owner>& f) {
            Getter get;
            std::memcpy(&get, f.Methods, sizeof(Getter));
            JsonKind<Value>::Write(w, (record.*get)());
        };
        field.Read = [](const JsonReader::Value& v, Owner& record, const JsonField<Owner>& f) {
            Value value{};
            if (!JsonKind<Value>::Read(v, value)) return false;
            Setter set;
            std::memcpy(&set, f.Methods + sizeof(Getter), sizeof(Setter));
            (record.*set)(std::move(value));
            return true;
        };
        return field;
    }

    template <typename Owner, typename... Rest>
    static std::array<JsonField<Owner>, 1 + sizeof...(Rest)> Fields(JsonField<Owner> first, Rest... rest) {
        // Not a fold: records with hundreds of fields would pass clang's expression nesting limit.
        static_assert(std::is_same_v<std::tuple<Rest...>, std::tuple<std::conditional_t<true, JsonField<Owner>, Rest>...>>,
                      "every field must belong to the same record");
        return {first, rest...};
    }

    template <JsonRecordType Record>
    static std::string Write(const Record& record) {
        JsonWriter w;
        w.Reserve(256);
        WriteRecord(w, record);
        return w.Take();
    }

    // A fresh record from the text, or no value when the text is not JSON, not an object, or holds a
    // value of the wrong kind for one of the record's fields (nested ones included).
    template <JsonRecordType Record>
    static std::optional<Record> Read(std::string_view text) {
        std::optional<Record> record(std::in_place);
        const bool ok = JsonReader::Parse(
            text,
            [](void* context, const JsonReader::Value& root) {
                return ReadRecord(root, *static_cast<Record*>(context));
            },
            &*record);
        if (!ok) record.reset();
        return record;
    }

    template <JsonRecordType Record>
    static void WriteRecord(JsonWriter& w, const Record& record) {
        w.BeginObject();
        for (const auto& field : Layout<Record>::Fields()) {
            w.Key(field.Name);
            field.Write(w, record, field);
        }
        w.EndObject();
    }

    template <JsonRecordType Record>
    static bool ReadRecord(const JsonReader::Value& object, Record& record) {
        if (!JsonReader::IsObject(object)) return false;
        return JsonReader::ForEachMember(
            object,
            [](void* context, std::string_view key, const JsonReader::Value& value) {
                return Layout<Record>::ReadMember(key, value, *static_cast<Record*>(context));
            },
            &record);
    }

private:
    // The field description of a record type, made once, with a key index for reading.
    template <JsonRecordType Record>
    class Layout {
    public:
        using List = decltype(Record::JsonFields());
        static_assert(std::is_same_v<typename List::value_type, JsonField<Record>>,
                      "JsonFields() must list members of the record itself");

        static const List& Fields() {
            static const List list = Record::JsonFields();
            return list;
        }

        // An unknown key is skipped with its value, whatever it holds.
        static bool ReadMember(std::string_view key, const JsonReader::Value& value, Record& record) {
            const auto& index = Index();
            const auto found = index.find(key);
            if (found == index.end()) return true;
            const JsonField<Record>& field = Fields()[found->second];
            return field.Read(value, record, field);
        }

    private:
        static const std::unordered_map<std::string_view, size_t>& Index() {
            static const auto index = [] {
                std::unordered_map<std::string_view, size_t> map;
                const List& list = Fields();
                for (size_t i = 0; i < list.size(); ++i) map.emplace(list[i].Name, i);
                return map;
            }();
            return index;
        }
    };
};

// ---- kinds ----

template <>
struct JsonKind<int> {
    static void Write(JsonWriter& w, int v) { w.Int(v); }
    static bool Read(const JsonReader::Value& j, int& v) { return JsonReader::ReadInt(j, v); }
};

template <>
struct JsonKind<float> {
    static void Write(JsonWriter& w, float v) { w.Float(v); }
    static bool Read(const JsonReader::Value& j, float& v) { return JsonReader::ReadFloat(j, v); }
};

template <>
struct JsonKind<bool> {
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
    static bool Read(const JsonReader::Value& j, bool& v) { return JsonReader::ReadBool(j, v); }
};

template <>
struct JsonKind<std::string> {
    static void Write(JsonWriter& w, const std::string& v) { w.Text(v); }
    static bool Read(const JsonReader::Value& j, std::string& v) {
        bool isNull = false;
        if (!JsonReader::ReadText(j, v, isNull)) return false;
        if (isNull) v.clear();
        return true;
    }
};

// Held numbers and flags are written as the plain values they read as; reading sets them.
template <typename T>
struct JsonHeldKind {
    static void Write(JsonWriter& w, const Held<T>& v) { JsonKind<T>::Write(w, v.Get()); }
    static bool Read(const JsonReader::Value& j, Held<T>& v) {
        T plain{};
        if (!JsonKind<T>::Read(j, plain)) return false;
        v = plain;
        return true;
    }
};

template <>
struct JsonKind<HeldInt> : JsonHeldKind<int> {};
template <>
struct JsonKind<HeldFloat> : JsonHeldKind<float> {};
template <>
struct JsonKind<HeldBool> : JsonHeldKind<bool> {};

template <>
struct JsonKind<Held<std::string>> {
    static void Write(JsonWriter& w, const Held<std::string>& v) {
        if (v.IsSet()) {
            w.Text(v.Get());
        } else {
            w.Null();
        }
    }
    static bool Read(const JsonReader::Value& j, Held<std::string>& v) {
        std::string text;
        bool isNull = false;
        if (!JsonReader::ReadText(j, text, isNull)) return false;
        if (!isNull) v = text;
        return true;
    }
};

template <typename T>
struct JsonKind<std::optional<T>> {
    static void Write(JsonWriter& w, const std::optional<T>& v) {
        if (v) {
            JsonKind<T>::Write(w, *v);
        } else {
            w.Null();
        }
    }
    static bool Read(const JsonReader::Value& j, std::optional<T>& v) {
        if (JsonReader::IsNull(j)) {
            v.reset();
            return true;
        }
        T value{};
        if (!JsonKind<T>::Read(j, value)) return false;
        v = std::move(value);
        return true;
    }
};

template <typename T>
struct JsonKind<std::shared_ptr<std::vector<T>>> {
    static void Write(JsonWriter& w, const std::shared_ptr<std::vector<T>>& v) {
        if (!v) {
            w.Null();
            return;
        }
        w.BeginArray();
        for (const auto& element : *v) JsonKind<T>::Write(w, element);
        w.EndArray();
    }
    static bool Read(const JsonReader::Value& j, std::shared_ptr<std::vector<T>>& v) {
        if (JsonReader::IsNull(j)) {
            v.reset();
            return true;
        }
        if (!JsonReader::IsArray(j)) return false;
        auto list = std::make_shared<std::vector<T>>();
        const size_t size = JsonReader::Size(j);
        list->reserve(size);
        for (size_t i = 0; i < size; ++i) {
            T element{};
            if (!JsonKind<T>::Read(JsonReader::At(j, i), element)) return false;
            list->push_back(std::move(element));
        }
        v = std::move(list);
        return true;
    }
};

template <JsonRecordType Record>
struct JsonKind<Record> {
    static void Write(JsonWriter& w, const Record& v) { JsonForm::WriteRecord(w, v); }
    static bool Read(const JsonReader::Value& j, Record& v) { return JsonForm::ReadRecord(j, v); }
};
