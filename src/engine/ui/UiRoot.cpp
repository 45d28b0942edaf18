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

std::vector<UiWidget*> UiRoot::DrawOrder() const {
    struct Entry {
        std::tuple<int, int, int> key;
        UiWidget* widget;
    };
    std::vector<Entry> entries;
    int order = 0;
    GetGameObject().VisitTree(
        [&](GameObject& object) {
            for (UiWidget* widget : object.GetComponents<UiWidget>()) {
                if (!widget->Enabled()) continue;
                UiPanel* panel = widget->Panel();
                entries.push_back({{panel != nullptr ? panel->Depth() : 0, widget->Depth(), order++}, widget});
            }
        },
        false);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<UiWidget*> widgets;
    widgets.reserve(entries.size());
    for (const Entry& entry : entries) widgets.push_back(entry.widget);
    return widgets;
}

void UiRoot::Draw(Renderer& renderer) {
    for (UiWidget* widget : DrawOrder()) {
        if (widget->FinalAlpha() <= 0.0f) continue;
        renderer.SetDrawingOwner(widget);
        widget->DrawWidget(renderer);
    }
    renderer.SetDrawingOwner(this);
}

}  // namespace engine
