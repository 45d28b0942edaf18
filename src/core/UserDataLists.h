#pragma once

// The list and number helpers that the parts of UserDataManager share.
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "core/Held.h"
#include "core/UserDataManager.h"

namespace UserDataLists {

inline int ClampToInt(long long value) {
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The first record whose key holds the value; const lists give const records. Keys compare in
// cipher space, so the scan deciphers nothing.
template <typename List, typename Key>
auto FindByKey(List& list, Key key, const HeldInt& value) -> decltype(&list.front()) {
    for (auto& record : list) {
        if ((record.*key).SameValue(value)) return &record;
    }
    return nullptr;
}
template <typename List, typename Key>
auto FindByKey(List& list, Key key, int value) -> decltype(&list.front()) {
    return FindByKey(list, key, HeldInt(value));
}

template <typename Record>
Record LookUp(const std::vector<Record>& list, HeldInt Record::*key, int value) {
    const Record* found = FindByKey(list, key, value);
    return found ? *found : Record{};
}

// Replaces the first record with the same key in place, or appends.
template <typename Record>
void WriteByKey(std::vector<Record>& list, HeldInt Record::*key, const Record& record) {
    if (Record* found = FindByKey(list, key, record.*key)) {
        *found = record;
    } else {
        list.push_back(record);
    }
}

inline bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

template <typename T>
UserDataManager::SharedList<T> NewList() {
    return std::make_shared<std::vector<T>>();
}

template <typename T>
UserDataManager::SharedList<T> ListOrEmpty(const UserDataManager::SharedList<T>& list) {
    return list ? list : NewList<T>();
}

}  // namespace UserDataLists
