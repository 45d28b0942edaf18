#include "engine/ui/CallbackList.h"

#include <algorithm>
#include <utility>

namespace engine {

void CallbackList::Add(const void* owner, std::string name, Call call, bool oneShot) {
    for (Entry& entry : _entries) {
        if (entry.owner == owner && entry.name == name) {
            entry.call = std::move(call);
            entry.oneShot = oneShot;
            return;
        }
    }
    _entries.push_back({owner, std::move(name), std::move(call), oneShot});
}

void CallbackList::Set(const void* owner, std::string name, Call call, bool oneShot) {
    _entries.clear();
    Add(owner, std::move(name), std::move(call), oneShot);
}

void CallbackList::Remove(const void* owner, std::string_view name) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
}

bool CallbackList::Contains(const void* owner, std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
}

void CallbackList::Run() {
    std::vector<Entry> running = _entries;  // a callback may add, remove or clear
    for (const Entry& entry : running) {
        if (entry.oneShot) Remove(entry.owner, entry.name);
    }
    for (const Entry& entry : running) {
        if (entry.call) entry.call();
    }
}

}  // namespace engine
