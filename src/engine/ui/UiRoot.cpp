/*
 * Walks the tree under the root for enabled widgets and draws them by panel depth, widget depth
 * and tree order. The sorted list is kept and rebuilt only when a walk differs from the last one.
 */
#include "engine/ui/UiRoot.h"

#include <algorithm>
#include <tuple>

#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiWidget.h"

namespace engine {

void UiRoot::Awake() {
    float unit = 1.0f / PixelsPerUnit;
    GetTransform().SetLocalScale({unit, unit, 1.0f});
}

const std::vector<UiWidget*>& UiRoot::CurrentDrawOrder() const {
    _walking.clear();
    int order = 0;
    GetGameObject().VisitTree(
        [&](GameObject& object) {
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                auto* widget = dynamic_cast<UiWidget*>(object.ComponentAt(i));
                if (widget == nullptr || !widget->Enabled()) continue;
                UiPanel* panel = widget->Panel();
                // The running number makes each key unique, so widgets of equal depth keep tree
                // order although std::sort is not stable. A widget without a panel counts as panel
                // depth 0.
                _walking.push_back({{panel != nullptr ? panel->Depth() : 0, widget->Depth(), order++}, widget});
            }
        },
        false);
    auto same = [](const Entry& a, const Entry& b) { return a.widget == b.widget && a.key == b.key; };
    if (std::equal(_walking.begin(), _walking.end(), _walked.begin(), _walked.end(), same)) return _sorted;
    _walked.swap(_walking);
    // `_walked` must stay in tree order for the next comparison, so the sorting is done on a copy.
    _walking = _walked;
    std::sort(_walking.begin(), _walking.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    _sorted.clear();
    for (const Entry& entry : _walking) _sorted.push_back(entry.widget);
    return _sorted;
}

void UiRoot::Draw(Renderer& renderer) {
    for (UiWidget* widget : CurrentDrawOrder()) {
        if (widget->FinalAlpha() <= 0.0f) continue;
        renderer.SetDrawingOwner(widget);
        widget->DrawWidget(renderer);
    }
    renderer.SetDrawingOwner(this);
}

}  // namespace engine
