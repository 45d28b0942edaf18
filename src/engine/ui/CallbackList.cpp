#include "engine/ui/CallbackList.h"

#include <algorithm>
#include <utility>

namespace engine {

void CallbackList::Add(const void* owner, std::string_view name, Call call, bool oneShot) {
    for (Entry& entry : _entries) {
        if (entry.owner == owner && entry.name == name) {
            if (entry.call.use_count() == 1) {
                *entry.call = std::move(call);
            } else {
                entry.call = std::make_shared<Call>(std::move(call));  // a run still holds the old one
            }
            entry.oneShot = oneShot;
            return;
        }
    }
    _entries.push_back({owner, std::string(name), std::make_shared<Call>(std::move(call)), oneShot});
}

void CallbackList::Set(const void* owner, std::string_view name, Call call, bool oneShot) {
    // Keeps an entry of the same owner and name, so that setting it again reuses it.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.owner != owner || entry.name != name; });
    Add(owner, name, std::move(call), oneShot);
}

void CallbackList::Remove(const void* owner, std::string_view name) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
}

bool CallbackList::Contains(const void* owner, std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
}

void CallbackList::Run() {
    // A callback may add, remove or clear, or run this list again; the outer run keeps its own.
    std::vector<std::shared_ptr<Call>> nested;
    std::vector<std::shared_ptr<Call>>& running = _inRun ? nested : _running;
    const bool outer = !_inRun;
    running.clear();
    for (const Entry& entry : _entries) running.push_back(entry.call);
    std::erase_if(_entries, [](const Entry& entry) { return entry.oneShot; });
    _inRun = true;
    for (const auto& call : running) {
        if (*call) (*call)();
    }
    if (outer) {
        _inRun = false;
        running.clear();
    }
}

}  // namespace engine
