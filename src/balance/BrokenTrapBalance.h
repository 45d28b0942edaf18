/*
 * Ties a trap type to its list of per-level records and names both for JsonForm.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/BrokenTrapData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct BrokenTrapBalance {
    HeldInt BrokenTrapType;
    /* Copies of this struct share one list. */
    std::shared_ptr<std::vector<BrokenTrapData>> BrokenTrapDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("BrokenTrapType", &BrokenTrapBalance::BrokenTrapType),
                                JsonForm::Field("BrokenTrapDataList", &BrokenTrapBalance::BrokenTrapDataList));
    }
};
