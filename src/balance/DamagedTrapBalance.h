/*
 * Ties a trap type to its per-level records and names both for JsonForm.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/DamagedTrapData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct DamagedTrapBalance {
    HeldInt DamagedTrapType;
    /* Copying the struct copies the pointer, not the entries. */
    std::shared_ptr<std::vector<DamagedTrapData>> DamagedTrapDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("DamagedTrapType", &DamagedTrapBalance::DamagedTrapType),
                                JsonForm::Field("DamagedTrapDataList", &DamagedTrapBalance::DamagedTrapDataList));
    }
};
