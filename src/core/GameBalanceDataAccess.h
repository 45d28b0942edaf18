#pragma once

#include <optional>
#include <string_view>

#include "core/HealingPotionItemManager.h"
#include "engine/kernel/Handle.h"

namespace engine {
class GameObject;
}

class GameBalanceDataManager;

// What the core services need of the balance layer, which sits above them. The balance layer
// implements it and the game hands it to the service holder when it builds the holder; a holder
// built without one stops the game at start.
class GameBalanceDataAccess {
public:
    virtual ~GameBalanceDataAccess() = default;

    // The balance service among the holder's components, or none.
    virtual engine::Handle<GameBalanceDataManager> FindOn(engine::GameObject& holder) const = 0;
    // The potion timer's two values from the running holder's balance service; nothing without one.
    virtual std::optional<HealingPotionItemManager::RechargeBalance> RechargeBalance() const = 0;
    // Replaces the running holder's balance store with a balance record read from JSON text; false,
    // with nothing changed, when there is no balance service or the text is no balance record.
    virtual bool RestoreFromJson(std::string_view jsonText) const = 0;

    // What a loaded save's values are held within, from the running holder's balance store: the
    // map's last stage and the least health a stage starts with; nothing without a balance service.
    struct SaveRanges {
        int lastStageLevel = 0;
        float leastStartHealth = 0.0f;
    };
    virtual std::optional<SaveRanges> LoadRanges() const = 0;
    // The level of a character's level table nearest to `level` (the lower of two as near), with
    // that level's full health; nothing when the table has no level of that character.
    struct CharacterLevel {
        int level = 0;
        float fullHealth = 0.0f;
    };
    virtual std::optional<CharacterLevel> NearestCharacterLevel(int indexNumber, int level) const = 0;
};
