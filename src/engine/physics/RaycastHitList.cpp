/*
 * Lends a ray cast's hits to the caller and gives the buffer back to the world once: a move nulls
 * the source's world pointer, and a null world pointer means there is nothing to return.
 */
#include "engine/physics/RaycastHitList.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

RaycastHitList::~RaycastHitList() {
    Release();
}

RaycastHitList::RaycastHitList(RaycastHitList&& other) noexcept
    : _world(std::exchange(other._world, nullptr)), _slot(other._slot), _hits(std::exchange(other._hits, nullptr)) {}

RaycastHitList& RaycastHitList::operator=(RaycastHitList&& other) noexcept {
    if (this != &other) {
        Release();
        _world = std::exchange(other._world, nullptr);
        _slot = other._slot;
        _hits = std::exchange(other._hits, nullptr);
    }
    return *this;
}

const std::vector<RaycastHit>& RaycastHitList::Hits() const {
    // Default-made and moved-from lists share this empty vector, so iterating them is valid.
    static const std::vector<RaycastHit> none;
    return _hits != nullptr ? *_hits : none;
}

void RaycastHitList::Release() {
    if (_world != nullptr) _world->ReturnHitBuffer(_slot);
    _world = nullptr;
    _hits = nullptr;
}

}  // namespace engine
