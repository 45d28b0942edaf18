#pragma once

#include <memory>
#include <vector>

#include "balance/ParallaxBackgroundDataStruct.h"
#include "core/Held.h"
#include "core/JsonForm.h"

// A numbered set of parallax layers that underground and inner maps pick by number.
class MapParallaxBackgroundDataStruct {
public:
    using LayerList = std::vector<ParallaxBackgroundDataStruct>;

    HeldInt IndexNumber;
    // Shared, not copied: a copy of the set sees the same layers.
    std::shared_ptr<LayerList> ParallaxBackgroundDataList;

    static MapParallaxBackgroundDataStruct SetMapParallaxBackgroundData(
        int indexNumber, std::shared_ptr<LayerList> parallaxBackgroundDataList);

    // The JSON form, in declaration order.
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("IndexNumber", &MapParallaxBackgroundDataStruct::IndexNumber),
                                JsonForm::Field("ParallaxBackgroundDataList",
                                                &MapParallaxBackgroundDataStruct::ParallaxBackgroundDataList));
    }
};
