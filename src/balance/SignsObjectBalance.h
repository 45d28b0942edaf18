/*
 * Groups the per-level records of one signs object type under that type's number.
 */
#pragma once

#include <memory>
#include <vector>

#include "balance/SignsObjectData.h"
#include "core/Held.h"
#include "core/JsonForm.h"

struct SignsObjectBalance {
    HeldInt SignsObjectType;
    /* Null until a list is assigned. Copies of this record share the list, so a change to a level
       shows in all of them. */
    std::shared_ptr<std::vector<SignsObjectData>> SignsObjectDataList;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("SignsObjectType", &SignsObjectBalance::SignsObjectType),
                                JsonForm::Field("SignsObjectDataList", &SignsObjectBalance::SignsObjectDataList));
    }
};
