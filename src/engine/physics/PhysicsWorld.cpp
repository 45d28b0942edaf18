/*
 * Casts rays and tests points against the world's colliders in two stages: the grid gives
 * candidates by cell, then exact box tests, the layer mask and pending destruction thin them out.
 * Queries go through Grid(), which brings moved or changed boxes up to date before the search. The
 * candidate and scratch lists are members reused from query to query, so their contents last only
 * until the next one. Colliders join and leave through Add and Remove, which also keep their back
 * pointer and the touching list in step.
 */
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
        // A ray parallel to this axis never crosses its two sides, so it either lies between them
        // all the way or misses. Dividing here could give 0/0 on an edge.
        if (d[axis] == 0.0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return miss;
            continue;
        }
        // Distances to the two sides, swapped when the ray runs backwards: from x = 5 along -1, a
        // box from 2 to 4 gives 3 and 1, so it enters at 1 and leaves at 3.
        double a = (lo[axis] - o[axis]) / d[axis];
        double b = (hi[axis] - o[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        near = std::max(near, a);
        far = std::min(far, b);
    }
    // The ray is inside the box only while it is within both axes' spans, from the latest entry to
    // the earliest exit. A negative exit puts the box behind the start; equal values, a grazed
    // corner, still count as a hit.
    if (near > far || far < 0.0 || near > maxDistance) return miss;
    return near;
}

// On a layer asked for, and not on its way out (marked for destruction).
bool Wanted(const BoxCollider& collider, std::uint32_t layerMask) {
    // LayerBit gives 0 for a layer outside 0 to 31, so such a collider is not found even with
    // AllLayers.
    return (PhysicsWorld::LayerBit(collider.Layer()) & layerMask) != 0 && !collider.IsDestroyPending();
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) {
    // Room for a busy stage's contacts and casts, so that neither allocates in play.
    constexpr std::size_t ReservedContacts = 256;
    constexpr std::size_t ReservedCandidates = 1024;
    constexpr std::size_t ReservedHitBuffers = 4;
    constexpr std::size_t ReservedHits = 64;
    _candidates.reserve(ReservedCandidates);
    _holding.reserve(ReservedContacts);
    for (auto* contacts : {&_touching, &_now, &_exits}) contacts->reserve(ReservedContacts);
    _pairs.reserve(ReservedContacts);
    _reports.reserve(ReservedContacts);
    _hitBuffers.reserve(2 * ReservedHitBuffers);
    for (std::size_t i = 0; i < ReservedHitBuffers; ++i) {
        _hitBuffers.push_back(std::make_unique<HitBuffer>());
        _hitBuffers.back()->hits.reserve(ReservedHits);
    }
    // The callback holds this object's address, so the world must stay where it was built.
    engine.SetSeam(FrameSeam::Contacts, [this] { RunContactPass(); });
}

PhysicsWorld::~PhysicsWorld() {
    _grid.ForEachCollider([](BoxCollider& collider) { collider._world = nullptr; });
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) {
    if (PhysicsWorld* world = engine.Systems().Find<PhysicsWorld>()) return *world;
    return engine.Systems().Add(std::make_unique<PhysicsWorld>(engine));
}

void PhysicsWorld::Add(BoxCollider& collider) {
    // Zero means not numbered yet. A collider that leaves and rejoins keeps its first number,
    // which keeps ties and contact keys stable.
    if (collider._sequence == 0) collider._sequence = _nextSequence++;
    collider._world = this;
    _grid.Add(collider);
}

void PhysicsWorld::Remove(BoxCollider& collider) {
    // Erasing from the touching list below keeps the remaining contacts in key order, which the
    // contact pass relies on for its set difference and binary search.
    _grid.Remove(collider);
    collider._world = nullptr;
    // Gone from the world: its overlaps end without an exit.
    std::erase_if(_touching, [&collider](const Contact& c) { return c.a == &collider || c.b == &collider; });
}

// Only the boxes that moved or changed since the last look are measured again.
BroadPhase& PhysicsWorld::Grid() {
    const std::uint64_t revision = Transform::Revision();
    if (revision != _gridRevision || _grid.HasChanged()) {
        // Takes the revision of the previous look, not the new one: with 10 stored and 14 current,
        // placements written after 10 are measured, then 14 is stored.
        _grid.Update(_gridRevision);
        _gridRevision = revision;
    }
    return _grid;
}

