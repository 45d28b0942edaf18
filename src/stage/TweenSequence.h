#pragma once

// Plays interface tweens one after another: each one's end starts the next, and the end of the
// last runs the sequence's own finished callbacks and switches the sequence off. The sequence has
// no value and no clock of its own.
//
//     TweenSequence* intro = panel->GetComponent<TweenSequence>();
//     intro->onFinished.Add(this, "IntroDone", [this] { IntroDone(); });
//     intro->SetEnabled(true);   // plays tweeners[0], then [1], ...
//
// Switching a finished sequence on again plays the whole list again from its first tweener.

#include <vector>

#include "engine/kernel/Handle.h"
#include "engine/ui/Tweener.h"

class TweenSequence : public engine::Tweener {
public:
    std::vector<engine::Handle<engine::Tweener>> tweeners;
    int currentTweenIndex = 0;

    static TweenSequence* Begin(engine::GameObject& object, float duration) {
        return engine::Tweener::Begin<TweenSequence>(object, duration);
    }

    void OnTweenFinished();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override {}
    void OnUpdate(float factor, bool isFinished) override {
        (void)factor;
        (void)isFinished;
    }

private:
    int Count() const { return static_cast<int>(tweeners.size()); }
};
