/*
 * Carries the texts of one item type: six pairs of name and message, one pair for each suffix from
 * En to Fr, with a JSON field list that binds them one to one.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Held.h"
#include "core/JsonForm.h"

struct GameItemMessageData {
    HeldInt ItemType;
    /* Optional, so a text that was not given stays distinct from an empty one; test it before
       reading the value, here and in the fields below. */
    std::optional<std::string> GameItemNameEn;
    std::optional<std::string> GameItemMessageEn;
    std::optional<std::string> GameItemNameKo;
    std::optional<std::string> GameItemMessageKo;
    std::optional<std::string> GameItemNameHant;
    std::optional<std::string> GameItemMessageHant;
    std::optional<std::string> GameItemNameHans;
    std::optional<std::string> GameItemMessageHans;
    std::optional<std::string> GameItemNameJa;
    std::optional<std::string> GameItemMessageJa;
    std::optional<std::string> GameItemNameFr;
    std::optional<std::string> GameItemMessageFr;

    /* Members and keys are paired by hand, so a new name and message pair takes two members above
       and two entries here. Swapping two member pointers would still compile and put, for
       instance, the Hans text in the Hant field. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("ItemType", &GameItemMessageData::ItemType),
                                JsonForm::Field("GameItemNameEn", &GameItemMessageData::GameItemNameEn),
                                JsonForm::Field("GameItemMessageEn", &GameItemMessageData::GameItemMessageEn),
                                JsonForm::Field("GameItemNameKo", &GameItemMessageData::GameItemNameKo),
                                JsonForm::Field("GameItemMessageKo", &GameItemMessageData::GameItemMessageKo),
                                JsonForm::Field("GameItemNameHant", &GameItemMessageData::GameItemNameHant),
                                JsonForm::Field("GameItemMessageHant", &GameItemMessageData::GameItemMessageHant),
                                JsonForm::Field("GameItemNameHans", &GameItemMessageData::GameItemNameHans),
                                JsonForm::Field("GameItemMessageHans", &GameItemMessageData::GameItemMessageHans),
                                JsonForm::Field("GameItemNameJa", &GameItemMessageData::GameItemNameJa),
                                JsonForm::Field("GameItemMessageJa", &GameItemMessageData::GameItemMessageJa),
                                JsonForm::Field("GameItemNameFr", &GameItemMessageData::GameItemNameFr),
                                JsonForm::Field("GameItemMessageFr", &GameItemMessageData::GameItemMessageFr));
    }
};
