#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/kernel/Engine.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

// Where the ray enters the box, from its start; negative infinity when it misses, 0 or less when
// the start is inside.
double EntryDistance(const BroadPhase::Entry& box, Vector2 origin, Vector2 direction, double maxDistance) {
    const double miss = -std::numeric_limits<double>::infinity();
    double near = -std::numeric_limits<double>::infinity();
    double far = std::numeric_limits<double>::infinity();
    const double o[2] = {origin.x, origin.y};
    const double d[2] = {direction.x, direction.y};
    const double lo[2] = {box.minX, box.minY};
    const double hi[2] = {box.maxX, box.maxY};
    for (int axis = 0; axis < 2; ++axis) {
        if (d[axis] == 0.0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return miss;
            continue;
        }
        double a = (lo[axis] - o[axis]) / d[axis];
        double b = (hi[axis] - o[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        near = std::max(near, a);
        far = std::min(far, b);
    }
    if (near > far || far < 0.0 || near > maxDistance) return miss;
    return near;
}

// On a layer asked for, and not on its way out (marked for destruction).
bool Wanted(const BoxCollider& collider, std::uint32_t layerMask) {
    return (PhysicsWorld::LayerBit(collider.Layer()) & layerMask) != 0 && !collider.IsDestroyPending();
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) {
    engine.SetSeam(FrameSeam::Contacts, [this] { RunContactPass(); });
}

PhysicsWorld::~PhysicsWorld() {
    for (BoxCollider* collider : _colliders) collider->_world = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (PhysicsWorld* world = engine.Systems().Find<PhysicsWorld>()) return *world;
    return engine.Systems().Add(std::make_unique<PhysicsWorld>(engine));
}

void PhysicsWorld::Add(BoxCollider& collider) {
    if (collider._sequence == 0) collider._sequence = _nextSequence++;
    collider._world = this;
    collider._slot = _colliders.size();
    _colliders.push_back(&collider);
    Changed();
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    std::size_t slot = collider._slot;
    _colliders[slot] = _colliders.back();
    _colliders[slot]->_slot = slot;
    _colliders.pop_back();
    collider._world = nullptr;
    // Gone from the world: its overlaps end without an exit.
    std::erase_if(_touching, [&collider](const Contact& c) { return c.a == &collider || c.b == &collider; });
    Changed();
}

BroadPhase& PhysicsWorld::Grid(bool settled) {
    std::uint64_t revision = Transform::Revision();
    bool fresh = _gridVersion == _version;
    // A few boxes moved between two casts: look at them apart rather than building the grid again.
    if (fresh && _gridRevision != revision && !settled && _grid.Refresh(_gridRevision)) {
        _gridRevision = revision;
    }
    if (!fresh || _gridRevision != revision || (settled && !_grid.Settled())) {
        _grid.Build(_colliders);
        _gridVersion = _version;
        _gridRevision = revision;
    }
    return _grid;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float maxDistance,
                                                 std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(direction.x) ||
        !std::isfinite(direction.y) || !(maxDistance >= 0.0f)) {
        return hits;
    }
    double length = std::hypot(static_cast<double>(direction.x), static_cast<double>(direction.y));
    if (length == 0.0) return hits;
    Vector2 unit{static_cast<float>(direction.x / length), static_cast<float>(direction.y / length)};

    BroadPhase& grid = Grid();
    _candidates.clear();
    grid.AlongRay(origin, unit, maxDistance, _candidates);
    std::vector<std::pair<std::uint32_t, RaycastHit>> found;  // sequence, hit
    for (std::uint32_t index : _candidates) {
        const BroadPhase::Entry& box = grid.At(index);
        if (!Wanted(*box.collider, layerMask)) continue;
        double entry = EntryDistance(box, origin, unit, maxDistance);
        if (entry == -std::numeric_limits<double>::infinity()) continue;
        float distance = static_cast<float>(std::max(entry, 0.0));
        found.push_back({box.sequence, {box.collider, origin + unit * distance, distance}});
    }
    std::sort(found.begin(), found.end(), [](const auto& x, const auto& y) {
        return x.second.distance != y.second.distance ? x.second.distance < y.second.distance : x.first < y.first;
    });
    hits.reserve(found.size());
    for (auto& [sequence, hit] : found) hits.push_back(hit);
    return hits;
}

bool PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<BoxCollider*> PhysicsWorld::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    BroadPhase& grid = Grid();
    _candidates.clear();
    grid.AtPoint(point, _candidates);
    std::vector<const BroadPhase::Entry*> holding;
    for (std::uint32_t index : _candidates) {
        const BroadPhase::Entry& box = grid.At(index);
        if (!Wanted(*box.collider, layerMask)) continue;
        if (point.x >= box.minX && point.x <= box.maxX && point.y >= box.minY && point.y <= box.maxY) {
            holding.push_back(&box);
        }
    }
    std::sort(holding.begin(), holding.end(), [](const auto* x, const auto* y) {
        return x->frontZ != y->frontZ ? x->frontZ < y->frontZ : x->sequence < y->sequence;
    });
    std::vector<BoxCollider*> colliders;
    colliders.reserve(holding.size());
    for (const auto* box : holding) colliders.push_back(box->collider);
    return colliders;
}

}  // namespace engine
