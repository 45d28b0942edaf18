/*
 * Assembles a row or stack of sprites into one panel and handles the geometry of scrolling it.
 * CreatePanel measures the total size as it places the pieces, and both the seating of neighbours
 * and the end-of-travel test depend on that size. The owning layer is expected to translate the
 * panel, then call FrameUpdate to seat its links, then FrameLateUpdate to raise an event if the
 * panel has gone too far.
 */
#include "stage/KZParallaxPanel.h"

#include <algorithm>
#include <cmath>

#include "balance/StageMapStrings.h"
#include "engine/kernel/GameObject.h"
#include "stage/StageScreen.h"

void KZParallaxPanel::Awake() {
    _thisGameObject = &GetGameObject();
    StageScreen screen = StageScreen::OfParallax("KZParallaxPanel");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;
}

void KZParallaxPanel::CreatePanel(CurrentPanelMode panelMoveMode, std::string backgroundSpriteListString) {
    _panelMoveMode = panelMoveMode;
    const bool horizontal = panelMoveMode == CurrentPanelMode::HORIZONTAL;
    const float w = _screenSize.x, h = _screenSize.y;
    float edge = horizontal ? _baseOffsetTransform.x : _baseOffsetTransform.y;
    const auto names = StageMapStrings::ParallaxResourceNames(backgroundSpriteListString);
    for (std::size_t i = 0; i < names.size(); ++i) {
        BackgroundPiece made = BackgroundPiece::Make(names[i], {w, _baseOffsetTransform.y}, GetGameObject());
        if (made.object == nullptr) continue;
        made.object->SetLayer(ParallaxLayer);
        // A piece without bounds cannot be measured, so it takes up no room and the next one
        // starts at the same edge.
        if (!made.spriteBounds) continue;
        const float ex = made.spriteBounds->extents.x, ey = made.spriteBounds->extents.y;
        const float cx = made.spriteBounds->center.x, cy = made.spriteBounds->center.y;
        // Depth follows the index in the name list, so a skipped name leaves a gap: the third name
        // gets 0.002 even if the second made nothing.
        const float depth = static_cast<float>(i) * 0.001f;
        if (horizontal) {
            // Subtracting the bounds centre lines up the sprite's edge whatever its pivot. With
            // edge 0, ex 3, cx 0.5 and w 12, x is -3.5, which puts the left side at -6; the edge
            // then moves on to 6.
            made.object->GetTransform().SetLocalPosition({edge + ex - cx - w / 2, ey - cy - h / 2, depth + 12});
            edge += 2 * ex;
            _panelSize = {edge, std::max(2 * ey, 0.0f)};
        } else {
            made.object->GetTransform().SetLocalPosition({ex - cx - w / 2, edge + ey - cy - h / 2, depth + 10});
            edge += 2 * ey;
            _panelSize = {std::max(2 * ex, 0.0f), edge};
        }
    }
}

void KZParallaxPanel::FrameUpdate(float deltaTime) {
    (void)deltaTime;
    ParallaxPanelMoveModule();
}

void KZParallaxPanel::FrameLateUpdate(float deltaTime) {
    (void)deltaTime;
    CheckPanelState();
}

void KZParallaxPanel::TranslateParallaxPanel(float deltaTime, float moveSpeed) {
    if (!_isMove) return;
    const bool horizontal = _panelMoveMode == CurrentPanelMode::HORIZONTAL;
    // A positive speed scrolls left or down, a negative one right or up.
    const engine::Vector3 step = horizontal ? engine::Vector3{-deltaTime * moveSpeed, 0.0f, 0.0f}
                                            : engine::Vector3{0.0f, -deltaTime * moveSpeed, 0.0f};
    // A NaN step would stick in the position for good, so that frame's move is dropped.
    if (std::isnan(step.x) || std::isnan(step.y)) return;
    GetTransform().Translate(step);
}

void KZParallaxPanel::ParallaxPanelMoveModule() {
    if (!_isMove) return;
    const engine::Vector3 at = GetTransform().Position();
    const bool horizontal = _panelMoveMode == CurrentPanelMode::HORIZONTAL;
    auto seat = [&](KZParallaxPanel* link, float sign) {
        if (link == nullptr) return;
        engine::Transform& transform = link->GetTransform();
        engine::Vector3 position = transform.Position();
        if (horizontal) {
            // Only the scrolling axis is rewritten. At x 2 with a width of 10 and links 6 wide,
            // front lands on -6 and back on 10.
            position.x = at.x + sign * (_panelSize.x / 2 + link->_panelSize.x / 2);
        } else {
            position.y = at.y + sign * (_panelSize.y / 2 + link->_panelSize.y / 2);
        }
        transform.SetPosition(position);
    };
    seat(_linkFrontPanel.Get(), -1.0f);
    seat(_linkBackPanel.Get(), 1.0f);
}

void KZParallaxPanel::CheckPanelState() {
    const engine::Vector3 at = GetTransform().Position();
    const bool horizontal = _panelMoveMode == CurrentPanelMode::HORIZONTAL;
    const float position = horizontal ? at.x : at.y;
    const float base = horizontal ? _baseOffsetTransform.x : _baseOffsetTransform.y;
    const float half = (horizontal ? _panelSize.x : _panelSize.y) / 2;
    // The comparisons are strict: with base 0 and width 10, a panel at exactly -5 raises nothing
    // and one at -5.1 raises the back end. At most one event is raised per call.
    if (position < base - half) {
        ParallaxPanelMoveScreenBackEnd.Raise(this);
    } else if (position > base + half) {
        ParallaxPanelMoveScreenFrontEnd.Raise(this);
    }
}

void KZParallaxPanel::SetActivePanel(bool isActive) {
    GetGameObject().SetActive(isActive);
}
