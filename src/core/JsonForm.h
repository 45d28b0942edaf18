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
// added by specialising JsonKind<T> with static Write(JsonWriter&, const T&) and Read(JsonReader&, T&),
// where Read consumes exactly one value.

#include <array>
#include <bitset>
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
    bool (*Read)(JsonReader&, Owner&, const JsonField&) = nullptr;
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
        field.Read = [](JsonReader& in, Owner& record, const JsonField<Owner>& f) {
            return JsonKind<Value>::Read(in, record.*reinterpret_cast<Value Owner::*>(f.Member));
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
        field.Read = [](JsonReader& in, Owner& record, const JsonField<Owner>& f) {
            Value value{};
            if (!JsonKind<Value>::Read(in, value)) return false;
            Setter set;
            std::memcpy(&set, f.Methods + sizeof(Getter), sizeof(Setter));
            (record.*set)(std::move(value));
            return true;
        };
        return field;
    }

    template <typename Owner, typename... Rest>
    static std::array<JsonField<Owner>, 1 + sizeof...(Rest)> Fields(JsonField<Owner> first, Rest... rest) {
        // A conjunction, not a fold: records of hundreds of fields stay within the compilers' nesting limits.
        static_assert(std::conjunction_v<std::is_same<Rest, JsonField<Owner>>...>,
                      "every field must belong to the same record");
        return {first, rest...};
    }

    template <JsonRecordType Record>
    static std::string Write(const Record& record) {
        // Room for what the last record of this type took, so a save grows its buffer once at most.
        static size_t lastSize = 256;
        JsonWriter w;
        w.Reserve(lastSize + lastSize / 8);
        WriteRecord(w, record);
        std::string text = w.Take();
        lastSize = text.size();
        return text;
    }

    // A fresh record from the text, or no value when the text is not JSON, not an object, or holds a
    // value of the wrong kind for one of the record's fields (nested ones included).
    template <JsonRecordType Record>
    static std::optional<Record> Read(std::string_view text) {
        std::optional<Record> record;
        const bool ok = JsonReader::Parse(
            text,
            [](void* context, JsonReader& in) {
                // Each attempt starts from a fresh record.
                return ReadRecord(in, static_cast<std::optional<Record>*>(context)->emplace());
            },
            &record);
        if (!ok) record.reset();
        return record;
    }

    template <JsonRecordType Record>
    static void WriteRecord(JsonWriter& w, const Record& record) {
        w.BeginObject();
        const auto& fields = Layout<Record>::Fields();
        const auto& keys = Layout<Record>::WrittenKeys();
        for (size_t i = 0; i < fields.size(); ++i) {
            w.WrittenKey(keys[i]);
            fields[i].Write(w, record, fields[i]);
        }
        w.EndObject();
    }

    template <JsonRecordType Record>
    static bool ReadRecord(JsonReader& in, Record& record) {
        return in.Exact() ? Layout<Record>::ReadExact(in, record) : Layout<Record>::ReadInOrder(in, record);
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

        static constexpr size_t Count = std::tuple_size_v<List>;

        // Each key as written, made once.
        static const std::array<std::string, Count>& WrittenKeys() {
            static const auto keys = [] {
                std::array<std::string, Count> written;
                for (size_t i = 0; i < Count; ++i) written[i] = JsonWriter::WrittenKeyOf(Fields()[i].Name);
                return written;
            }();
            return keys;
        }
        static constexpr size_t Unknown = Count;

        // Members applied as they come; an unknown key is skipped with its value, whatever it holds.
        static bool ReadInOrder(JsonReader& in, Record& record) {
            if (!in.BeginObject()) return false;
            std::bitset<Count> seen;
            size_t expected = 0;
            bool first = true;
            std::string_view key;
            while (in.NextMember(key, first)) {
                const size_t index = Find(key, expected);
                if (index == Unknown) {
                    if (!in.Skip()) return false;
                    continue;
                }
                if (seen.test(index)) {
                    in.NoteRepeatedKey();
                    return false;
                }
                seen.set(index);
                expected = index + 1;
                const JsonField<Record>& field = Fields()[index];
                if (!field.Read(in, record, field)) return false;
            }
            return !in.Failed();
        }

        // The last value of each key, as a document keeps it: where each stands first, then those.
        static bool ReadExact(JsonReader& in, Record& record) {
            if (!in.BeginObject()) return false;
            std::array<const char*, Count> last{};
            bool first = true;
            std::string_view key;
            while (in.NextMember(key, first)) {
                const size_t index = Find(key, 0);
                if (index != Unknown) last[index] = in.Position();
                if (!in.Skip()) return false;
            }
            if (in.Failed()) return false;
            const char* const end = in.Position();
            for (size_t i = 0; i < Count; ++i) {
                if (last[i] == nullptr) continue;
                in.Seek(last[i]);
                if (!Fields()[i].Read(in, record, Fields()[i])) return false;
            }
            in.Seek(end);
            return true;
        }

    private:
        // Records are written in field order, so the field after the last one read is tried first.
        static size_t Find(std::string_view key, size_t expected) {
            if (expected < Count && Fields()[expected].Name == key) return expected;
            const auto& index = Index();
            const auto found = index.find(key);
            return found == index.end() ? Unknown : found->second;
        }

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
    static bool Read(JsonReader& in, int& v) { return in.ReadInt(v); }
};

