#pragma once

// The game's service holder on the running engine, built the way the game builds it: the object is
// made switched off, gets Managers (with the balance access) and the three stores, and is switched
// on, so that every creation step finds the others.
//
//     support::ServiceHolder services = support::ServiceHolder::Make();
//     services.FillAsTheTitleLeavesIt();
//     services.userData->SetGameItem(2, 1000);

#include <functional>
#include <string>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"

namespace support {

struct ServiceHolder {
    engine::GameObject* object = nullptr;
    DataStreamManager* dataStream = nullptr;
    UserDataManager* userData = nullptr;
    GameBalanceDataManager* balance = nullptr;

    // `addMore` adds further services (the audio service, say) before the holder is switched on.
    static ServiceHolder Make(const std::string& name = "Managers",
                              const std::function<void(engine::GameObject&)>& addMore = {}) {
        static const GameBalanceDataManagerAccess access;
        ServiceHolder made;
        made.object = engine::GameObject::Create(name);
        made.object->SetActive(false);
        made.object->AddComponent<Managers>(&access);
        made.dataStream = made.object->AddComponent<DataStreamManager>();
        made.userData = made.object->AddComponent<UserDataManager>();
        made.balance = made.object->AddComponent<GameBalanceDataManager>();
        if (addMore) addMore(*made.object);
        made.object->SetActive(true);
        return made;
    }

    // The built-in balance tables and stage maps, a new player's progress and the English texts.
    void FillAsTheTitleLeavesIt() const {
        balance->MakeGameBalanceData();
        balance->MakeGameMapData();
        userData->MakeUserData();
        userData->LanguageCode = "En";
    }
};

}  // namespace support
