/*
 * One game-over message: its number and the same text in six languages, each kept in an optional
 * string. JsonFields is the link between these members and their names in the JSON form.
 */
#pragma once

#include <optional>
#include <string>

#include "core/Held.h"
#include "core/JsonForm.h"

struct GameOverMessageData {
    HeldInt IndexNumber;
    /* Optional, so an absent text stays distinct from an empty one; test it before reading. */
    std::optional<std::string> GameOverMessageEn;
    std::optional<std::string> GameOverMessageKo;
    std::optional<std::string> GameOverMessageHant;
    std::optional<std::string> GameOverMessageHans;
    std::optional<std::string> GameOverMessageJa;
    std::optional<std::string> GameOverMessageFr;

    /* Each entry ties a JSON name to a member pointer. A new language needs both a member and an
       entry here, or it has no place in the JSON form. */
    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("IndexNumber", &GameOverMessageData::IndexNumber),
                                JsonForm::Field("GameOverMessageEn", &GameOverMessageData::GameOverMessageEn),
                                JsonForm::Field("GameOverMessageKo", &GameOverMessageData::GameOverMessageKo),
                                JsonForm::Field("GameOverMessageHant", &GameOverMessageData::GameOverMessageHant),
                                JsonForm::Field("GameOverMessageHans", &GameOverMessageData::GameOverMessageHans),
                                JsonForm::Field("GameOverMessageJa", &GameOverMessageData::GameOverMessageJa),
                                JsonForm::Field("GameOverMessageFr", &GameOverMessageData::GameOverMessageFr));
    }
};
