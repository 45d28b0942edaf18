// The values a save brings in, held to what the game can play with. A save edited by hand, or by
// another build of the game, may name a stage past the map, a level the character tables lack or a
// health of 0 or infinity: the stage would stay empty, the character would have no stats, the play
// would end at once.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameBalanceDataAccess.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/platform/Log.h"

namespace {

template <typename T>
std::string Text(T value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void UserDataManager::HoldLoadedValuesInRange() {
    const GameBalanceDataAccess* balance = Managers::GameBalanceDataLink();
    std::vector<std::string> changes;
    auto note = [&changes](const std::string& what, const std::string& from, const std::string& to) {
        changes.push_back(what + " " + from + " as " + to);
    };
    const std::optional<GameBalanceDataAccess::SaveRanges> ranges = balance->LoadRanges();
    if (ranges) {
        const int last = LastStageLevel;
        const int lastInRange = std::clamp(last, 1, ranges->lastStageLevel);
        if (lastInRange != last) {
            note("LastStageLevel", Text(last), Text(lastInRange));
            LastStageLevel = lastInRange;
        }
        // A stage beyond the last one opened is as unplayable as one past the map.
        const int select = SelectStageLevel;
        const int selectInRange = std::clamp(select, 1, lastInRange);
        if (selectInRange != select) {
            note("SelectStageLevel", Text(select), Text(selectInRange));
            SelectStageLevel = selectInRange;
        }
    }
    std::optional<float> fullHealth;
    for (GameCharacter& character : *_characterList) {
        const int level = character.Level;
        const std::optional<GameBalanceDataAccess::CharacterLevel> nearest =
            balance->NearestCharacterLevel(character.IndexNumber, level);
        if (!nearest) continue;
        if (nearest->level != level) {
            note("the Level of character " + Text(static_cast<int>(character.IndexNumber)), Text(level),
                 Text(nearest->level));
            character.Level = nearest->level;
        }
        if (character.IsSelect) fullHealth = nearest->fullHealth;
    }
    // No health (or none that is a number) starts as the least health a stage starts with, as the
    // world map would lift it (an interrupted play that cost the health too); more than the
    // character's full health, infinity included, as full.
    const float health = CharacterHealthGauge;
    float healthInRange = health;
    if (!(health > 0.0f)) {
        if (ranges) healthInRange = ranges->leastStartHealth;
    } else if (fullHealth && *fullHealth > 0.0f && health > *fullHealth) {
        healthInRange = *fullHealth;
    }
    if (!(healthInRange == health)) {
        note("CharacterHealthGauge", Text(health), Text(healthInRange));
        CharacterHealthGauge = healthInRange;
    }
    if (changes.empty()) return;
    std::string line = "The save held values the game cannot play with; read";
    for (std::size_t i = 0; i < changes.size(); ++i) line += (i == 0 ? " " : ", ") + changes[i];
    engine::Log::Warning(line);
}
