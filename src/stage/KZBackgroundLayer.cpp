/*
 * Covers the length of a chain of pattern sets with copies of one panel template. CreateLayer
 * measures the chain from its first and last set, then makes panels one at a time, each advancing
 * a cursor by the size the panel reports after it is built. Awake must have run first, as the
 * cursor starts from the base offset stored there, and the sets must already be in their chained
 * positions.
 */
#include "stage/KZBackgroundLayer.h"

#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "stage/KZBackgroundPanel.h"
#include "stage/PatternObjectSet.h"
#include "stage/StageScreen.h"

void KZBackgroundLayer::Awake() {
    _thisGameObject = &GetGameObject();
    StageScreen screen = StageScreen::OfMain("KZBackgroundLayer");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;
}

void KZBackgroundLayer::CreateLayer(LayerCreateMode layerCreateMode, const std::string& backgroundSpriteListString,
                                    PatternObjectSet* first, PatternObjectSet* last) {
    if (first == nullptr || last == nullptr) return;
    const engine::Vector3 f = first->GetTransform().Position();
    const engine::Vector3 l = last->GetTransform().Position();
    const engine::Vector2 fs = first->PatternSetSize();
    const engine::Vector2 ls = last->PatternSetSize();
    float extent = 0.0f;
    switch (layerCreateMode) {
        case LayerCreateMode::HORIZONTAL:
            // Positions count as centres, so half of each end set is added: sets at x 0 and 60
            // with widths 20 and 30 give 60 + 10 + 15 = 85.
            extent = l.x - f.x + fs.x / 2 + ls.x / 2;
            break;
        case LayerCreateMode::VERTICAL_UP:
            extent = l.y - f.y + fs.y / 2 + ls.y / 2;
            break;
        case LayerCreateMode::VERTICAL_DOWN:
            // The last set lies below the first in this mode, so the subtraction is turned round
            // to keep the extent positive.
            extent = f.y - l.y + fs.y / 2 + ls.y / 2;
            break;
        default:
            return;
    }
    const bool horizontal = layerCreateMode == LayerCreateMode::HORIZONTAL;
    // The cast carries the number over unchanged, so both enums must keep the same numbering.
    const auto panelMode = static_cast<KZBackgroundPanel::PanelCreateMode>(layerCreateMode);
    float cursor = horizontal ? _baseOffsetTransform.x : _baseOffsetTransform.y;
    // With a zero offset, an extent of 85 and panels 20 long, panels start at 0, 20, 40, 60 and
    // 80; the last one overhangs the end by 15.
    while (cursor < extent) {
        engine::GameObject* made = _backgroundPanel.Instantiate(&GetGameObject());
        KZBackgroundPanel* panel = made != nullptr ? made->GetComponent<KZBackgroundPanel>() : nullptr;
        if (panel == nullptr) {
            engine::Log::Error("KZBackgroundLayer \"" + GetGameObject().Name() + "\": its panel template carries no KZBackgroundPanel");
            if (made != nullptr) engine::Object::Destroy(made);
            return;
        }
        panel->CreatePanel(panelMode, backgroundSpriteListString);
        switch (layerCreateMode) {
            case LayerCreateMode::HORIZONTAL:
                made->GetTransform().SetLocalPosition({cursor, 0.0f, 0.0f});
                break;
            case LayerCreateMode::VERTICAL_UP:
                made->GetTransform().SetLocalPosition({0.0f, cursor, 0.0f});
                break;
            default:
                made->GetTransform().SetLocalPosition({0.0f, -cursor, 0.0f});
                break;
        }
        // The size exists only after CreatePanel has run. The negated comparison used on it also
        // stops on NaN, which a plain test for zero or less would let through.
        const float step = horizontal ? panel->PanelSize().x : panel->PanelSize().y;
        // A panel that covers nothing would repeat for ever.
        if (!(step > 0.0f)) {
            engine::Log::Error("KZBackgroundLayer: the background \"" + backgroundSpriteListString +
                               "\" makes a panel with no size; the backdrop stops there");
            return;
        }
        cursor += step;
    }
}