bool PhysicsWorld::Candidates(Vector2 origin, Vector2& direction, float maxDistance) {
    // The negated comparison turns away NaN as well as negative distances, while infinity passes.
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(direction.x) ||
        !std::isfinite(direction.y) || !(maxDistance >= 0.0f)) {
        return false;
    }
    double length = std::hypot(static_cast<double>(direction.x), static_cast<double>(direction.y));
    if (length == 0.0) return false;
    // Written back to the caller so that distances along the ray are in world units: (3, 4) has
    // length 5 and becomes (0.6, 0.8).
    direction = {static_cast<float>(direction.x / length), static_cast<float>(direction.y / length)};
    _candidates.clear();
    Grid().AlongRay(origin, direction, maxDistance, _candidates);
    return true;
}

void PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float maxDistance, std::vector<RaycastHit>& hits,
                              std::uint32_t layerMask) {
    // Cleared before the ray is checked, so a ray that can hit nothing leaves an empty list, not
    // the previous hits.
    hits.clear();
    Vector2 unit = direction;
    if (!Candidates(origin, unit, maxDistance)) return;
    for (std::uint32_t index : _candidates) {
        const BroadPhase::Entry& box = _grid.At(index);
        if (!Wanted(*box.collider, layerMask)) continue;
        double entry = EntryDistance(box, origin, unit, maxDistance);
        if (entry == -std::numeric_limits<double>::infinity()) continue;
        // A start inside the box gives a negative entry, such as -1.5, which is reported as
        // distance 0 with the hit point at the origin.
        float distance = static_cast<float>(std::max(entry, 0.0));
        hits.push_back({box.collider, origin + unit * distance, distance});
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
        return x.distance != y.distance ? x.distance < y.distance : x.collider->_sequence < y.collider->_sequence;
    });
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float maxDistance,
                                                 std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, hits, layerMask);
    return hits;
}

RaycastHitList PhysicsWorld::Raycasts(Vector2 origin, Vector2 direction, float maxDistance, std::uint32_t layerMask) {
    // Takes the first buffer not on loan, so a cast made while an earlier list is still held gets
    // its own buffer and leaves those hits alone.
    std::size_t slot = 0;
    while (slot < _hitBuffers.size() && _hitBuffers[slot]->lent) ++slot;
    // Buffers are held by pointer, so growing this vector does not move one that is already lent.
    if (slot == _hitBuffers.size()) _hitBuffers.push_back(std::make_unique<HitBuffer>());
    HitBuffer& buffer = *_hitBuffers[slot];
    buffer.lent = true;
    RaycastAll(origin, direction, maxDistance, buffer.hits, layerMask);
    return RaycastHitList(*this, slot, buffer.hits);
}

void PhysicsWorld::ReturnHitBuffer(std::size_t slot) {
    if (slot < _hitBuffers.size()) _hitBuffers[slot]->lent = false;
}

bool PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t layerMask) {
    Vector2 unit = direction;
    if (!Candidates(origin, unit, maxDistance)) return false;
    const BroadPhase::Entry* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (std::uint32_t index : _candidates) {
        const BroadPhase::Entry& box = _grid.At(index);
        if (!Wanted(*box.collider, layerMask)) continue;
        double entry = EntryDistance(box, origin, unit, maxDistance);
        if (entry == -std::numeric_limits<double>::infinity()) continue;
        float distance = static_cast<float>(std::max(entry, 0.0));
        // Same float distance and tie rule as the sort in RaycastAll, so both agree on the first
        // hit.
        if (nearest == nullptr || distance < nearestDistance ||
            (distance == nearestDistance && box.sequence < nearest->sequence)) {
            nearest = &box;
            nearestDistance = distance;
        }
    }
    // On a miss the caller's hit is left as it was.
    if (nearest == nullptr) return false;
    hit = {nearest->collider, origin + unit * nearestDistance, nearestDistance};
    return true;
}

std::vector<BoxCollider*> PhysicsWorld::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    BroadPhase& grid = Grid();
    _candidates.clear();
    grid.AtPoint(point, _candidates);
    _holding.clear();
    for (std::uint32_t index : _candidates) {
        const BroadPhase::Entry& box = grid.At(index);
        if (!Wanted(*box.collider, layerMask)) continue;
        // Sharing a cell does not mean holding the point, so the bounds are tested here. Edges
        // count as inside, unlike in the pair search.
        if (point.x >= box.minX && point.x <= box.maxX && point.y >= box.minY && point.y <= box.maxY) {
            // Points into the grid's own entries, so it is good only until the grid next changes;
            // the colliders are copied out before returning.
            _holding.push_back(&box);
        }
    }
    std::sort(_holding.begin(), _holding.end(), [](const auto* x, const auto* y) {
        return x->frontZ != y->frontZ ? x->frontZ < y->frontZ : x->sequence < y->sequence;
    });
    std::vector<BoxCollider*> colliders;
    colliders.reserve(_holding.size());
    for (const auto* box : _holding) colliders.push_back(box->collider);
    return colliders;
}

}  // namespace engine
