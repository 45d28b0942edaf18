// The contact pass of PhysicsWorld.
#include <algorithm>
#include <iterator>

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool Related(const GameObject& a, const GameObject& b) {
    return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a);
}

// Still in the world and not on its way out: handlers earlier in the pass may have changed that.
bool Present(const BoxCollider& collider) {
    return collider.InWorld() && !collider.IsDestroyPending();
}

}  // namespace

void PhysicsWorld::RunContactPass() {
    BroadPhase& grid = Grid();
    _pairs.clear();
    grid.OverlappingPairs(_pairs);
    _now.clear();
    for (auto [i, j] : _pairs) {
        const BroadPhase::Entry* first = &grid.At(i);
        const BroadPhase::Entry* second = &grid.At(j);
        if (first->sequence > second->sequence) std::swap(first, second);
        if (Related(first->collider->GetGameObject(), second->collider->GetGameObject())) continue;
        std::uint64_t key = (static_cast<std::uint64_t>(first->sequence) << 32) | second->sequence;
        _now.push_back({key, first->collider, second->collider});
    }
    auto byKey = [](const Contact& x, const Contact& y) { return x.key < y.key; };
    std::sort(_now.begin(), _now.end(), byKey);

    _exits.clear();
    std::set_difference(_touching.begin(), _touching.end(), _now.begin(), _now.end(), std::back_inserter(_exits),
                        byKey);
    _reports.clear();
    for (const Contact& contact : _now) {
        bool before = std::binary_search(_touching.begin(), _touching.end(), contact, byKey);
        _reports.push_back({contact, before ? Report::Stay : Report::Enter});
    }
    std::swap(_touching, _now);

    // Handlers may cast rays, which leave these alone, and switch colliders off, which only edits
    // _touching: the lists walked here stay as they are.
    for (const Contact& contact : _exits) Send(contact, Report::Exit);
    for (const auto& [contact, report] : _reports) Send(contact, report);
}

// To each component the object had when the report began, in order; one added meanwhile sits behind
// them, and nothing is taken out of the list before the end of the frame.
void PhysicsWorld::Send(const Contact& contact, Report report) {
    auto tell = [&contact, report](BoxCollider& self, BoxCollider& other) {
        const GameObject& object = self.GetGameObject();
        const std::size_t count = object.ComponentCount();
        for (std::size_t i = 0; i < count; ++i) {
            if (!Present(*contact.a) || !Present(*contact.b)) return;
            Component* component = object.ComponentAt(i);
            switch (report) {
                case Report::Enter:
                    component->SendTriggerEnter(other);
                    break;
                case Report::Stay:
                    component->SendTriggerStay(other);
                    break;
                case Report::Exit:
                    component->SendTriggerExit(other);
                    break;
            }
        }
    };
    tell(*contact.a, *contact.b);
    tell(*contact.b, *contact.a);
}

}  // namespace engine
