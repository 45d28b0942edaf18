/*
 * The texts of one mission: a number, then a name and a message for each of six languages. All the
 * texts are optional and independent, so a language may have one of the pair without the other.
 * JsonFields maps every member to a JSON key of the same name.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Held.h"
#include "core/JsonForm.h"

struct MissionMessageData {
    /* The one field that is not optional; it identifies the record whatever languages are filled
       in. */
    HeldInt IndexNumber;
    /* Name and message alternate per language, and JsonFields follows the same order. Keep the
       pairs together when adding a language, so that a missing half is easy to spot. */
    std::optional<std::string> MissionNameEn;
    std::optional<std::string> MissionMessageEn;
    std::optional<std::string> MissionNameKo;
    std::optional<std::string> MissionMessageKo;
    std::optional<std::string> MissionNameHant;
    std::optional<std::string> MissionMessageHant;
    std::optional<std::string> MissionNameHans;
    std::optional<std::string> MissionMessageHans;
    std::optional<std::string> MissionNameJa;
    std::optional<std::string> MissionMessageJa;
    std::optional<std::string> MissionNameFr;
    std::optional<std::string> MissionMessageFr;

    /* Every entry pairs a string with a member of the same type as its neighbours, so a mix-up
       such as a name key with a message member would still compile. Check both halves of an entry
       when editing. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("IndexNumber", &MissionMessageData::IndexNumber),
                                JsonForm::Field("MissionNameEn", &MissionMessageData::MissionNameEn),
                                JsonForm::Field("MissionMessageEn", &MissionMessageData::MissionMessageEn),
                                JsonForm::Field("MissionNameKo", &MissionMessageData::MissionNameKo),
                                JsonForm::Field("MissionMessageKo", &MissionMessageData::MissionMessageKo),
                                JsonForm::Field("MissionNameHant", &MissionMessageData::MissionNameHant),
                                JsonForm::Field("MissionMessageHant", &MissionMessageData::MissionMessageHant),
                                JsonForm::Field("MissionNameHans", &MissionMessageData::MissionNameHans),
                                JsonForm::Field("MissionMessageHans", &MissionMessageData::MissionMessageHans),
                                JsonForm::Field("MissionNameJa", &MissionMessageData::MissionNameJa),
                                JsonForm::Field("MissionMessageJa", &MissionMessageData::MissionMessageJa),
                                JsonForm::Field("MissionNameFr", &MissionMessageData::MissionNameFr),
                                JsonForm::Field("MissionMessageFr", &MissionMessageData::MissionMessageFr));
    }
};
