#pragma once

// The holder of the settings and the credits pop-ups: it switches between them and pays the credits'
// one-time reward of 500 coins with a save. Codes to the map's controller: 201 the settings have
// closed; 301 the language was switched; 9001 refresh the ruby and coin labels; 10001 and 10002 the
// busy indicator on and off around the reward's save (off after every result); 901 the reward was
// saved (thank-you toast); 902 its save failed (the reward stays taken in memory and is stored by
// the next save).

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
}

class CreditsUIContainer;
class MapSelectSaveQueue;
class SettingUIContainer;

class SettingUIPanel : public engine::Component {
public:
    static constexpr int CodeClosed = 201;
    static constexpr int CodeLanguageChanged = 301;
    static constexpr int CodeRewardSaved = 901;
    static constexpr int CodeRewardSaveFailed = 902;
    static constexpr int CodeRefresh = 9001;
    static constexpr int CodeIndicatorOn = 10001;
    static constexpr int CodeIndicatorOff = 10002;
    static constexpr int RewardCoins = 500;

    using SettingUIPanelDelegate = std::function<void(SettingUIPanel*, int)>;
    engine::Event<SettingUIPanel*, int> SettingUIPanelEvent;

    SettingUIContainer* Settings() const { return _settingUIContainer.Get(); }
    CreditsUIContainer* Credits() const { return _creditsUIContainer.Get(); }
    // The scene's saves go through its queue; without one the panel saves on its own.
    void SetSaveQueue(MapSelectSaveQueue* saves) { _saves = saves; }

    void InitSettingUIPanel();
    void PopUpSettingUIContainer();
    void PopDownSettingUIContainer();
    void PopDownDoneSettingUIContainer();
    void PopUpCreditsUIContainer();
    void PopDownCreditsUIContainer();
    void SettingUIContainerEvent(SettingUIContainer* container, int state);
    void CreditsUIContainerEvent(CreditsUIContainer* container, int state);

    static void Register(engine::ComponentRegistry& registry);

private:
    void TakeReward();
    void OnRewardSaved(int state);
    void Raise(int code);

    engine::Handle<SettingUIContainer> _settingUIContainer;
    engine::Handle<CreditsUIContainer> _creditsUIContainer;
    MapSelectSaveQueue* _saves = nullptr;
};
