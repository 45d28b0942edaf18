/*
 * Helpers shared by the interface panels: setters that quietly skip an empty handle, one-shot
 * tweens, the steps around the end of a play, and text formatting. The tween functions all go
 * through PlayTween, which sets up the whole tween anew for each run. SaveClosedPlay starts a save
 * and hands its resulting state to a callback, and GoesOnAfterSave turns such a state into a
 * decision to go on or to wait.
 */
#include "PanelSupport.h"

#include <string_view>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

namespace PanelSupport {

void PlayFX(AudioManager::FX_SOUND sound) {
    Managers::Audio()->PlayFXSound(sound, false);
}

std::string Language() {
    return Managers::UserData()->LanguageCode;
}

void SetText(const engine::Handle<engine::UiLabel>& label, std::string text) {
    if (engine::UiLabel* target = label.Get()) target->SetText(std::move(text));
}

void SetSprite(const engine::Handle<engine::UiSprite>& sprite, std::string_view spriteName) {
    engine::UiSprite* target = sprite.Get();
    if (target == nullptr) return;
    target->SetSpriteName(spriteName);
    // Comes after the name, because the size has to be fitted to the new image.
    target->MakePixelPerfect();
}

void SetButtonEnabled(const engine::Handle<engine::UiButton>& button, bool enabled) {
    if (engine::UiButton* target = button.Get()) target->SetIsEnabled(enabled);
}

namespace {

// The parts are views into text, which must outlive them. Neighbouring separators give empty
// parts, so "a  b" split at blanks yields "a", "" and "b", and an empty text yields one empty
// part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Returns null if the object has no such tween, and done is then never called, so a caller that
// waits for done must check the result.
template <typename Tween, typename Value>
Tween* PlayTween(engine::GameObject& object, Value from, Value to, float duration, bool realTime, const void* owner,
                 const char* name, std::function<void()> done) {
    auto* tween = object.GetComponent<Tween>();
    if (tween == nullptr) return nullptr;
    tween->style = engine::TweenStyle::Once;
    tween->from = from;
    tween->to = to;
    tween->delay = 0.0f;
    tween->duration = duration;
    tween->ignoreTimeScale = realTime;
    if (done) {
        tween->onFinished.Set(owner, name, std::move(done));
    } else {
        // Removes the handler of an earlier run, which would otherwise fire at the end of this
        // one.
        tween->onFinished.Clear();
    }
    tween->ResetToBeginning();
    tween->PlayForward();
    return tween;
}

}  // namespace

engine::TweenScale* PlayScale(engine::GameObject& object, engine::Vector3 from, engine::Vector3 to, float duration,
                              bool realTime, const void* owner, const char* name, std::function<void()> done) {
    return PlayTween<engine::TweenScale>(object, from, to, duration, realTime, owner, name, std::move(done));
}

engine::TweenPosition* PlayMove(engine::GameObject& object, engine::Vector3 from, engine::Vector3 to, float duration,
                                bool realTime, const void* owner, const char* name, std::function<void()> done) {
    return PlayTween<engine::TweenPosition>(object, from, to, duration, realTime, owner, name, std::move(done));
}

engine::TweenAlpha* PlayAlpha(engine::GameObject& object, float from, float to, float duration, bool realTime,
                              const void* owner, const char* name, std::function<void()> done) {
    return PlayTween<engine::TweenAlpha>(object, from, to, duration, realTime, owner, name, std::move(done));
}

// The caller gets the outcome only through onSaved, as the save runs as a routine on owner.
void SaveClosedPlay(engine::Component& owner, std::function<void(int state)> onSaved, bool closesPlay) {
    UserDataManager* userData = Managers::UserData();
    DataStreamManager* dataStream = Managers::DataStream();
    // Subscribed before the routine starts, so even a save that ends at once is heard. The event
    // also carries a mode, and only "SaveUserData" is passed on.
    dataStream->DataStreamManagerEvent.Subscribe([onSaved = std::move(onSaved)](const std::string& mode, int state) {
        if (mode == "SaveUserData") onSaved(state);
    });
    // This flag and the time below are set before GetUserDataStruct is called, so that the data to
    // be saved can include them. With closesPlay false the flag keeps its value.
    if (closesPlay) userData->IsGameCorrectDone = true;
    userData->GameCorrectDoneSyncTime = userData->GetSyncServerTime();
    owner.StartRoutine("SaveUserData", dataStream->SaveUserData(userData->GetUserDataStruct()));
}

// The caller keeps failedSaves between calls. The first failure raises CodeSaveFailed, counts 1
// and answers false; a second in a row raises it again, resets the count to 0 and answers true, so
// the player is not held up any longer.
bool GoesOnAfterSave(int state, int& failedSaves, const std::function<void(int code)>& raise) {
    if (state == DataStreamManager::SaveDone) {
        failedSaves = 0;
        return true;
    }
    raise(CodeSaveFailed);
    if (++failedSaves < 2) return false;
    failedSaves = 0;
    return true;
}

void FoldLeftPlay() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int stage = userData->SelectStageLevel;
    const UserDataManager::StageMissionData mission = userData->GetStageMissionData(stage);
    // Only an unfinished mission that must be met in a single play starts over; a cumulative one
    // keeps its progress and an attained one its result.
    if (mission.IndexNumber != 0 && !mission.IsAttain && !mission.IsCumulative) {
        userData->RetryStageMissionData(stage);
    }
    userData->GameOverSaveData();
    if (userData->IsGamePlayStaminaUP) {
        const UserDataManager::GameCharacter character = userData->GetCurrentGameCharacter();
        const float normal =
            balance->GetGameCharacterLevelData(character.IndexNumber, character.Level).HealthGaugeAmount;
        // Turns health on the boosted scale back to the normal one, keeping the same share. With a
        // normal maximum of 100 and a factor of 1.5, boosted is 150, and a gauge of 75 is stored
        // as 100 * (75 / 150) = 50.
        const float boosted = normal * balance->BuffItemStaminaUPValue;
        // A zero maximum or factor would store a health that is not a number.
        if (boosted > 0.0f)
            userData->CharacterHealthGauge = normal * (userData->GamePlayCharacterHealthGauge / boosted);
    }
}

