#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/kernel/Vector2.h"

namespace engine {

class BoxCollider;

// A uniform grid over the colliders' world boxes, rebuilt when anything has moved, so that a query
// looks only at the cells it passes. Boxes too large for the grid sit in a list every query checks.
class BroadPhase {
public:
    struct Entry {
        BoxCollider* collider;
        float minX, minY, maxX, maxY;
        float frontZ;  // the near face along z, for ordering point queries
        std::uint32_t sequence;
        bool trigger;
    };

    void Build(const std::vector<BoxCollider*>& colliders);
    // Takes in the boxes whose placement was written after `revision` without building the grid
    // again: they go to the list every query checks. False when too many have moved (or one has
    // gone to no real place), and the grid must be built again.
    bool Refresh(std::uint64_t revision);
    // No box has moved since the grid was built: the pair search may trust the cells.
    bool Settled() const { return _moved.empty(); }
    const Entry& At(std::uint32_t index) const { return _entries[index]; }

    // Every entry whose cells the ray from origin along the unit direction passes within maxDistance
    // (which may be infinite), each once; unsorted.
    void AlongRay(Vector2 origin, Vector2 direction, float maxDistance, std::vector<std::uint32_t>& out);
    // Every entry whose cells hold the point, each once.
    void AtPoint(Vector2 point, std::vector<std::uint32_t>& out);
    // Every pair of entries, at least one a trigger, whose boxes overlap with some area (touching
    // edges do not count); each pair once, lower index first. Only on a settled grid.
    void OverlappingPairs(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) const;

private:
    struct CellItem {
        std::uint64_t key;
        std::uint32_t index;
    };
    static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
    static Entry MakeEntry(BoxCollider& collider);
    std::int64_t CellOf(float coordinate) const;
    void Collect(std::uint64_t key, std::vector<std::uint32_t>& out);
    void CollectLarge(std::vector<std::uint32_t>& out);
    void Take(std::uint32_t index, std::vector<std::uint32_t>& out);

    std::vector<Entry> _entries;
    std::vector<CellItem> _cells;  // sorted by key
    std::vector<std::uint32_t> _large;
    std::vector<std::uint32_t> _moved;  // moved since the build: their cells are out of date
    std::vector<bool> _isMoved;
    std::vector<std::uint32_t> _stamps;
    std::uint32_t _stamp = 0;
    float _cellSize = 1.0f;
    float _minX = 0.0f, _minY = 0.0f, _maxX = 0.0f, _maxY = 0.0f;  // of the gridded entries
};

}  // namespace engine
