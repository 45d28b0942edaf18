#pragma once

// The service holder: one component on one persistent object that also carries the services.
// Every scene reaches the services only through these class-wide slots:
//
//     if (UserDataManager* userData = Managers::UserData()) { ... }
//
// When the holder is created it sets the 60 fps frame-rate target, records the services found on
// its own object and keeps that object across scene loads. A slot is empty before that, stays
// empty for a service the object lacks (nothing is reported), and reads empty again once its
// component is destroyed. A second holder points every slot at its own object's services.
//
// GameBalanceDataManager lives in the balance layer, above this one: the holder is built with that
// layer's GameBalanceDataAccess, which finds it and which the other services use for balance values.
// A holder built without one is a programming error: it is logged and the process aborts at start.

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"

namespace engine {
class GameObject;
}

class AudioManager;
class DataStreamManager;
class GameBalanceDataAccess;
class GameBalanceDataManager;
class HealingPotionItemManager;
class UserDataManager;

class Managers : public engine::Component {
public:
    // `balanceAccess` must outlive the holder.
    explicit Managers(const GameBalanceDataAccess* balanceAccess) : _balanceAccess(balanceAccess) {}

    static UserDataManager* UserData() { return userDataManager.Get(); }
    static GameBalanceDataManager* GameBalanceData() { return gameBalanceDataManager.Get(); }
    static AudioManager* Audio() { return audioManager.Get(); }
    static DataStreamManager* DataStream() { return _dataStreamManager.Get(); }
    static HealingPotionItemManager* HealingPotionItemModule() { return _healingPotionItemManager.Get(); }

    // The running holder's balance access; none while no holder lives.
    static const GameBalanceDataAccess* GameBalanceDataLink();

protected:
    void Awake() override;

private:
    static engine::Handle<UserDataManager> userDataManager;
    static engine::Handle<GameBalanceDataManager> gameBalanceDataManager;
    static engine::Handle<AudioManager> audioManager;
    static engine::Handle<DataStreamManager> _dataStreamManager;
    static engine::Handle<HealingPotionItemManager> _healingPotionItemManager;
    static engine::Handle<Managers> _holder;

    const GameBalanceDataAccess* _balanceAccess;
};