// The search goes on behind the inserted text, so a replacement that itself contains from is not
// replaced again. from must not be empty, since an empty one is found at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// With the tag "[b3261e]", the text "[u]5[/u]" becomes "[b3261e]5[-]".
std::string MissionMarkup(std::string text, std::string_view colourTag) {
    ReplaceAll(text, "[u]", colourTag);
    ReplaceAll(text, "[/u]", "[-]");
    return text;
}

std::string CountText(long long value) {
    return engine::NumberText::Count(value);
}

// Fills each line with as many words as fit, and keeps the line breaks already in the text as
// paragraph ends.
void SetWrapped(const engine::Handle<engine::UiLabel>& label, const std::string& text, float maxWidth) {
    engine::UiLabel* target = label.Get();
    if (target == nullptr) return;
    // Measuring writes the trial line into the label itself, so the label holds scraps until the
    // last SetText.
    auto width = [target](const std::string& line) {
        target->SetText(line);
        return target->PrintedSize().x;
    };
    std::string wrapped;
    bool firstParagraph = true;
    for (std::string_view paragraph : Split(text, '\n')) {
        if (!firstParagraph) wrapped += '\n';
        firstParagraph = false;
        std::string line;
        for (std::string_view word : Split(paragraph, ' ')) {
            // The first word of a line is taken unmeasured. One wider than maxWidth therefore
            // stands on a line of its own and sticks out, and blanks at the start of a paragraph
            // are dropped.
            if (line.empty()) {
                line = word;
                continue;
            }
            std::string longer = line + " " + std::string(word);
            // A line exactly maxWidth wide still fits. At 10 units a character and a limit of 70,
            // "one two six" breaks after "one two".
            if (width(longer) > maxWidth) {
                wrapped += line + "\n";
                line = word;
            } else {
                line = std::move(longer);
            }
        }
        wrapped += line;
    }
    target->SetText(wrapped);
}

}  // namespace PanelSupport
