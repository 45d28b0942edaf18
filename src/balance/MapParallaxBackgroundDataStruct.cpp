/*
 * Puts a number on a list of parallax layers, making a set that maps can pick.
 */
#include "balance/MapParallaxBackgroundDataStruct.h"

#include <utility>

MapParallaxBackgroundDataStruct MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(
    int indexNumber, std::shared_ptr<LayerList> parallaxBackgroundDataList) {
    MapParallaxBackgroundDataStruct set;
    set.IndexNumber = indexNumber;
    // Moves only the pointer, so a caller that kept its own still shares these layers.
    set.ParallaxBackgroundDataList = std::move(parallaxBackgroundDataList);
    return set;
}
