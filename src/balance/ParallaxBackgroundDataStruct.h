#pragma once

#include <string_view>

#include "core/Held.h"
#include "core/JsonForm.h"

// One parallax layer: sprites laid side by side that scroll at a fraction of the camera's speed.
class ParallaxBackgroundDataStruct {
public:
    // 1 pieces run horizontally, 2 or 3 vertically; anything else gives an empty layer.
    HeldInt CreateMode;
    HeldString ParallaxBackground;
    HeldFloat MoveSpeedRatio;

    static ParallaxBackgroundDataStruct SetParallaxBackgroundData(int createMode, std::string_view parallaxBackground,
                                                                  float moveSpeedRatio);

    // The JSON form, in declaration order.
    static auto JsonFields() {
        return JsonForm::Fields(
            JsonForm::Field("CreateMode", &ParallaxBackgroundDataStruct::CreateMode),
            JsonForm::Field("ParallaxBackground", &ParallaxBackgroundDataStruct::ParallaxBackground),
            JsonForm::Field("MoveSpeedRatio", &ParallaxBackgroundDataStruct::MoveSpeedRatio));
    }
};
