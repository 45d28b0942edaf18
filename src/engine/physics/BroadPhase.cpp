/*
 * Sorts collider boxes into a uniform grid over x and y, so that queries and the contact pass look
 * at few of them. Add, Remove and Changed mostly note work; Update measures what changed, and
 * Layout rebuilds the grid once enough boxes have moved or gone. The grid is one vector of cell
 * keys and entry indexes sorted by key. Boxes too large for it and boxes moved since the last
 * Layout sit in lists that queries check in full. Results are indexes into _entries, which hold
 * until the next Layout.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/kernel/Transform.h"
#include "engine/physics/BoxCollider.h"

namespace engine {
namespace {

// A box spanning more cells than this goes to the list every query checks.
constexpr std::int64_t MaxCellsPerEntry = 64;
// These limits keep the cell size above 0 even when the boxes have no size, since CellOf divides
// by it.
constexpr float MinCellSize = 1e-3f;
constexpr float MaxCellSize = 1e6f;

bool Finite(const BroadPhase::Entry& e) {
    return std::isfinite(e.minX) && std::isfinite(e.minY) && std::isfinite(e.maxX) && std::isfinite(e.maxY);
}

// The comparisons are strict, so boxes that merely share an edge, such as x 0 to 1 and x 1 to 2,
// do not overlap.
bool Overlap(const BroadPhase::Entry& a, const BroadPhase::Entry& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

}  // namespace

// Going through 32 unsigned bits keeps the sign of a negative cy out of the upper half: cx 1 and
// cy -1 give 0x00000001FFFFFFFF. Negative cells sort after positive ones, which does no harm
// because lookups need just one consistent order.
std::uint64_t BroadPhase::Key(std::int64_t cx, std::int64_t cy) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32) | static_cast<std::uint32_t>(cy);
}

std::int64_t BroadPhase::CellOf(float coordinate) const {
    // Rounds down instead of towards zero, so with cells of 1 the coordinates -0.5 and 0.5 fall in
    // cells -1 and 0. The clamp keeps the result within the 32 bits Key stores. The coordinate
    // must not be NaN, which has no integer value.
    double cell = std::floor(static_cast<double>(coordinate) / _cellSize);
    constexpr double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int64_t>(std::clamp(cell, -limit, limit));
}

BroadPhase::BroadPhase() {
    constexpr std::size_t ReservedEntries = 1024;
    _entries.reserve(ReservedEntries);
    _moved.reserve(ReservedEntries);
    _stamps.reserve(ReservedEntries);
    _large.reserve(ReservedEntries / 8);
    _cells.reserve(4 * ReservedEntries);
}

void BroadPhase::Measure(Entry& entry) {
    Bounds b = entry.collider->WorldBounds();
    Vector3 lo = b.Min();
    Vector3 hi = b.Max();
    entry.minX = lo.x;
    entry.minY = lo.y;
    entry.maxX = hi.x;
    entry.maxY = hi.y;
    // No real depth counts as the farthest, so that point queries can still be ordered.
    entry.frontZ = std::isnan(lo.z) ? std::numeric_limits<float>::infinity() : lo.z;
    entry.trigger = entry.collider->IsTrigger();
    entry.nowhere = !Finite(entry);  // a box at no real place is never met
}

void BroadPhase::Add(BoxCollider& collider) {
    // The slot is the collider's index in _entries, by which Remove and Changed find its entry.
    collider._slot = _entries.size();
    Entry entry{&collider, 0, 0, 0, 0, 0, collider._sequence, collider.IsTrigger(), false, true, true, true};
    _entries.push_back(entry);
    // Until Update measures it the entry has no real bounds, so it waits among the moved boxes.
    _moved.push_back(static_cast<std::uint32_t>(collider._slot));
    _stamps.push_back(0);
    ++_live;
    ++_dirty;
}

void BroadPhase::Remove(BoxCollider& collider) {
    // The entry stays behind as a hole with a null collider. Erasing it here would shift the
    // indexes held in _cells, _large, _moved and the other colliders' slots.
    Entry& entry = _entries[collider._slot];
    if (entry.dirty) --_dirty;
    entry.collider = nullptr;
    entry.dirty = false;
    --_live;
    ++_gone;
}

void BroadPhase::Changed(BoxCollider& collider) {
    Entry& entry = _entries[collider._slot];
    if (!entry.dirty) ++_dirty;
    entry.dirty = true;
}

// Measures boxes whose fields changed or whose transform, or one above it, was written after
// `revision`; passing the revision of the previous update catches the moves since then.
void BroadPhase::Update(std::uint64_t revision) {
    for (std::uint32_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.collider == nullptr) continue;
        if (!entry.dirty && !entry.collider->GetTransform().ChangedSince(revision)) continue;
        Measure(entry);
        entry.dirty = false;
        // A box that is already loose is in _moved; listing it twice would pair it with itself and
        // repeat its other pairs.
        if (!entry.loose) {
            entry.loose = true;
            _moved.push_back(i);
        }
    }
    _dirty = 0;
    // With 400 live boxes the grid is rebuilt after more than 50 have moved or gone; with 128 or
    // fewer the limit is 16.
    const std::size_t limit = std::max<std::size_t>(16, _live / 8);
    if (_moved.size() > limit || _gone > limit) Layout();
}

// Every box in its cells again; the boxes gone leave the list, the others move up.
void BroadPhase::Layout() {
    // Compacting shifts the indexes, so the lists are emptied here and the slots are written again
    // below.
    std::erase_if(_entries, [](const Entry& entry) { return entry.collider == nullptr; });
    _cells.clear();
    _large.clear();
    _moved.clear();
    _gone = 0;
    double sizeSum = 0.0;
    std::size_t measured = 0;
    for (std::uint32_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        entry.collider->_slot = i;
        if (entry.loose || entry.dirty) Measure(entry);
        entry.loose = entry.dirty = entry.large = false;
        if (entry.nowhere) continue;
        sizeSum += std::max(entry.maxX - entry.minX, entry.maxY - entry.minY);
        ++measured;
    }
    _stamps.assign(_entries.size(), 0);
    _stamp = 0;
    float mean = measured == 0 ? 1.0f : static_cast<float>(sizeSum / static_cast<double>(measured));
    // Cells are twice the mean longer side: a mean of 1.5 gives cells of 3, and a box of that size
    // touches at most two cells along each axis.
    _cellSize = std::clamp(2.0f * mean, MinCellSize, MaxCellSize);

    bool any = false;
    for (std::uint32_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (e.nowhere) continue;
        std::int64_t x0, x1, y0, y1;
        if (!CellSpan(e, x0, x1, y0, y1)) {
            e.large = true;
            _large.push_back(i);
            continue;
        }
        for (std::int64_t x = x0; x <= x1; ++x) {
            for (std::int64_t y = y0; y <= y1; ++y) _cells.push_back({Key(x, y), i});
        }
        // This rectangle covers the boxes placed in cells and is what AlongRay clips to. Large
        // boxes have left the loop by now, as rays check them without it.
        _minX = any ? std::min(_minX, e.minX) : e.minX;
        _minY = any ? std::min(_minY, e.minY) : e.minY;
        _maxX = any ? std::max(_maxX, e.maxX) : e.maxX;
        _maxY = any ? std::max(_maxY, e.maxY) : e.maxY;
        any = true;
    }
    if (!any) _minX = _minY = _maxX = _maxY = 0.0f;
    // Sorting turns each cell into one unbroken run, which the binary searches and the pair pass
    // depend on. Breaking ties by index keeps the order repeatable.
    std::sort(_cells.begin(), _cells.end(),
              [](const CellItem& a, const CellItem& b) { return a.key != b.key ? a.key < b.key : a.index < b.index; });
}

// The cells the box covers; false for a box too large for them.
bool BroadPhase::CellSpan(const Entry& e, std::int64_t& x0, std::int64_t& x1, std::int64_t& y0,
                          std::int64_t& y1) const {
    x0 = CellOf(e.minX);
    x1 = CellOf(e.maxX);
    y0 = CellOf(e.minY);
    y1 = CellOf(e.maxY);
    // Each span fits in 33 bits, their product does not: compare each side first.
    std::int64_t spanX = x1 - x0 + 1, spanY = y1 - y0 + 1;
    // A box over 8 by 8 cells still fits, while one over 65 by 1 does not.
    return spanX <= MaxCellsPerEntry && spanY <= MaxCellsPerEntry && spanX * spanY <= MaxCellsPerEntry;
}

// Raising the stamp makes all earlier marks out of date at once, without clearing the vector for
// each query.
void BroadPhase::NextStamp() {
    if (++_stamp == 0) {  // wrapped: old marks could look current
        std::fill(_stamps.begin(), _stamps.end(), 0);
        _stamp = 1;
    }
}

void BroadPhase::Take(std::uint32_t index, std::vector<std::uint32_t>& out) {
    const Entry& entry = _entries[index];
    // A box may lie in several of the cells a query visits; the stamp lets it into `out` once.
    if (entry.collider == nullptr || entry.nowhere || _stamps[index] == _stamp) return;
    _stamps[index] = _stamp;
    out.push_back(index);
}

void BroadPhase::Collect(std::uint64_t key, std::vector<std::uint32_t>& out) {
    // For a cell without items the search stops at a later key or the end, and the loop does not
    // run.
    auto at = std::lower_bound(_cells.begin(), _cells.end(), key,
                               [](const CellItem& item, std::uint64_t k) { return item.key < k; });
    for (; at != _cells.end() && at->key == key; ++at) Take(at->index, out);
}

void BroadPhase::CollectLarge(std::vector<std::uint32_t>& out) {
    // The new stamp has to come before anything is taken, as the cells collected later in the same
    // query share its marks.
    NextStamp();
    for (std::uint32_t index : _large) Take(index, out);
    for (std::uint32_t index : _moved) Take(index, out);
}

// Gives candidates, not hits, since a box in the same cell may still miss the point. A point that
// is not finite gets just the large and moved boxes.
void BroadPhase::AtPoint(Vector2 point, std::vector<std::uint32_t>& out) {
    CollectLarge(out);
    if (_cells.empty() || !std::isfinite(point.x) || !std::isfinite(point.y)) return;
    Collect(Key(CellOf(point.x), CellOf(point.y)), out);
}

void BroadPhase::AlongRay(Vector2 origin, Vector2 direction, float maxDistance, std::vector<std::uint32_t>& out) {
    CollectLarge(out);
    if (_cells.empty()) return;
    // Clip the ray to the box around the gridded entries, so an endless ray ends too.
    double t0 = 0.0;
    // t counts multiples of `direction`, so it is a distance when that vector has length 1.
    double t1 = maxDistance;
    const double o[2] = {origin.x, origin.y};
    const double d[2] = {direction.x, direction.y};
    const double lo[2] = {_minX, _minY};
    const double hi[2] = {_maxX, _maxY};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray that does not move along this axis never crosses its edges: outside them it
        // misses, inside them it sets no limit on t.
        if (d[axis] == 0.0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return;
            continue;
        }
        // With the rectangle from x 0 to 10, an origin at -5 and direction 1, the ray enters at t
        // = 5 and leaves at 15; a maxDistance of 8 leaves the part from 5 to 8.
        double a = (lo[axis] - o[axis]) / d[axis];
        double b = (hi[axis] - o[axis]) / d[axis];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    // Written as a negation so that a NaN maxDistance ends here too.
    if (!(t0 <= t1)) return;

    double sx = o[0] + d[0] * t0, sy = o[1] + d[1] * t0;
    double ex = o[0] + d[0] * t1, ey = o[1] + d[1] * t1;
    std::int64_t cx = CellOf(static_cast<float>(sx)), cy = CellOf(static_cast<float>(sy));
    std::int64_t endX = CellOf(static_cast<float>(ex)), endY = CellOf(static_cast<float>(ey));
    // Walk the cells the segment passes, one step across a cell edge at a time.
    const double inf = std::numeric_limits<double>::infinity();
    double dx = ex - sx, dy = ey - sy;
    int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    int stepY = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
    double cell = _cellSize;
    // nextX is the fraction of the segment at which it meets the next cell edge in x, and deltaX
    // the fraction between two such edges. With cells of 2, sx 1 and dx 8, the first edge comes at
    // 0.125 and the others 0.25 apart.
    double nextX = stepX == 0 ? inf : ((static_cast<double>(cx) + (stepX > 0 ? 1 : 0)) * cell - sx) / dx;
    double nextY = stepY == 0 ? inf : ((static_cast<double>(cy) + (stepY > 0 ? 1 : 0)) * cell - sy) / dy;
    double deltaX = stepX == 0 ? inf : cell / std::abs(dx);
    double deltaY = stepY == 0 ? inf : cell / std::abs(dy);
    std::int64_t steps = std::abs(endX - cx) + std::abs(endY - cy);
    // A walk over more cells than the grid holds items (far-apart boxes, a long ray) costs more than
    // looking at every box.
    if (steps >= static_cast<std::int64_t>(_cells.size())) {
        for (const CellItem& item : _cells) Take(item.index, out);
        return;
    }
    for (std::int64_t i = 0; i <= steps; ++i) {
        Collect(Key(cx, cy), out);
        if (cx == endX && cy == endY) break;
        // The nearer edge decides the step, unless that axis has already reached its end cell;
        // then the other axis moves. Rounding therefore cannot carry the walk past the end.
        if (nextX < nextY ? cx != endX : cy == endY) {
            cx += stepX;
            nextX += deltaX;
        } else {
            cy += stepY;
            nextY += deltaY;
        }
    }
}

// Gathers pairs from three sources: boxes sharing a cell, large boxes against the entries, and
// loose boxes. The lower index comes first in a pair, and at least one of the two must be a
// trigger.
void BroadPhase::OverlappingPairs(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) {
    auto add = [&out](std::uint32_t a, std::uint32_t b) { out.emplace_back(std::min(a, b), std::max(a, b)); };
    for (std::size_t begin = 0; begin < _cells.size();) {
        std::size_t end = begin + 1;
        while (end < _cells.size() && _cells[end].key == _cells[begin].key) ++end;
        // Several cells may see the same pair. With cells of 2, boxes spanning x 0 to 5 and 1 to 6
        // share columns 0, 1 and 2, and just column 0, which holds x = 1, reports them.
        std::uint64_t key = _cells[begin].key;
        for (std::size_t i = begin; i < end; ++i) {
            const Entry& a = _entries[_cells[i].index];
            if (!Gridded(a)) continue;
            for (std::size_t j = i + 1; j < end; ++j) {
                const Entry& b = _entries[_cells[j].index];
                if (!Gridded(b) || (!a.trigger && !b.trigger) || !Overlap(a, b)) continue;
                // Report a pair only in the cell holding the low corner of the overlap, so once.
                if (Key(CellOf(std::max(a.minX, b.minX)), CellOf(std::max(a.minY, b.minY))) != key) continue;
                add(_cells[i].index, _cells[j].index);
            }
        }
        begin = end;
    }
    for (std::uint32_t i : _large) {
        const Entry& a = _entries[i];
        if (!Gridded(a)) continue;
        // A large box has no items in _cells, so the whole entry list is searched for its
        // partners.
        for (std::uint32_t j = 0; j < _entries.size(); ++j) {
            const Entry& b = _entries[j];
            // Pairs of two large boxes are met from both sides: keep one.
            if (j == i || !Gridded(b) || (b.large && j < i)) continue;
            if ((!a.trigger && !b.trigger) || !Overlap(a, b)) continue;
            add(i, j);
        }
    }
    PairsOfLoose(out);
}

// The pairs of each loose box: with the loose boxes after it, the large ones, and those in its cells.
void BroadPhase::PairsOfLoose(std::vector<std::pair<std::uint32_t, std::uint32_t>>& out) {
    auto meets = [](const Entry& a, const Entry& b) { return (a.trigger || b.trigger) && Overlap(a, b); };
    auto add = [&out](std::uint32_t a, std::uint32_t b) { out.emplace_back(std::min(a, b), std::max(a, b)); };
    for (std::size_t k = 0; k < _moved.size(); ++k) {
        const std::uint32_t m = _moved[k];
        const Entry& a = _entries[m];
        if (a.collider == nullptr || a.nowhere) continue;
        // Starting after k meets two loose boxes once and keeps a box from being paired with
        // itself.
        for (std::size_t k2 = k + 1; k2 < _moved.size(); ++k2) {
            const Entry& b = _entries[_moved[k2]];
            if (b.collider != nullptr && !b.nowhere && meets(a, b)) add(m, _moved[k2]);
        }
        for (std::uint32_t j : _large) {
            if (Gridded(_entries[j]) && meets(a, _entries[j])) add(m, j);
        }
        std::int64_t x0, x1, y0, y1;
        if (!CellSpan(a, x0, x1, y0, y1)) {
            // This box covers too many cells to look up, so the entries are scanned instead; the
            // large ones were handled just above.
            for (std::uint32_t j = 0; j < _entries.size(); ++j) {
                const Entry& b = _entries[j];
                if (Gridded(b) && !b.large && meets(a, b)) add(m, j);
            }
            continue;
        }
        // Each loose box gets its own stamp: a neighbour found in several shared cells is tested
        // once for this box, yet can still be met by the next one.
        NextStamp();
        for (std::int64_t x = x0; x <= x1; ++x) {
            for (std::int64_t y = y0; y <= y1; ++y) {
                const std::uint64_t key = Key(x, y);
                auto at = std::lower_bound(_cells.begin(), _cells.end(), key,
                                           [](const CellItem& item, std::uint64_t k) { return item.key < k; });
                for (; at != _cells.end() && at->key == key; ++at) {
                    const std::uint32_t j = at->index;
                    const Entry& b = _entries[j];
                    if (!Gridded(b) || _stamps[j] == _stamp) continue;
                    _stamps[j] = _stamp;
                    if (meets(a, b)) add(m, j);
                }
            }
        }
    }
}

}  // namespace engine
