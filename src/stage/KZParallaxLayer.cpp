/*
 * Builds three panels from one template and passes the role of current panel around among them as
 * the strip scrolls. Each frame FrameUpdate moves the current panel, which then pulls its two
 * neighbours along; FrameLateUpdate lets it test its position and raise an event. The handlers for
 * those events call RollTo, which gives the three panels new roles without creating or destroying
 * any.
 */
#include "stage/KZParallaxLayer.h"

#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "stage/KZParallaxPanel.h"
#include "stage/StageScreen.h"

void KZParallaxLayer::Awake() {
    _thisGameObject = &GetGameObject();
    StageScreen screen = StageScreen::OfParallax("KZParallaxLayer");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;
}

void KZParallaxLayer::SetIsMove(bool isMove) {
    _isMove = isMove;
    // Only the current panel is told; RollTo hands the stored flag to whichever panel takes over.
    if (KZParallaxPanel* current = _currentParallaxPanel.Get()) current->SetIsMove(isMove);
}

void KZParallaxLayer::CreateLayer(CurrentLayerMoveMode layerMoveMode, float moveSpeedRatio,
                                  const std::string& backgroundSpriteListString) {
    _currentLayerMoveMode = layerMoveMode;
    _moveSpeedRatio = moveSpeedRatio;
    _rollingPanelList.clear();
    // The cast relies on both enums keeping the same numbers, 0 for horizontal and 1 for vertical.
    const auto panelMode = static_cast<KZParallaxPanel::CurrentPanelMode>(layerMoveMode);
    for (int i = 0; i < PanelCount; ++i) {
        engine::GameObject* made = _parallaxPanel.Instantiate();
        KZParallaxPanel* panel = made != nullptr ? made->GetComponent<KZParallaxPanel>() : nullptr;
        if (panel == nullptr) {
            engine::Log::Error("KZParallaxLayer: its panel template is missing or carries no KZParallaxPanel");
            if (made != nullptr) engine::Object::Destroy(made);
            _rollingPanelList.clear();
            return;
        }
        panel->CreatePanel(panelMode, backgroundSpriteListString);
        made->SetParent(&GetGameObject(), true);
        // PanelSize is known only after CreatePanel. The panel waits a full screen width plus its
        // own width to the right until ReadyMovePanel seats it.
        made->GetTransform().SetPosition({_screenSize.x + panel->PanelSize().x, _baseOffsetTransform.y, 0.0f});
        panel->SetPanelIndexNumber(-1);
        panel->SetLinkFrontPanel(nullptr);
        panel->SetLinkBackPanel(nullptr);
        _rollingPanelList.emplace_back(panel);
    }
    ReadyMovePanel();
}

void KZParallaxLayer::ReadyMovePanel() {
    if (_rollingPanelList.size() != PanelCount) return;
    KZParallaxPanel* current = _rollingPanelList[0].Get();
    KZParallaxPanel* back = _rollingPanelList[1].Get();
    KZParallaxPanel* front = _rollingPanelList[2].Get();
    if (current == nullptr || back == nullptr || front == nullptr) return;
    // List order fixes the first roles: panel 0 is current, panel 1 waits behind it and panel 2 in
    // front.
    RollTo(current, front, back);
    const float bx = _baseOffsetTransform.x, by = _baseOffsetTransform.y;
    const engine::Vector2 c = current->PanelSize(), f = front->PanelSize(), b = back->PanelSize();
    current->GetTransform().SetPosition({bx, by, 0.0f});
    if (_currentLayerMoveMode == CurrentLayerMoveMode::HORIZONTAL) {
        // Centres lie half of each panel apart so the edges touch: with bx 0, a current width of
        // 10 and neighbours 6 wide, front goes to -8 and back to 8.
        front->GetTransform().SetPosition({bx - c.x / 2 - f.x / 2, by, 0.0f});
        back->GetTransform().SetPosition({bx + c.x / 2 + b.x / 2, by, 0.0f});
    } else {
        front->GetTransform().SetPosition({bx, by - c.y / 2 - f.y / 2, 0.0f});
        back->GetTransform().SetPosition({bx, by + c.y / 2 + b.y / 2, 0.0f});
    }
}

// Makes one panel current and links its neighbours to it. The other two keep old links, which do
// no harm to the roll because links are read from the current panel and rewritten on each change
// of roles.
void KZParallaxLayer::RollTo(KZParallaxPanel* current, KZParallaxPanel* front, KZParallaxPanel* back) {
    for (std::size_t i = 0; i < _rollingPanelList.size(); ++i) {
        KZParallaxPanel* panel = _rollingPanelList[i].Get();
        if (panel == nullptr) continue;
        panel->SetPanelIndexNumber(static_cast<int>(i));
        // Clearing all three panels first leaves the new current one as the only panel this layer
        // listens to, and keeps a returning panel from being subscribed twice.
        panel->ParallaxPanelMoveScreenFrontEnd.Clear();
        panel->ParallaxPanelMoveScreenBackEnd.Clear();
        panel->SetIsMove(false);
    }
    _currentParallaxPanel = current;
    current->SetLinkFrontPanel(front);
    current->SetLinkBackPanel(back);
    current->ParallaxPanelMoveScreenFrontEnd.Subscribe(this, &KZParallaxLayer::ParallaxPanelMoveScreenFrontEnd);
    current->ParallaxPanelMoveScreenBackEnd.Subscribe(this, &KZParallaxLayer::ParallaxPanelMoveScreenBackEnd);
    current->SetIsMove(_isMove);
}

void KZParallaxLayer::ParallaxPanelMoveScreenBackEnd(KZParallaxPanel* panel) {
    KZParallaxPanel* front = panel->LinkFrontPanel();
    KZParallaxPanel* back = panel->LinkBackPanel();
    if (front == nullptr || back == nullptr) return;
    // The panel that scrolled off becomes the front and the old front moves round to the back.
    // From current 0, back 1, front 2 this gives current 1, back 2, front 0.
    RollTo(back, panel, front);
}

void KZParallaxLayer::ParallaxPanelMoveScreenFrontEnd(KZParallaxPanel* panel) {
    KZParallaxPanel* front = panel->LinkFrontPanel();
    KZParallaxPanel* back = panel->LinkBackPanel();
    if (front == nullptr || back == nullptr) return;
    // The mirror case for a strip running the other way: from current 0, back 1, front 2 it gives
    // current 2, back 0, front 1.
    RollTo(front, back, panel);
}

void KZParallaxLayer::FrameUpdate(float deltaTime) {
    KZParallaxPanel* current = _currentParallaxPanel.Get();
    if (current == nullptr) return;
    // Moving comes before the panel's FrameUpdate, which seats the neighbours against the new
    // position; the other way round they would trail by one step.
    current->TranslateParallaxPanel(deltaTime, _moveSpeedRatio * _currentLayerMoveSpeed);
    current->FrameUpdate(deltaTime);
}

void KZParallaxLayer::FrameLateUpdate(float deltaTime) {
    if (KZParallaxPanel* current = _currentParallaxPanel.Get()) current->FrameLateUpdate(deltaTime);
}
