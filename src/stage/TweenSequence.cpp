/*
 * Chains the tweeners by listening for their ends: Awake subscribes to them and holds them off,
 * OnEnable starts the first, and OnTweenFinished advances the shared currentTweenIndex and starts
 * the next until the list runs out.
 */
#include "stage/TweenSequence.h"

void TweenSequence::Awake() {
    for (const engine::Handle<engine::Tweener>& tweener : tweeners) {
        if (!tweener) continue;
        tweener->onFinished.Add(this, "OnTweenFinished", [this] { OnTweenFinished(); });
        tweener->SetEnabled(false);
    }
}

void TweenSequence::OnEnable() {
    if (tweeners.empty()) return;
    if (currentTweenIndex >= Count()) {
        // A replay: without this the first tweener's end would end the sequence at once.
        currentTweenIndex = 0;
        for (const engine::Handle<engine::Tweener>& tweener : tweeners) {
            if (tweener) tweener->ResetToBeginning();
        }
    }
    if (tweeners.front()) tweeners.front()->SetEnabled(true);
}

void TweenSequence::OnDisable() {
    for (const engine::Handle<engine::Tweener>& tweener : tweeners) {
        if (tweener) tweener->SetEnabled(false);
    }
}

void TweenSequence::OnTweenFinished() {
    int finished = currentTweenIndex;
    currentTweenIndex = finished + 1;
    // With three tweeners, the end of index 2 has already moved currentTweenIndex to 3, the value
    // OnEnable takes as a completed run to rewind.
    if (finished >= Count() - 1) {
        onFinished.Run();
        SetEnabled(false);
        return;
    }
    if (currentTweenIndex < 0) return;
    if (engine::Tweener* next = tweeners[static_cast<std::size_t>(currentTweenIndex)].Get()) next->SetEnabled(true);
}
