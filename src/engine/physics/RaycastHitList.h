#pragma once

#include <cstddef>
#include <vector>

#include "engine/physics/RaycastHit.h"

namespace engine {

class PhysicsWorld;

// The hits of one ray cast, in a buffer the world lends for as long as the list lives, so that a
// cast made every frame allocates nothing (PhysicsWorld::Raycasts). A cast made while another list
// is alive gets a buffer of its own.
//
//     for (const engine::RaycastHit& hit : world.Raycasts(origin, {0.0f, -1.0f}, 0.5f)) ...
class RaycastHitList {
public:
    RaycastHitList() = default;
    ~RaycastHitList();
    RaycastHitList(RaycastHitList&& other) noexcept;
    RaycastHitList& operator=(RaycastHitList&& other) noexcept;
    RaycastHitList(const RaycastHitList&) = delete;
    RaycastHitList& operator=(const RaycastHitList&) = delete;

    std::vector<RaycastHit>::const_iterator begin() const { return Hits().begin(); }
    std::vector<RaycastHit>::const_iterator end() const { return Hits().end(); }
    std::size_t size() const { return Hits().size(); }
    bool empty() const { return Hits().empty(); }
    const RaycastHit& operator[](std::size_t index) const { return Hits()[index]; }

private:
    friend class PhysicsWorld;
    RaycastHitList(PhysicsWorld& world, std::size_t slot, const std::vector<RaycastHit>& hits)
        : _world(&world), _slot(slot), _hits(&hits) {}
    const std::vector<RaycastHit>& Hits() const;
    void Release();

    PhysicsWorld* _world = nullptr;
    std::size_t _slot = 0;
    const std::vector<RaycastHit>* _hits = nullptr;
};

}  // namespace engine
