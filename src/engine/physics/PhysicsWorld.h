#pragma once

// The engine's physics world: the enabled box colliders on active objects, the queries over them
// and one contact pass per frame (the engine's Contacts seam).
//
//     engine::PhysicsWorld& world = engine::PhysicsWorld::Of(engine);
//     for (const engine::RaycastHit& hit : world.Raycasts(origin, {0.0f, -1.0f}, 0.5f)) {
//         if (hit.collider->CompareTag("GROUND")) ...
//     }
//     std::vector<engine::BoxCollider*> under = world.OverlapPoint(point);
//
// Ray casts return every collider the ray crosses (triggers too), nearest first, ties in the order
// the colliders first joined the world; one that holds the ray's start comes at distance 0. They
// read live placements: a collider moved just before a cast is found where it now is. A point
// query returns the colliders holding the point, nearest the viewer (smallest z) first. A collider
// marked for destruction counts as gone at once, for queries and contacts alike.
//
// Contacts, for each pair of overlapping colliders of which at least one is a trigger and neither
// sits above the other in the object tree: OnTriggerEnter on the first overlapping pass (also when
// the overlap begins by a collider switched on, moved or activated), OnTriggerStay on every later
// one, OnTriggerExit on the first pass apart. A collider switched off or destroyed while overlapping
// sends no exit. Each report goes to the components on both colliders' own objects; exits first,
// then enters and stays. Handlers may switch things off and destroy: what has gone is skipped.

#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/kernel/SystemSet.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastHitList.h"

namespace engine {

class BoxCollider;
class Engine;

class PhysicsWorld final : public EngineSystem {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr std::uint32_t LayerBit(int layer) { return (layer >= 0 && layer < 32) ? (1u << layer) : 0u; }

    // Installs the contact pass on the engine's Contacts seam.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's world, added to its systems the first time it is asked for.
    static PhysicsWorld& Of(Engine& engine);

    // Every collider crossed by the ray from origin along direction (need not be unit) within
    // maxDistance (infinite allowed); nothing for a zero or non-finite direction or a negative
    // distance. Only z-less geometry: z of the arguments is ignored.
    std::vector<RaycastHit> RaycastAll(Vector2 origin, Vector2 direction, float maxDistance,
                                       std::uint32_t layerMask = AllLayers);
    // The same from 3D points (a braced list means the 2D form).
    template <std::same_as<Vector3> V>
    std::vector<RaycastHit> RaycastAll(V origin, V direction, float maxDistance, std::uint32_t layerMask = AllLayers) {
        return RaycastAll(origin.XY(), direction.XY(), maxDistance, layerMask);
    }
    // The same hits in a buffer the world keeps (RaycastHitList.h): no allocation once warm. Keep
    // the list no longer than the world.
    RaycastHitList Raycasts(Vector2 origin, Vector2 direction, float maxDistance, std::uint32_t layerMask = AllLayers);
    // The same hits written over `hits`, whose room is kept.
    void RaycastAll(Vector2 origin, Vector2 direction, float maxDistance, std::vector<RaycastHit>& hits,
                    std::uint32_t layerMask = AllLayers);
    // The nearest hit, when there is one (the first RaycastAll would give), without allocating.
    bool Raycast(Vector2 origin, Vector2 direction, float maxDistance, RaycastHit& hit,
                 std::uint32_t layerMask = AllLayers);
    std::vector<BoxCollider*> OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers);

    // The engine runs this once a frame; tests may call it between frames.
    void RunContactPass();

    std::size_t ColliderCount() const { return _grid.Count(); }

private:
    friend class BoxCollider;
    friend class RaycastHitList;

    // Two colliders in the world, the one that joined first as `a`.
    struct Contact {
        std::uint64_t key;  // both sequences, for sorting
        BoxCollider* a;
        BoxCollider* b;
    };
    enum class Report { Enter, Stay, Exit };
    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    void Changed(BoxCollider& collider) { _grid.Changed(collider); }
    // The grid over the colliders as they are now.
    BroadPhase& Grid();
    void Send(const Contact& contact, Report report);
    // The ray made unit, with the candidates of the grid it passes in _candidates; false for a ray
    // that can hit nothing.
    bool Candidates(Vector2 origin, Vector2& direction, float maxDistance);
    void ReturnHitBuffer(std::size_t slot);

    std::uint32_t _nextSequence = 1;
    BroadPhase _grid;  // also the list of the colliders in the world
    std::uint64_t _gridRevision = 0;
    std::vector<std::uint32_t> _candidates;
    std::vector<Contact> _touching;  // overlapping at the last pass, sorted by key
    // Kept from pass to pass and cast to cast, so that neither allocates once warm.
    struct HitBuffer {
        std::vector<RaycastHit> hits;
        bool lent = false;
    };
    std::vector<std::unique_ptr<HitBuffer>> _hitBuffers;
    std::vector<const BroadPhase::Entry*> _holding;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _pairs;
    std::vector<Contact> _now;
    std::vector<Contact> _exits;
    std::vector<std::pair<Contact, Report>> _reports;
};

}  // namespace engine
