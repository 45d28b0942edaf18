#pragma once

// The toast's box: shows a message, waits its display time and fades out over half a second on
// real time (so it also fades while the game is paused), then reports 1001.

#include <functional>
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class TweenAlpha;
class UiLabel;
class UiSprite;
}  // namespace engine

class ToastContainer : public engine::Component {
public:
    static constexpr int FadeDone = 1001;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr std::size_t ToastTextRoom = 256;

    using ToastContainerDelegate = std::function<void(ToastContainer*, int)>;
    engine::Event<ToastContainer*, int> ToastContainerEvent;

    void InitToastContainer();
    void AppearToastContainer(std::string_view toastMessage, float displayTime);
    void DisappearToastContainer();
    void ToastContainerTweenAlphaDone();

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Handle<engine::UiSprite> _toastBgSprite;
    engine::Handle<engine::UiLabel> _toastMessageLabel;
    engine::Handle<engine::TweenAlpha> _toastContainerTweenAlpah;
};
