/*
 * Builds a map record from plain values in one call, converting each into its held field.
 */
#include "balance/MapDataStruct.h"

// Nothing is checked: a createMode outside 1 to 3 is stored as given.
MapDataStruct MapDataStruct::SetMapData(int indexNumber, int createMode, std::string_view stageSet,
                                        std::string_view stageBackground, int stageParallaxIndexNumber) {
    MapDataStruct map;
    map.IndexNumber = indexNumber;
    map.CreateMode = createMode;
    map.StageSet = stageSet;
    map.StageBackground = stageBackground;
    map.StageParallaxIndexNumber = stageParallaxIndexNumber;
    return map;
}
