#pragma once

// The service holder: one component on one persistent object that also carries the services.
// Every scene reaches the services only through these class-wide slots:
//
//     UserDataManager* userData = Managers::UserData();
//
// When the holder is created it sets the 60 fps frame-rate target, records the services found on
// its own object and keeps that object across scene loads. The five services and the engine's sound
// output are required: a holder whose object lacks one (or whose engine has no sound output) is a
// fault in the scene data, so the game stops at start with one line naming what is missing. So once
// a holder lives, every slot is filled; a slot is empty only before that, and again once its
// component is destroyed (the last steps of a shutdown). A second holder points every slot at its
// own object's services.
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

    // Each answers for the running engine; empty when there is none.
    static UserDataManager* UserData();
    static GameBalanceDataManager* GameBalanceData();
    static AudioManager* Audio();
    static DataStreamManager* DataStream();
    static HealingPotionItemManager* HealingPotionItemModule();

    // The running holder's balance access; none while no holder lives.
    static const GameBalanceDataAccess* GameBalanceDataLink();

protected:
    void Awake() override;

private:
    // The slots of one engine: two engines in one process each have their own services.
    struct Slots {
        engine::Handle<UserDataManager> userDataManager;
        engine::Handle<GameBalanceDataManager> gameBalanceDataManager;
        engine::Handle<AudioManager> audioManager;
        engine::Handle<DataStreamManager> dataStreamManager;
        engine::Handle<HealingPotionItemManager> healingPotionItemManager;
        engine::Handle<Managers> holder;
    };
    static Slots* RunningSlots();
    // Logs what the holder lacks and stops the game, when it lacks anything.
    void StopWithoutEveryService(const Slots& slots) const;

    const GameBalanceDataAccess* _balanceAccess;
};
