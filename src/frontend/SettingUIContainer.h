#pragma once

// The settings pop-up: two rows of four radio buttons for the music and the effect volume (indices
// 0 to 3, toggle groups 11 and 21), stored at once in the settings store and heard at once; an arrow
// on each side of the language's name switches between English and Korean and writes every caption
// of the pop-up again; a button opens the credits. Codes: 101 credits, 201 closed after its
// animation, 301 the language was switched.

#include <functional>
#include <vector>

#include "SettingPopUp.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
}  // namespace engine

class KZRadioButton;

class SettingUIContainer : public SettingPopUp {
public:
    static constexpr int CodeCredits = 101;
    static constexpr int CodeClosed = 201;
    static constexpr int CodeLanguageChanged = 301;
    static constexpr int MusicGroup = 11;
    static constexpr int EffectsGroup = 21;

    using SettingUIContainerDelegate = std::function<void(SettingUIContainer*, int)>;
    engine::Event<SettingUIContainer*, int> SettingUIContainerEvent;

    bool IsFirst() const { return _isFirst; }
    const std::vector<KZRadioButton*>& BGMButtons() const { return _KZRadioBGMButtonList; }
    const std::vector<KZRadioButton*>& FXButtons() const { return _KZRadioFXButtonList; }

    void InitSettingUIContainer();
    void SetSettingUIContainer();
    void SettingUIContainerTweenScaleDone();
    void OnClickSettingUIContainerCloseButton();
    void OnClickSettingUIContainerCreditsButton();
    void OnClickSettingUIContainerLanguageRightArrowButton();
    void OnClickSettingUIContainerLanguageLeftArrowButton();
    void KZRadioButtonEvent(KZRadioButton* button, int state);

    static void Register(engine::ComponentRegistry& registry);

protected:
    const char* TweenDoneName() const override { return "SettingUIContainerTweenScaleDone"; }
    void TweenDone() override { SettingUIContainerTweenScaleDone(); }

private:
    void SwitchLanguage();
    void SetCaptions();

    std::vector<engine::Handle<KZRadioButton>> _KZRadioBGMButtons;
    std::vector<engine::Handle<KZRadioButton>> _KZRadioFXButtons;
    std::vector<KZRadioButton*> _KZRadioBGMButtonList;
    std::vector<KZRadioButton*> _KZRadioFXButtonList;
    engine::Handle<engine::UiLabel> _settingUIContainerLanguageSelectLabel;
    engine::Handle<engine::UiLabel> _settingUIContainerTitleLabel;
    engine::Handle<engine::UiLabel> _settingUIContainerBGMLabel;
    engine::Handle<engine::UiLabel> _settingUIContainerFXLabel;
    engine::Handle<engine::UiLabel> _settingUIContainerLanguageLabel;
    engine::Handle<engine::UiLabel> _settingUIContainerCreditsButtonLabel;
    bool _isFirst = false;
};
