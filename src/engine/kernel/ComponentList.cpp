/*
 * Keeps components in a vector sorted by order number, which may change while Walk runs over it.
 * Removing only empties an item, so positions hold still under the cursor, and Sweep erases the
 * holes when no walk is running.
 */
#include "engine/kernel/ComponentList.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t ReservedItems = 256;

}  // namespace

ComponentList::ComponentList() {
    _items.reserve(ReservedItems);
}

// Gives the first item not below order, possibly the end. With 3, 5 and 9 stored, both 4 and 5
// give index 1, so callers compare the number.
std::size_t ComponentList::Find(std::uint64_t order) const {
    auto at = std::lower_bound(_items.begin(), _items.end(), order,
                               [](const Item& item, std::uint64_t value) { return item.order < value; });
    return static_cast<std::size_t>(at - _items.begin());
}

void ComponentList::Insert(std::uint64_t order, Component* component) {
    const std::size_t at = Find(order);
    if (at < _items.size() && _items[at].order == order) {
        if (_items[at].component == nullptr) ++_members;  // back into its own hole
        _items[at].component = component;
        return;
    }
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), Item{order, component});
    ++_members;
    // The running item has moved up by one; without this step the walk would run it again.
    if (_cursor >= 0 && static_cast<std::ptrdiff_t>(at) <= _cursor) ++_cursor;
}

void ComponentList::Remove(std::uint64_t order) {
    const std::size_t at = Find(order);
    if (at >= _items.size() || _items[at].order != order || _items[at].component == nullptr) return;
    _items[at].component = nullptr;
    --_members;
    // With 10 members the sweep waits for 37 items, so its cost is spread over many removals.
    if (!_walking && _items.size() > 2 * _members + 16) Sweep();
}

bool ComponentList::Contains(std::uint64_t order) const {
    const std::size_t at = Find(order);
    return at < _items.size() && _items[at].order == order && _items[at].component != nullptr;
}

void ComponentList::Sweep() {
    if (_items.size() == _members) return;
    std::erase_if(_items, [](const Item& item) { return item.component == nullptr; });
}

}  // namespace engine
