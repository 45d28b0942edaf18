/*
 * The rules of one mission as numbers and a flag: what kind it is, what it asks for and what it
 * pays. The record holds no text and no progress; it is plain data that JsonFields maps to JSON.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

struct MissionInfoData {
    HeldInt IndexNumber;
    HeldBool IsCumulative;
    HeldInt MissionType;
    HeldInt MissionCondition;
    // Gives CompensationNumber its unit: type 1 with number 5 means 5 rubies, type 2 with number 5
    // means 5 coins.
    HeldInt CompensationType;  // 1 rubies, 2 coins
    HeldInt CompensationNumber;

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("IndexNumber", &MissionInfoData::IndexNumber),
                                JsonForm::Field("IsCumulative", &MissionInfoData::IsCumulative),
                                JsonForm::Field("MissionType", &MissionInfoData::MissionType),
                                JsonForm::Field("MissionCondition", &MissionInfoData::MissionCondition),
                                JsonForm::Field("CompensationType", &MissionInfoData::CompensationType),
                                JsonForm::Field("CompensationNumber", &MissionInfoData::CompensationNumber));
    }
};
