#pragma once

// The callbacks of an interface event (a tween's end, a button's click, a toggle's change), run in
// the order added. Each has an owner and a name; adding one of the same owner and name again
// replaces it, so a panel that sets its callback on every appearance still gets one call.
//
//     tween->onFinished.Add(this, "MainWidgetTweenScaleDone", [this] { MainWidgetTweenScaleDone(); });

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CallbackList {
public:
    using Call = std::function<void()>;

    // A one-shot callback is taken off the list once it has run.
    void Add(const void* owner, std::string_view name, Call call, bool oneShot = false);
    // Clears the list, then adds.
    void Set(const void* owner, std::string_view name, Call call, bool oneShot = false);
    void Remove(const void* owner, std::string_view name);
    void Clear() { _entries.clear(); }
    bool Contains(const void* owner, std::string_view name) const;
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    // Runs what is on the list now; callbacks may change the list, which affects the next run.
    void Run();

private:
    // Calls are shared with a run in progress, so that the run can hold what it started with
    // without copying, and a callback set again on every appearance reuses its entry.
    struct Entry {
        const void* owner;
        std::string name;
        std::shared_ptr<Call> call;
        bool oneShot;
    };
    std::vector<Entry> _entries;
    std::vector<std::shared_ptr<Call>> _running;  // kept between runs for its capacity
    bool _inRun = false;
};

}  // namespace engine
