#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/kernel/Vector2.h"

namespace engine {

class BoxCollider;

// A uniform grid over the world's colliders, kept from frame to frame, so that a query looks only at
// the cells it passes and the pair search only at boxes that share a cell. A box that moves or
// changes leaves its cells for a list every query and the pair search check; when that list (or
// the count of boxes gone) grows past an eighth of the grid, the grid is laid out again. Boxes too
// large for the grid sit in a list every query checks. It is also the world's list of colliders:
// a collider's slot is its place here.
class BroadPhase {
public:
    // Starts with room for a busy stage, so that colliders joining and moving in play allocate nothing.
    BroadPhase();

    struct Entry {
        BoxCollider* collider;  // null: gone, until the grid is laid out again
        float minX, minY, maxX, maxY;
        float frontZ;  // the near face along z, for ordering point queries
        std::uint32_t sequence;
        bool trigger;
        bool large;    // laid out in the list every query checks, not in the cells
        bool loose;    // moved or changed since the layout: in _moved, its cells out of date
        bool dirty;    // to be measured again
        bool nowhere;  // at no real place: never met
    };

    void Add(BoxCollider& collider);
    void Remove(BoxCollider& collider);
    // Its size, offset or trigger flag changed.
    void Changed(BoxCollider& collider);
    std::size_t Count() const { return _live; }
    bool HasChanged() const { return _dirty > 0; }
    template <typename Visit>
    void ForEachCollider(Visit&& visit) const {
        for (const Entry& entry : _entries) {
            if (entry.collider != nullptr) visit(*entry.collider);
        }
    }

    // Measures again the boxes that changed and those whose placement was written after `revision`.
    void Update(std::uint64_t revision);
    const Entry& At(std::uint32_t index) const { return _entries[index]; }

    // Every entry whose cells the ray from origin along the unit direction passes within maxDistance
    // (which may be infinite), each once; unsorted.
    void AlongRay(Vector2 origin, Vector2 direction, float maxDistance, std::vector<std::uint32_t>& out);
    // Every entry whose cells hold the point, each once.
    void AtPoint(Vector2 point, std::vector<std::uint32_t>& out);
    // Every pair of entries, at least one a trigger, whose boxes overlap with some area (touching
    // edges do not count); each pair once, lower index first, in no particular order.
    void OverlappingPairs(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out);

private:
    struct CellItem {
        std::uint64_t key;
        std::uint32_t index;
    };
    static std::uint64_t Key(std::int64_t cx, std::int64_t cy);
    static void Measure(Entry& entry);
    // Laid out in the cells (or the large list) and still where it was then.
    static bool Gridded(const Entry& entry) { return entry.collider != nullptr && !entry.loose && !entry.nowhere; }
    void Layout();
    std::int64_t CellOf(float coordinate) const;
    bool CellSpan(const Entry& entry, std::int64_t& x0, std::int64_t& x1, std::int64_t& y0, std::int64_t& y1) const;
    void NextStamp();
    void Collect(std::uint64_t key, std::vector<std::uint32_t>& out);
    void CollectLarge(std::vector<std::uint32_t>& out);
    void Take(std::uint32_t index, std::vector<std::uint32_t>& out);
    void PairsOfLoose(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out);

    std::vector<Entry> _entries;
    std::vector<CellItem> _cells;  // sorted by key
    std::vector<std::uint32_t> _large;
    std::vector<std::uint32_t> _moved;  // the loose entries
    std::vector<std::uint32_t> _stamps;
    std::uint32_t _stamp = 0;
    std::size_t _live = 0;
    std::size_t _gone = 0;
    std::size_t _dirty = 0;
    float _cellSize = 1.0f;
    float _minX = 0.0f, _minY = 0.0f, _maxX = 0.0f, _maxY = 0.0f;  // of the gridded entries
};

}  // namespace engine
