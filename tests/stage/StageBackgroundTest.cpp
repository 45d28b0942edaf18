/*
 * Tests how a backdrop text such as `A+>B` becomes placed sprites, and how a layer repeats the
 * resulting panel. The fixture writes small sprite templates of known size, so corners and panel
 * sizes can be worked out by hand. The tests climb from a single panel, through a layer stretched
 * between two pattern sets, to a whole stage set built by the manager. Pieces start at the
 * bottom-left corner of the screen, which is why the expected corners contain -W/2 and -H/2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Template.h"
#include "stage/GameStageManager.h"
#include "stage/GameStageSet.h"
#include "stage/KZBackgroundLayer.h"
#include "stage/KZBackgroundPanel.h"
#include "stage/PatternObjectSet.h"
#include "support/stage/StageTestSupport.h"

namespace {

using PanelMode = KZBackgroundPanel::PanelCreateMode;
using stagetest::ScreenHeight;
using stagetest::ScreenWidth;
// Short names keep the expected corners in the tables below readable as sums.
constexpr float W = ScreenWidth, H = ScreenHeight;

class StageBackgroundTest : public stagetest::StageFixture {
protected:
    // The layer template refers to the panel template by name, and panels find their sprites by
    // the name after `BackgroundSprite/`, so all of them are written before a test creates
    // anything.
    StageBackgroundTest() {
        // A: 4 x 3 about its own origin; B: 5.6 x 3; xA: a name that begins like a prefix would not.
        Sprite("A", 2.0f, 1.5f);
        Sprite("B", 2.8f, 1.5f);
        Sprite("xA", 2.0f, 1.5f);
        _assets.Template("Stage/BackgroundPanel",
                         R"({"name": "Panel", "components": [{"type": "KZBackgroundPanel"}]})");
        _assets.Template("Stage/BackgroundLayer", R"({"name": "Layer", "components": [{"type": "KZBackgroundLayer",
            "fields": {"_backgroundPanel": "Stage/BackgroundPanel"}}]})");
    }

    // Takes half sizes: extents of 2 and 1.5 make a piece 4 wide and 3 high.
    void Sprite(const std::string& name, float ex, float ey) {
        _assets.Template("BackgroundSprite/" + name,
                         R"({"name": ")" + name +
                             R"(", "components": [{"type": "SizedSprite", "fields": {"extents": [)" +
                             std::to_string(ex) + ", " + std::to_string(ey) + "]}}]}");
    }

    KZBackgroundPanel* Panel(PanelMode mode, const std::string& text) {
        auto* panel = engine::GameObject::Create("Panel")->AddComponent<KZBackgroundPanel>();
        panel->CreatePanel(mode, text);
        return panel;
    }

    // Bottom-left corner of the i-th piece, in the panel's coordinates.
    static engine::Vector2 Corner(KZBackgroundPanel* panel, std::size_t i) {
        // Children are counted in the order the pieces were created; tokens that give no piece
        // take no index.
        engine::GameObject* piece = panel->GetGameObject().Child(i);
        auto* sprite = piece->GetComponent<engine::Sprite>();
        engine::Bounds b = sprite->GetUntrimmedBounds();
        engine::Vector3 p = piece->GetTransform().LocalPosition();
        // The bounds are relative to the piece, so its position is added before going from the
        // centre back by the extents.
        return {p.x + b.center.x - b.extents.x, p.y + b.center.y - b.extents.y};
    }
};

TEST_F(StageBackgroundTest, PiecesLandByTheirPrefixes) {
    struct Case {
        PanelMode mode;
        const char* text;
        engine::Vector2 secondCorner;
        engine::Vector2 size;
    };
    // `-` puts a piece to the right, `>` above and `<` below, whatever the mode; without a prefix
    // the mode decides. In `A+-A` the second piece starts 4 further right and the panel grows to 8
    // x 3. `ScreenSize` adds W between two pieces, while `Nothing` names no template and takes no
    // room. The `x` of `xA` belongs to the name.
    const Case cases[] = {
        {PanelMode::VERTICAL_UP, "A+-A", {4.0f - W / 2, -H / 2}, {8.0f, 3.0f}},
        {PanelMode::HORIZONTAL, "A+>A", {-W / 2, 3.0f - H / 2}, {4.0f, 6.0f}},
        {PanelMode::HORIZONTAL, "A+<A", {-W / 2, -3.0f - H / 2}, {4.0f, 6.0f}},
        {PanelMode::HORIZONTAL, "A+ScreenSize+A", {4.0f + W - W / 2, -H / 2}, {8.0f + W, 3.0f}},
        {PanelMode::HORIZONTAL, "A+-A", {4.0f - W / 2, -H / 2}, {8.0f, 3.0f}},
        {PanelMode::VERTICAL_UP, "A+>A", {-W / 2, 3.0f - H / 2}, {4.0f, 6.0f}},
        {PanelMode::VERTICAL_DOWN, "A+A", {-W / 2, -3.0f - H / 2}, {4.0f, 6.0f}},
        {PanelMode::HORIZONTAL, "A+Nothing+xA", {4.0f - W / 2, -H / 2}, {8.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KZBackgroundPanel* panel = Panel(c.mode, c.text);
        // Stops here on a wrong count, since the checks below reach for the second child.
        ASSERT_EQ(panel->GetGameObject().ChildCount(), 2u);
        EXPECT_EQ(Corner(panel, 0), (engine::Vector2{-W / 2, -H / 2}));
        EXPECT_EQ(Corner(panel, 1), c.secondCorner);
        EXPECT_EQ(panel->PanelSize(), c.size);
        EXPECT_EQ(panel->GetGameObject().Child(1)->Layer(), KZBackgroundPanel::BackgroundLayer);
    }
}

TEST_F(StageBackgroundTest, GapsMoveTheEdgesOnly) {
    // 3 for the sprite plus a gap of 2.5 gives a height of 5.5; the width stays 4.
    KZBackgroundPanel* down = Panel(PanelMode::VERTICAL_DOWN, "A+2.5");
    EXPECT_EQ(down->PanelSize(), (engine::Vector2{4.0f, 5.5f}));
    // With `>` the screen gap is measured in height: 3 + H + 3 in all, with the second sprite
    // starting 3 + H above the first.
    KZBackgroundPanel* above = Panel(PanelMode::HORIZONTAL, "A+>ScreenSize+>A");
    EXPECT_EQ(above->PanelSize(), (engine::Vector2{4.0f, 6.0f + H}));
    EXPECT_EQ(Corner(above, 1), (engine::Vector2{-W / 2, 3.0f + H - H / 2}));
}

TEST_F(StageBackgroundTest, TokensAreUsedAsWrittenAndANamedTemplateComesBeforeAGap) {
    // Templates whose names also read as the screen gap and as a number.
    Sprite("ScreenSize", 1.0f, 1.5f);
    Sprite("7", 1.0f, 1.5f);
    struct Case {
        const char* text;
        std::size_t pieces;
        engine::Vector2 size;
    };
    // All the sprites added here are 2 wide, so `A+7` measures 4 + 2 = 6 when the template wins,
    // where a gap would give 4 + 7 = 11. `A+8` does become a gap: 4 + 8 = 12, with one piece.
    const Case cases[] = {
        {" A+A +A", 1u, {4.0f, 3.0f}},  // a blank is part of the name, which then names nothing
        {"A+ScreenSize", 2u, {6.0f, 3.0f}},
        {"A+7", 2u, {6.0f, 3.0f}},
        {"A+8", 1u, {12.0f, 3.0f}},  // no template "8": a gap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KZBackgroundPanel* panel = Panel(PanelMode::HORIZONTAL, c.text);
        EXPECT_EQ(panel->GetGameObject().ChildCount(), c.pieces);
        EXPECT_EQ(panel->PanelSize(), c.size);
    }
}

TEST_F(StageBackgroundTest, TheLayerRepeatsItsPanelUntilTheSetsAreCovered) {
    PatternSet("Wide", 10.0f, 0.0f);
    engine::Template wide = engine::Template::Find("StagePatternSet/Wide");
    auto* first = wide.Instantiate({0.0f, 0.0f, 0.0f})->GetComponent<PatternObjectSet>();
    // Two sets 10 wide and 30 apart span 40 from edge to edge.
    auto* last = wide.Instantiate({30.0f, 0.0f, 0.0f})->GetComponent<PatternObjectSet>();
    first->ResetPatternObjects(0.0f, 1);
    last->ResetPatternObjects(0.0f, 1);
    auto* layer = engine::Template::Find("Stage/BackgroundLayer").Instantiate()->GetComponent<KZBackgroundLayer>();
    layer->CreateLayer(KZBackgroundLayer::LayerCreateMode::HORIZONTAL, "B+B", first, last);
    std::vector<float> xs;
    for (std::size_t i = 0; i < layer->GetGameObject().ChildCount(); ++i) {
        xs.push_back(layer->GetGameObject().Child(i)->GetTransform().LocalPosition().x);
    }
    // `B+B` is 2 x 5.6 = 11.2 wide. Three panels reach 33.6, short of 40; the fourth starts there
    // and reaches 44.8.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_FLOAT_EQ(xs[1], 11.2f);
    EXPECT_FLOAT_EQ(xs[3], 33.6f);
    EXPECT_TRUE(_errors.empty());
}

// Guards against an endless loop: a panel without length in the layer's direction would never
// reach the far end.
TEST_F(StageBackgroundTest, APanelThatCoversNothingStopsTheRepeatAndIsLogged) {
    PatternSet("Wide", 10.0f, 0.0f);
    auto* set = engine::Template::Find("StagePatternSet/Wide").Instantiate()->GetComponent<PatternObjectSet>();
    set->ResetPatternObjects(0.0f, 1);
    auto* layer = engine::Template::Find("Stage/BackgroundLayer").Instantiate()->GetComponent<KZBackgroundLayer>();
    // `Nothing` gives no piece and `-` turns the gap sideways, so the panel has no height to climb
    // by. One panel is still created before the repeat gives up with a single error.
    layer->CreateLayer(KZBackgroundLayer::LayerCreateMode::VERTICAL_UP, "Nothing+-2.5", set, set);
    EXPECT_EQ(layer->GetGameObject().ChildCount(), 1u);
    EXPECT_EQ(_errors.size(), 1u);
}

TEST_F(StageBackgroundTest, AStageSetPlacesItsBackdropAtItsFirstScreen) {
    _assets.Template("Stage/GameStageSet", R"({"name": "GameStageSet", "components": [{"type": "GameStageSet",
        "fields": {"_backgroundLayer": "Stage/BackgroundLayer"}}]})");
    PatternSet("1/Main/A", 10.0f, 0.0f);
    PatternSet("1/Main/B", 6.0f, 1.0f);
    // Two pattern sets, `A` and `B`, over a backdrop made of the 4 wide sprite `A`.
    SetStage(MapDataStruct::SetMapData(1, 1, "A+B", "A", 0));
    auto* controller = engine::GameObject::Create("Controller");
    // Kept inactive so that the manager does not start before its stage set template is assigned
    // below; activating the object then builds the stage.
    controller->SetActive(false);
    auto* manager = controller->AddComponent<GameStageManager>();
    manager->_gameStageSet = engine::Template::Find("Stage/GameStageSet");
    controller->SetActive(true);
    KZBackgroundLayer* layer = manager->CurrentStageSet()->GetGameObject().GetComponentInChildren<KZBackgroundLayer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetTransform().Position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    // Sets 7 apart, 10 and 6 wide: an extent of 15 takes four panels of 4.
    EXPECT_EQ(layer->GetGameObject().ChildCount(), 4u);
}

}  // namespace
