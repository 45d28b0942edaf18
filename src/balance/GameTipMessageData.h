/*
 * One game tip, held as a number plus one optional text per language, with JsonFields mapping the
 * record to its JSON form.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Held.h"
#include "core/JsonForm.h"

struct GameTipMessageData {
    HeldInt IndexNumber;
    /* A default-built tip has no text in any language, so a reader has to handle nullopt here and
       in the fields below. */
    std::optional<std::string> GameTipMessageEn;
    std::optional<std::string> GameTipMessageKo;
    std::optional<std::string> GameTipMessageHant;
    std::optional<std::string> GameTipMessageHans;
    std::optional<std::string> GameTipMessageJa;
    std::optional<std::string> GameTipMessageFr;

    /* The quoted names are the data format: renaming a member is harmless when its string stays,
       while changing a string changes which JSON key is used. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("IndexNumber", &GameTipMessageData::IndexNumber),
                                JsonForm::Field("GameTipMessageEn", &GameTipMessageData::GameTipMessageEn),
                                JsonForm::Field("GameTipMessageKo", &GameTipMessageData::GameTipMessageKo),
                                JsonForm::Field("GameTipMessageHant", &GameTipMessageData::GameTipMessageHant),
                                JsonForm::Field("GameTipMessageHans", &GameTipMessageData::GameTipMessageHans),
                                JsonForm::Field("GameTipMessageJa", &GameTipMessageData::GameTipMessageJa),
                                JsonForm::Field("GameTipMessageFr", &GameTipMessageData::GameTipMessageFr));
    }
};
