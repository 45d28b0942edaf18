/*
 * Builds scrolling backdrops from records of sprite name and speed ratio, and checks both their
 * scrolling and the switch of backdrop when the stage section changes. A stage layer holds one
 * layer per record, and a layer shows a strip of three linked panels. FrameUpdate moves the
 * visible panel and seats its neighbours, while FrameLateUpdate decides which panel is the visible
 * one. The manager keeps one stage layer per section and swaps them in routines, so those tests
 * count frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "balance/ParallaxBackgroundDataStruct.h"
#include "engine/kernel/Template.h"
#include "stage/GameParallaxManager.h"
#include "stage/KZParallaxLayer.h"
#include "stage/KZParallaxPanel.h"
#include "stage/KZParallaxStageLayer.h"
#include "support/stage/StageTestSupport.h"

namespace {

using StageMode = KZParallaxStageLayer::CurrentStageLayerMode;
using stagetest::ScreenHeight;

class ParallaxTest : public stagetest::StageFixture {
protected:
    ParallaxTest() {
        // One sprite 16 wide and 7.2 high per panel.
        _assets.Template("BackgroundSprite/Wide", R"({"name": "Wide", "components": [{"type": "SizedSprite",
            "fields": {"extents": [8, 3.6]}}]})");
        // The templates nest by reference: stage layer, then layer, then panel. Creating the stage
        // layer is enough to produce the whole tree.
        _assets.Template("Stage/ParallaxPanel", R"({"name": "Panel", "components": [{"type": "KZParallaxPanel"}]})");
        _assets.Template("Stage/ParallaxLayer", R"({"name": "Layer", "components": [{"type": "KZParallaxLayer",
            "fields": {"_parallaxPanel": "Stage/ParallaxPanel"}}]})");
        _assets.Template("Stage/ParallaxStageLayer",
                         R"({"name": "StageLayer", "components": [{"type": "KZParallaxStageLayer",
            "fields": {"_parallaxLayer": "Stage/ParallaxLayer"}}]})");
    }

    // The blanks around the first name check that names are trimmed before the sprite is looked
    // up. The ratios 0.3 and 0.1 make the two layers easy to tell apart by distance.
    static std::vector<ParallaxBackgroundDataStruct> NearAndFar() {
        return {ParallaxBackgroundDataStruct::SetParallaxBackgroundData(1, " Wide ", 0.3f),
                ParallaxBackgroundDataStruct::SetParallaxBackgroundData(1, "Wide", 0.1f)};
    }

    KZParallaxStageLayer* StageLayer(std::vector<ParallaxBackgroundDataStruct> records) {
        auto* layer =
            engine::Template::Find("Stage/ParallaxStageLayer").Instantiate()->GetComponent<KZParallaxStageLayer>();
        layer->CreateStageLayer(0, StageMode::MAIN, records);
        return layer;
    }

    // Inactive until the template is assigned, because activation builds the stage layers from the
    // records given to SetStage beforehand.
    GameParallaxManager* Manager() {
        auto* object = engine::GameObject::Create("GameManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<GameParallaxManager>();
        manager->_parallaxStageLayer = engine::Template::Find("Stage/ParallaxStageLayer");
        object->SetActive(true);
        return manager;
    }

    static float X(KZParallaxPanel* panel) { return panel->GetTransform().Position().x; }

    static std::shared_ptr<std::vector<ParallaxBackgroundDataStruct>> Shared(
        std::vector<ParallaxBackgroundDataStruct> list) {
        return std::make_shared<std::vector<ParallaxBackgroundDataStruct>>(std::move(list));
    }
};

TEST_F(ParallaxTest, EachLayerMovesAtItsRatioOfTheCommonSpeed) {
    KZParallaxStageLayer* stage = StageLayer(NearAndFar());
    ASSERT_EQ(stage->ParallaxLayers().size(), 2u);
    KZParallaxLayer* nearLayer = stage->ParallaxLayers()[0].Get();
    KZParallaxLayer* farLayer = stage->ParallaxLayers()[1].Get();
    EXPECT_NEAR(farLayer->GetTransform().LocalPosition().z - nearLayer->GetTransform().LocalPosition().z, 0.001f,
                1e-6f);
    // The backdrop stands where the stage is; only the parallax camera's layer keeps it apart.
    const engine::GameObject& panel = nearLayer->CurrentParallaxPanel()->GetGameObject();
    ASSERT_GT(panel.ChildCount(), 0u);
    for (std::size_t i = 0; i < panel.ChildCount(); ++i)
        EXPECT_EQ(panel.Child(i)->Layer(), KZParallaxPanel::ParallaxLayer);
    stage->FrameUpdate(1.0f);
    EXPECT_FLOAT_EQ(X(nearLayer->CurrentParallaxPanel()), 0.0f) << "nothing moves before the start";

    stage->StartStageLayer(2.0f);
    stage->FrameUpdate(1.0f);
    // Speed 2 for one second at ratio 0.3 gives 0.6, and at ratio 0.1 gives 0.2. A positive speed
    // scrolls to the left.
    EXPECT_FLOAT_EQ(X(nearLayer->CurrentParallaxPanel()), -0.6f);
    EXPECT_FLOAT_EQ(X(farLayer->CurrentParallaxPanel()), -0.2f);
    stage->ChangeSpeedStageLayer(-2.0f);
    stage->FrameUpdate(1.0f);
    EXPECT_NEAR(X(nearLayer->CurrentParallaxPanel()), 0.0f, 1e-6f);
    EXPECT_TRUE(nearLayer->IsMove()) << "a speed change leaves the layers moving";
}

// The three panels form a ring that is re-linked, not rebuilt, as the strip scrolls. Each is 16
// wide, so the switch happens once the visible one is more than 8 from the centre.
TEST_F(ParallaxTest, TheStripRollsOverWhenTheVisiblePanelIsHalfAWidthOff) {
    KZParallaxStageLayer* stage =
        StageLayer({ParallaxBackgroundDataStruct::SetParallaxBackgroundData(1, "Wide", 1.0f)});
    KZParallaxLayer* layer = stage->ParallaxLayers().at(0).Get();
    KZParallaxPanel* first = layer->CurrentParallaxPanel();
    KZParallaxPanel* right = first->LinkBackPanel();
    KZParallaxPanel* left = first->LinkFrontPanel();
    EXPECT_FLOAT_EQ(first->PanelSize().x, 16.0f);
    EXPECT_FLOAT_EQ(X(right), 16.0f);
    EXPECT_FLOAT_EQ(X(left), -16.0f);
    stage->StartStageLayer(1.0f);
    for (int i = 0; i < 8; ++i) {
        stage->FrameUpdate(1.0f);
        stage->FrameLateUpdate(1.0f);
    }
    EXPECT_EQ(layer->CurrentParallaxPanel(), first) << "at x = -8 it is exactly half off";
    // This frame takes the visible panel to -9, past the limit that -8 merely touched.
    stage->FrameUpdate(1.0f);
    stage->FrameLateUpdate(1.0f);
    ASSERT_EQ(layer->CurrentParallaxPanel(), right);
    // The visible panel alone moves by itself; the other two are placed one width to either side
    // of it, so the old one has to stop.
    EXPECT_FALSE(first->IsMove());
    EXPECT_EQ(right->LinkFrontPanel(), first);
    // The panel that was on the left is now the right neighbour, which closes the ring.
    EXPECT_EQ(right->LinkBackPanel(), left);
    stage->FrameUpdate(1.0f);
    // After the switch the new panel stood at -9 + 16 = 7 and has moved one further. Its
    // neighbours follow at 6 - 16 = -10 and 6 + 16 = 22.
    EXPECT_FLOAT_EQ(X(right), 6.0f);
    EXPECT_FLOAT_EQ(X(first), -10.0f) << "the old visible panel is re-seated on the left";
    EXPECT_FLOAT_EQ(X(left), 22.0f);

    // Backwards past +8 the mirror case: the left link becomes visible.
    stage->ChangeSpeedStageLayer(-3.0f);
    // At speed -3 the visible panel goes from 6 to 9 in the first step and is replaced by its left
    // neighbour at -7. That one reaches -1 by the third step and stays visible.
    for (int i = 0; i < 3; ++i) {
        stage->FrameUpdate(1.0f);
        stage->FrameLateUpdate(1.0f);
    }
    EXPECT_EQ(layer->CurrentParallaxPanel(), first);
}

TEST_F(ParallaxTest, AStoppedLayerStillRollsOverButNeitherMovesNorReseats) {
    KZParallaxStageLayer* stage =
        StageLayer({ParallaxBackgroundDataStruct::SetParallaxBackgroundData(1, "Wide", 1.0f)});
    KZParallaxLayer* layer = stage->ParallaxLayers().at(0).Get();
    KZParallaxPanel* first = layer->CurrentParallaxPanel();
    KZParallaxPanel* right = first->LinkBackPanel();
    // Setting a speed does not start the layer, so the panel is put at -9 by hand to get past the
    // limit.
    stage->ChangeSpeedStageLayer(5.0f);
    first->GetTransform().SetPosition({-9.0f, 0.0f, 0.0f});
    stage->FrameUpdate(1.0f);
    EXPECT_FLOAT_EQ(X(first), -9.0f);
    // Seating would have put this panel at -9 + 16 = 7; staying at 16 shows that a stopped layer
    // skips that step.
    EXPECT_FLOAT_EQ(X(right), 16.0f);
    stage->FrameLateUpdate(1.0f);
    EXPECT_EQ(layer->CurrentParallaxPanel(), right);
}

// The main records come as a plain list, the underground and inner ones as lists keyed by map
// index. The same index 1 is used in both keyed lists, so each kind needs its own lookup.
TEST_F(ParallaxTest, BuildsOneStageLayerPerMapWithRecords) {
    SetStage(MapDataStruct::SetMapData(1, 1, "", "", 0), {}, {}, NearAndFar(),
             {MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(1, Shared(NearAndFar())),
              MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(2, Shared({}))},
             {MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(1, Shared(NearAndFar()))});
    GameParallaxManager* manager = Manager();
    ASSERT_NE(manager->CurrentParallaxStageLayer(), nullptr);
    EXPECT_EQ(manager->CurrentParallaxStageLayerMode(), StageMode::MAIN);
    KZParallaxStageLayer* underground = manager->GetKZParallaxStageLayerUnderground(1);
    ASSERT_NE(underground, nullptr);
    EXPECT_EQ(manager->GetKZParallaxStageLayerUnderground(2), nullptr) << "an empty record list builds no layer";
    EXPECT_EQ(underground->GetTransform().Position(), (engine::Vector3{0.0f, -100.0f, 0.0f}));
    EXPECT_FALSE(underground->GetGameObject().ActiveSelf());
    KZParallaxStageLayer* inner = manager->GetKZParallaxStageLayerInner(1);
    ASSERT_NE(inner, nullptr);
    // Inner layers park to the side at height 0, unlike underground ones, which park 100 below.
    EXPECT_EQ(inner->GetTransform().Position(), (engine::Vector3{-200.0f, 0.0f, 0.0f}));

    manager->StartCurrentStageLayer();
    manager->ChangeSpeedStageLayer(2.0f);
    manager->FrameUpdate(0.5f);
    KZParallaxLayer* nearLayer = manager->CurrentParallaxStageLayer()->ParallaxLayers().at(0).Get();
    // Ratio 0.3 times speed 2 times half a second gives 0.3 to the left.
    EXPECT_FLOAT_EQ(X(nearLayer->CurrentParallaxPanel()), -0.3f);
}

// The backdrop has to seem to rise while the character falls, so both layers move up together: the
// underground one from -7.7 to 0, the main one from 0 to 7.7.
TEST_F(ParallaxTest, TheDropIntoTheUndergroundLiftsBothLayersUntilTheMainOneIsOutOfView) {
    SetStage(MapDataStruct::SetMapData(1, 1, "", "", 0), {}, {}, NearAndFar(),
             {MapParallaxBackgroundDataStruct::SetMapParallaxBackgroundData(1, Shared(NearAndFar()))});
    GameParallaxManager* manager = Manager();
    KZParallaxStageLayer* main = manager->MainParallaxStageLayer();
    KZParallaxStageLayer* underground = manager->GetKZParallaxStageLayerUnderground(1);
    manager->ChangeSpeedStageLayer(1.5f);
    manager->StartRoutine("Drop", manager->ChangeStageActiveFromMainToUnderground(60.0f, 1));
    EXPECT_TRUE(underground->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(underground->GetTransform().Position().y, -ScreenHeight - 0.5f);
    // Asked for while the first change is running, so it must be ignored and leave the lift
    // undisturbed.
    manager->StartRoutine("Again", manager->ChangeStageFromMainToUnderground(0.0f, 1));
    Frames(8);  // 7.7 at 1 a frame: the eighth step overshoots and snaps
    EXPECT_FLOAT_EQ(main->GetTransform().Position().y, ScreenHeight + 0.5f);
    EXPECT_TRUE(manager->IsChangeStageState());
    // The snap and the swap fall in different frames: the layers are already in place, and this
    // frame makes the underground one current and ends the change.
    Frames(1);
    EXPECT_FALSE(manager->IsChangeStageState());
    EXPECT_EQ(manager->CurrentParallaxStageLayer(), underground);
    EXPECT_EQ(manager->CurrentParallaxStageLayerMode(), StageMode::UNDERGROUND);
    EXPECT_FLOAT_EQ(underground->GetTransform().Position().y, 0.0f);
    // The speed was set while the main layer was current; the change hands it on, so scrolling
    // does not halt at the border.
    EXPECT_FLOAT_EQ(underground->CurrentStageLayerMoveSpeed(), 1.5f);
    EXPECT_FALSE(main->GetGameObject().ActiveSelf());

    manager->StartRoutine("Deeper", manager->ChangeStageFromMainToUnderground(0.0f, 1));
    EXPECT_FALSE(manager->IsChangeStageState()) << "a change from main does nothing outside the main layer";
    manager->StartRoutine("Up", manager->ChangeStageActiveFromUndergroundToMain(60.0f));
    Frames(30);
    EXPECT_EQ(manager->CurrentParallaxStageLayer(), main);
    EXPECT_FLOAT_EQ(main->GetTransform().Position().y, 0.0f);
    EXPECT_EQ(underground->GetTransform().Position(), (engine::Vector3{0.0f, -100.0f, 0.0f}));
    EXPECT_FALSE(underground->GetGameObject().ActiveSelf());
}

// Section 7 has no records, so there is no layer to swap in. The main layer is still stopped,
// hidden and parked, but remains the current one, which lets the return find it and start it
// again.
TEST_F(ParallaxTest, AChangeToASectionWithoutParallaxStillPutsTheMainLayerAway) {
    SetStage(MapDataStruct::SetMapData(1, 1, "", "", 0), {}, {}, NearAndFar());
    GameParallaxManager* manager = Manager();
    KZParallaxStageLayer* main = manager->MainParallaxStageLayer();
    manager->StartCurrentStageLayer();
    manager->StartRoutine("In", manager->ChangeStageFromMainToInner(0.0f, 7));
    Frames(3);
    EXPECT_FALSE(main->GetGameObject().ActiveSelf());
    EXPECT_EQ(main->GetTransform().Position(), (engine::Vector3{-200.0f, 0.0f, 0.0f}));
    EXPECT_EQ(manager->CurrentParallaxStageLayer(), main);
    EXPECT_FALSE(main->ParallaxLayers().at(0)->IsMove());
    manager->StartRoutine("Out", manager->ChangeStageFromInnerToMain(0.0f));
    Frames(40);
    EXPECT_TRUE(main->GetGameObject().ActiveSelf());
    EXPECT_EQ(main->GetTransform().Position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(main->ParallaxLayers().at(0)->IsMove());
}

// The stage-layer template contains a manager pointing back at the same template, so building
// without a guard would nest without end. The outer manager still gets its layer, and one error is
// logged.
TEST_F(ParallaxTest, AStageLayerTemplateHoldingAManagerBuildsOnce) {
    _assets.Template("Stage/ParallaxLoop", R"({"name": "Loop", "components": [{"type": "KZParallaxStageLayer",
        "fields": {"_parallaxLayer": "Stage/ParallaxLayer"}}], "children": [{"name": "Inner",
        "components": [{"type": "GameParallaxManager", "fields": {"_parallaxStageLayer": "Stage/ParallaxLoop"}}]}]})");
    SetStage(MapDataStruct::SetMapData(1, 1, "", "", 0), {}, {}, NearAndFar());
    auto* object = engine::GameObject::Create("GameManager");
    object->SetActive(false);
    auto* manager = object->AddComponent<GameParallaxManager>();
    manager->_parallaxStageLayer = engine::Template::Find("Stage/ParallaxLoop");
    object->SetActive(true);
    EXPECT_NE(manager->CurrentParallaxStageLayer(), nullptr);
    EXPECT_EQ(_errors.size(), 1u);
}

}  // namespace