template <>
struct JsonKind<float> {
    static void Write(JsonWriter& w, float v) { w.Float(v); }
    static bool Read(JsonReader& in, float& v) { return in.ReadFloat(v); }
};

template <>
struct JsonKind<bool> {
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
    static bool Read(JsonReader& in, bool& v) { return in.ReadBool(v); }
};

template <>
struct JsonKind<std::string> {
    static void Write(JsonWriter& w, const std::string& v) { w.Text(v); }
    static bool Read(JsonReader& in, std::string& v) {
        bool isNull = false;
        if (!in.ReadText(v, isNull)) return false;
        if (isNull) v.clear();
        return true;
    }
};

// Held numbers and flags are written as the plain values they read as; reading sets them.
template <typename T>
struct JsonHeldKind {
    static void Write(JsonWriter& w, const Held<T>& v) { JsonKind<T>::Write(w, v.Get()); }
    static bool Read(JsonReader& in, Held<T>& v) {
        T plain{};
        if (!JsonKind<T>::Read(in, plain)) return false;
        v = plain;
        return true;
    }
};

// A held integer's text is its decimal form, so it is written as deciphered, without a parse. Any
// other text (only ever seen under a key other than the one it was set with) goes through the
// getter, as every text once did.
template <>
struct JsonKind<HeldInt> : JsonHeldKind<int> {
    static void Write(JsonWriter& w, const HeldInt& v) {
        char text[HeldInt::TextCapacity];
        const std::string_view digits(text, v.DecipherText(text));
        if (IsOwnDecimal(digits)) {
            w.IntText(digits);
        } else {
            w.Int(v.Get());
        }
    }

private:
    // Up to nine digits, no leading zero, no "-0": surely the text FromInt gives for some int.
    static bool IsOwnDecimal(std::string_view text) {
        const size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
        const size_t digits = text.size() - sign;
        if (digits == 0 || digits > 9 || (text[sign] == '0' && (digits > 1 || sign == 1))) return false;
        for (size_t i = sign; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return true;
    }
};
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
    static bool Read(JsonReader& in, Held<std::string>& v) {
        std::string text;
        bool isNull = false;
        if (!in.ReadText(text, isNull)) return false;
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
    static bool Read(JsonReader& in, std::optional<T>& v) {
        if (in.TryNull()) {
            v.reset();
            return true;
        }
        if (in.Failed()) return false;
        T value{};
        if (!JsonKind<T>::Read(in, value)) return false;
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
    static bool Read(JsonReader& in, std::shared_ptr<std::vector<T>>& v) {
        if (in.TryNull()) {
            v.reset();
            return true;
        }
        if (!in.BeginArray()) return false;
        auto list = std::make_shared<std::vector<T>>();
        bool first = true;
        while (in.NextElement(first)) {
            T element{};
            if (!JsonKind<T>::Read(in, element)) return false;
            list->push_back(std::move(element));
        }
        if (in.Failed()) return false;
        v = std::move(list);
        return true;
    }
};

template <JsonRecordType Record>
struct JsonKind<Record> {
    static void Write(JsonWriter& w, const Record& v) { JsonForm::WriteRecord(w, v); }
    static bool Read(JsonReader& in, Record& v) { return JsonForm::ReadRecord(in, v); }
};
