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
    BroadPhase& grid = Grid(true);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    grid.OverlappingPairs(pairs);
    std::vector<Contact> now;
    now.reserve(pairs.size());
    for (auto [i, j] : pairs) {
        const BroadPhase::Entry* first = &grid.At(i);
        const BroadPhase::Entry* second = &grid.At(j);
        if (first->sequence > second->sequence) std::swap(first, second);
        if (Related(first->collider->GetGameObject(), second->collider->GetGameObject())) continue;
        std::uint64_t key = (static_cast<std::uint64_t>(first->sequence) << 32) | second->sequence;
        now.push_back({key, first->collider, second->collider});
    }
    auto byKey = [](const Contact& x, const Contact& y) { return x.key < y.key; };
    std::sort(now.begin(), now.end(), byKey);

    std::vector<Contact> exits;
    std::set_difference(_touching.begin(), _touching.end(), now.begin(), now.end(), std::back_inserter(exits), byKey);
    std::vector<std::pair<Contact, Report>> reports;
    reports.reserve(now.size());
    for (const Contact& contact : now) {
        bool before = std::binary_search(_touching.begin(), _touching.end(), contact, byKey);
        reports.push_back({contact, before ? Report::Stay : Report::Enter});
    }
    _touching = std::move(now);

    for (const Contact& contact : exits) Send(contact, Report::Exit);
    for (const auto& [contact, report] : reports) Send(contact, report);
}

void PhysicsWorld::Send(const Contact& contact, Report report) {
    auto tell = [&contact, report](BoxCollider& self, BoxCollider& other) {
        for (Component* component : self.GetGameObject().GetComponents<Component>()) {
            if (!Present(*contact.a) || !Present(*contact.b)) return;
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
