#pragma once

// The credits pop-up: who made the game, in the current language, and a one-time reward of 500
// coins whose button is shown only while the save data has not taken it. Codes: 101 the reward
// button (only while the reward is still to be taken), 201 closed after its animation.

#include <functional>
#include <string>

#include "SettingPopUp.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class UiButton;
class UiLabel;
class UiSprite;
}  // namespace engine

class CreditsUIContainer : public SettingPopUp {
public:
    static constexpr int CodeReward = 101;
    static constexpr int CodeClosed = 201;

    using CreditsUIContainerDelegate = std::function<void(CreditsUIContainer*, int)>;
    engine::Event<CreditsUIContainer*, int> CreditsUIContainerEvent;

    bool RewardButtonShown() const;

    void InitCreditsUIContainer();
    void SetCreditsUIContainer();
    void CreditsUIContainerTweenScaleDone();
    void OnClickCreditsUIContainerCloseButton();
    void OnClickCreditsUIContainerRewardButton();

    static void Register(engine::ComponentRegistry& registry);

protected:
    const char* TweenDoneName() const override { return "CreditsUIContainerTweenScaleDone"; }
    void TweenDone() override { CreditsUIContainerTweenScaleDone(); }

private:
    engine::Handle<engine::UiButton> _creditsRewardButton;
    engine::Handle<engine::UiLabel> _creditsRewardButtonLabel;
    engine::Handle<engine::UiLabel> _creditsUIContainerTitleLabel;
    engine::Handle<engine::UiLabel> _creditsUIContainerMessageLabel;
    // The game's name as a picture, one per language.
    engine::Handle<engine::UiSprite> _creditsUIContainerLogoSprite;
    std::string _logoSpriteNameEn;
    std::string _logoSpriteNameKo;
};
