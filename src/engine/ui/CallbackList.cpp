#include "engine/ui/CallbackList.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t ReservedEntries = 2;
constexpr std::size_t ReservedNameLength = 48;

}  // namespace

CallbackList::CallbackList() {
    _entries.reserve(ReservedEntries);
    _running.reserve(ReservedEntries);
    _spare.reserve(ReservedEntries);
    Entry& spare = _spare.emplace_back();
    spare.name.reserve(ReservedNameLength);
    spare.call = std::make_shared<Call>();
}

// Moves the entries that leave to the spares, keeping the order of the rest.
template <typename Leaves>
void CallbackList::TakeOff(Leaves&& leaves) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (leaves(_entries[i])) {
            Entry& gone = _spare.emplace_back(std::move(_entries[i]));
            if (gone.call.use_count() == 1) {
                *gone.call = nullptr;  // lets go of what the callback holds
            } else {
                gone.call.reset();  // a run still holds it
            }
        } else {
            if (kept != i) _entries[kept] = std::move(_entries[i]);
            ++kept;
        }
    }
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(kept), _entries.end());
}

void CallbackList::Clear() {
    TakeOff([](const Entry&) { return true; });
}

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
    Entry made;
    if (!_spare.empty()) {
        made = std::move(_spare.back());
        _spare.pop_back();
    }
    made.owner = owner;
    made.name.assign(name);
    if (made.call != nullptr && made.call.use_count() == 1) {
        *made.call = std::move(call);
    } else {
        made.call = std::make_shared<Call>(std::move(call));
    }
    made.oneShot = oneShot;
    _entries.push_back(std::move(made));
}

void CallbackList::Set(const void* owner, std::string_view name, Call call, bool oneShot) {
    // Keeps an entry of the same owner and name, so that setting it again reuses it.
    TakeOff([&](const Entry& entry) { return entry.owner != owner || entry.name != name; });
    Add(owner, name, std::move(call), oneShot);
}

void CallbackList::Remove(const void* owner, std::string_view name) {
    TakeOff([&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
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
    TakeOff([](const Entry& entry) { return entry.oneShot; });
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
