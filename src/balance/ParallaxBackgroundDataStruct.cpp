/*
 * Builds one parallax layer from plain values.
 */
#include "balance/ParallaxBackgroundDataStruct.h"

// The ratio is kept unclamped; 0.5 stands for a layer scrolling at half the camera's speed.
ParallaxBackgroundDataStruct ParallaxBackgroundDataStruct::SetParallaxBackgroundData(
    int createMode, std::string_view parallaxBackground, float moveSpeedRatio) {
    ParallaxBackgroundDataStruct layer;
    layer.CreateMode = createMode;
    layer.ParallaxBackground = parallaxBackground;
    layer.MoveSpeedRatio = moveSpeedRatio;
    return layer;
}
