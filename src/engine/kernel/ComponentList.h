#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Components kept in the order of a number each is given (the order they joined, or woke), for a
// frame pass that runs them while they may join and leave: one that joins behind the component
// being run is reached in the same pass, one that joins before it is not, and one that leaves is
// not run again. Leaving marks a hole that is swept out after the pass, so a pass costs what its
// members cost, whatever joins and leaves.
class ComponentList {
public:
    // Starts with room for a busy stage's members, so that joining in play allocates nothing.
    ComponentList();

    // Adds the component under `order` (unique per component); no-op when already in.
    void Insert(std::uint64_t order, Component* component);
    // Takes out the component under `order`; no-op when it is not in.
    void Remove(std::uint64_t order);
    bool Contains(std::uint64_t order) const;
    bool Empty() const { return _members == 0; }
    std::size_t Size() const { return _members; }

    // Calls run(component) for each member in order whose number is below `limit`, including those
    // that join behind the one being run.
    template <typename Run>
    void Walk(Run&& run, std::uint64_t limit = UINT64_MAX);

private:
    struct Item {
        std::uint64_t order;
        Component* component;  // null: a hole
    };

    std::size_t Find(std::uint64_t order) const;
    void Sweep();

    std::vector<Item> _items;  // sorted by order
    std::size_t _members = 0;
    std::ptrdiff_t _cursor = -1;  // the item being run during a walk
    bool _walking = false;
};

template <typename Run>
void ComponentList::Walk(Run&& run, std::uint64_t limit) {
    const bool outer = !_walking;
    _walking = true;
    for (_cursor = 0; _cursor < static_cast<std::ptrdiff_t>(_items.size()); ++_cursor) {
        const Item item = _items[static_cast<std::size_t>(_cursor)];
        if (item.order >= limit) break;
        if (item.component != nullptr) run(*item.component);
    }
    _cursor = -1;
    if (outer) {
        _walking = false;
        Sweep();
    }
}

}  // namespace engine
