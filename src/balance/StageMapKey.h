#pragma once

#include <optional>

// Numbers that tie a stage's maps and entrances together. Map numbers are unique within a stage
// only: the main map carries the stage level, the others a kind's base plus a count from 1.
class StageMapKey {
public:
    enum class MapKind { None, Main, Cave, InnerRoom, Drop, UndergroundMini, InnerMini };

    // StageMapType of an entrance: which of a stage's two map lists holds the map.
    static constexpr int UndergroundMapType = 0;
    static constexpr int InnerMapType = 1;

    static MapKind KindOfMap(int indexNumber);
    // Base + count for the kinds other than Main; the stage level for Main; nullopt for a count
    // outside 1..9999 or for None.
    static std::optional<int> MapIndexNumber(MapKind kind, int count);
    // UndergroundMapType or InnerMapType; nullopt for main maps and numbers of no kind.
    static std::optional<int> StageMapTypeOf(int indexNumber);

    // Passage 1 or 2 into a map.
    static std::optional<int> EntranceID(int mapIndexNumber, int passage);
    static int MapIndexOfEntrance(int entranceID) { return entranceID / 10; }
    static int PassageOfEntrance(int entranceID) { return entranceID % 10; }
};
