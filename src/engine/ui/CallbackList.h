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

    CallbackList();

    // A one-shot callback is taken off the list once it has run.
    void Add(const void* owner, std::string_view name, Call call, bool oneShot = false);
    // Clears the list, then adds.
    void Set(const void* owner, std::string_view name, Call call, bool oneShot = false);
    void Remove(const void* owner, std::string_view name);
    void Clear();
    bool Contains(const void* owner, std::string_view name) const;
    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    // Runs what is on the list now; callbacks may change the list, which affects the next run.
    void Run();

private:
    // Calls are shared with a run in progress, so that the run can hold what it started with
    // without copying. Entries taken off are kept, with their room, for the next added: a list
    // starts with one, so that setting a callback in play allocates nothing.
    struct Entry {
        const void* owner = nullptr;
        std::string name;
        std::shared_ptr<Call> call;
        bool oneShot = false;
    };
    template <typename Leaves>
    void TakeOff(Leaves&& leaves);

    std::vector<Entry> _entries;
    std::vector<Entry> _spare;
    std::vector<std::shared_ptr<Call>> _running;  // kept between runs for its capacity
    bool _inRun = false;
};

}  // namespace engine
