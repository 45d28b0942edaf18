#pragma once

// Small steps every panel of the game-play interface takes: sounds through the audio service when
// there is one, the current language, showing and hiding linked widgets, pictures sized to their
// pixels, and the play's save with its busy-indicator codes.

#include <functional>
#include <string>
#include <string_view>

#include "core/AudioManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Handle.h"

namespace engine {
class Component;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UiButton;
class UiLabel;
class UiSprite;
}  // namespace engine

namespace PanelSupport {

// Plays an effect once, when the audio service exists.
void PlayFX(AudioManager::FX_SOUND sound);
// The current language code, or empty without the user-data service (every text then reads empty).
std::string Language();

template <typename T>
void SetShown(const engine::Handle<T>& link, bool shown) {
    if (T* target = link.Get()) target->GetGameObject().SetActive(shown);
}
template <typename T>
bool IsShown(const engine::Handle<T>& link) {
    T* target = link.Get();
    return target != nullptr && target->GetGameObject().ActiveSelf();
}

void SetText(const engine::Handle<engine::UiLabel>& label, std::string text);
// Sets the text with line breaks added between words, so that no line prints wider than
// `maxWidth` interface pixels (a single word wider than that keeps its own line). The text's own
// line breaks stay. Without a text measure the text is set as it is.
void SetWrapped(const engine::Handle<engine::UiLabel>& label, const std::string& text, float maxWidth);
// Sets the picture and sizes the sprite to it.
void SetSprite(const engine::Handle<engine::UiSprite>& sprite, std::string_view spriteName);
void SetButtonEnabled(const engine::Handle<engine::UiButton>& button, bool enabled);

// Restarts the scale (alpha) tween on the object, if it has one, once from `from` to `to`, with
// `done` as its one finished callback (none when empty), and plays it forward; null without a tween.
engine::TweenScale* PlayScale(engine::GameObject& object, engine::Vector3 from, engine::Vector3 to, float duration,
                              bool realTime, const void* owner, const char* name, std::function<void()> done);
engine::TweenPosition* PlayMove(engine::GameObject& object, engine::Vector3 from, engine::Vector3 to, float duration,
                                bool realTime, const void* owner, const char* name, std::function<void()> done);
engine::TweenAlpha* PlayAlpha(engine::GameObject& object, float from, float to, float duration, bool realTime,
                              const void* owner, const char* name, std::function<void()> done);

// The save of a panel: subscribes `onSaved` to the save results (it hears only "SaveUserData"),
// marks the play as properly ended when the save closes it, stamps the synchronised time and starts
// the save on `owner`.
void SaveClosedPlay(engine::Component& owner, std::function<void(int state)> onSaved, bool closesPlay = true);

// Raised by a panel whose save failed, so that the player is told (a toast in the game-play scene).
constexpr int CodeSaveFailed = 9011;
// What a panel does once its save has answered, counting its failures in a row in `failedSaves`:
// true when it goes on. A failure raises CodeSaveFailed and keeps the panel, so that the player
// may press again; a second one in a row goes on all the same, with the progress kept in memory
// for the next save (what was saved before stays as it was).
bool GoesOnAfterSave(int state, int& failedSaves, const std::function<void(int code)>& raise);

// Folds a play that is left before its end into the save data: a stage mission that is neither
// attained nor cumulative starts again from 0, the play's health, coins and ammunition are kept,
// and health raised by the stamina buff is taken back to the normal maximum.
void FoldLeftPlay();

void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
// A mission text with its stressed part, "[u]...[/u]", in the label colour `colourTag` ("[rrggbb]").
std::string MissionMarkup(std::string text, std::string_view colourTag);

// Counts as the interface writes them: grouped by threes above 0, plain otherwise.
std::string CountText(long long value);

}  // namespace PanelSupport
