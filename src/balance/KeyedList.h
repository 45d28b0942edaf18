#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "core/Held.h"

// One list of balance records keyed by one or more held integers of the record. It keeps one
// record per key in the order keys were first written, and it is the only way the store touches
// its records. There is no index: a look-up enciphers the wanted key once and compares it with the
// stored keys in cipher space, so nothing stored is deciphered on the way.
//
// The records live in a shared vector so that a snapshot of the store can hold the very same list.
// A keyed list either keeps its own vector or works on a list field of a record that someone else
// holds (the store's content record), which it then reads and writes in place.
template <typename Record, HeldInt Record::*... KeyFields>
class KeyedList {
    static_assert(sizeof...(KeyFields) > 0, "a keyed list needs at least one key field");

public:
    using Items = std::vector<Record>;
    using Key = std::array<int, sizeof...(KeyFields)>;

    KeyedList() : _items(&_own) { EnsureList(); }
    // Works on `items`, which must outlive this list; an absent list becomes an empty one.
    explicit KeyedList(std::shared_ptr<Items>& items) : _items(&items) { EnsureList(); }
    // A copy would still work on the original's list.
    KeyedList(const KeyedList&) = delete;
    KeyedList& operator=(const KeyedList&) = delete;

    static Key KeyOf(const Record& record) { return Key{(record.*KeyFields).Get()...}; }

    // Replaces the first record with an equal key where it stands, else appends.
    void Write(Record record) {
        const WantedKey key{(record.*KeyFields)...};
        for (Record& stored : **_items) {
            if (Matches(stored, key)) {
                stored = std::move(record);
                return;
            }
        }
        (*_items)->push_back(std::move(record));
    }

    // The first record with the key, or nullptr.
    const Record* FindFirst(const Key& key) const {
        const WantedKey wanted = Encipher(key);
        for (const Record& stored : **_items) {
            if (Matches(stored, wanted)) return &stored;
        }
        return nullptr;
    }

    // A copy of the first record with the key, or the all-zero record.
    Record Get(const Key& key) const {
        const Record* found = FindFirst(key);
        return found ? *found : Record{};
    }

    // Type-and-level look-up: every record with the key is visited, and the first level record of
    // the wanted level in each one replaces what an earlier one gave. Writers keep keys unique, so
    // this only differs from a first-match look-up on lists adopted whole.
    template <typename LevelRecord>
    LevelRecord GetLevelFromEvery(std::shared_ptr<std::vector<LevelRecord>> Record::*levels, const Key& key,
                                  int level) const {
        LevelRecord result{};
        const WantedKey wanted = Encipher(key);
        const HeldInt wantedLevel = level;
        for (const Record& stored : **_items) {
            if (!Matches(stored, wanted)) continue;
            if (const LevelRecord* found = FirstLevel((stored.*levels).get(), wantedLevel)) result = *found;
        }
        return result;
    }

    // Level look-up through the first record with the key only.
    template <typename LevelRecord>
    LevelRecord GetLevelFromFirst(std::shared_ptr<std::vector<LevelRecord>> Record::*levels, const Key& key,
                                  int level) const {
        const Record* stored = FindFirst(key);
        if (stored == nullptr) return LevelRecord{};
        const LevelRecord* found = FirstLevel((stored->*levels).get(), HeldInt(level));
        return found ? *found : LevelRecord{};
    }

    std::size_t Size() const { return (*_items)->size(); }
    const Record& At(std::size_t index) const { return (*_items)->at(index); }
    void Clear() { (*_items)->clear(); }

    // The stored list itself, shared with whoever takes it.
    const std::shared_ptr<Items>& Shared() const { return *_items; }
    // Takes a whole list as it is, repeated keys included.
    void Adopt(std::shared_ptr<Items> items) {
        *_items = std::move(items);
        EnsureList();
    }
    // A missing list becomes an empty one of the store's own, since every look-up expects a list
    // to scan.
    void EnsureList() {
        if (*_items == nullptr) *_items = std::make_shared<Items>();
    }

private:
    using WantedKey = std::array<HeldInt, sizeof...(KeyFields)>;

    static WantedKey Encipher(const Key& key) {
        WantedKey wanted;
        for (std::size_t i = 0; i < key.size(); ++i) wanted[i] = key[i];
        return wanted;
    }

    static bool Matches(const Record& stored, const WantedKey& wanted) {
        std::size_t i = 0;
        return ((stored.*KeyFields).SameValue(wanted[i++]) && ...);
    }

    template <typename LevelRecord>
    static const LevelRecord* FirstLevel(const std::vector<LevelRecord>* levels, const HeldInt& level) {
        if (levels == nullptr) return nullptr;
        for (const LevelRecord& candidate : *levels) {
            if (candidate.Level.SameValue(level)) return &candidate;
        }
        return nullptr;
    }

    std::shared_ptr<Items> _own;
    std::shared_ptr<Items>* _items;
};
