/*
 * Checks the stage names in the game's own tables against the real assets folder rather than
 * against made-up test data. The fixture points an engine at that folder and registers the render
 * and stage components, so templates can be looked up by name. One test gathers the sprite names
 * out of the stage table and follows each from template to sprite to atlas frame. The other checks
 * that the templates a stage is built from carry the expected components.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "balance/GameMapTable.h"
#include "balance/StageMapStrings.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/render/Atlas.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Sprite.h"
#include "stage/GameStageSet.h"
#include "stage/KZBackgroundLayer.h"
#include "stage/KZParallaxLayer.h"
#include "stage/KZParallaxStageLayer.h"
#include "stage/StageComponents.h"

namespace {

class ShippedStageTemplates : public ::testing::Test {
protected:
    ShippedStageTemplates() : _atlases(_engine) {
        const char* root = std::getenv("TV_ASSETS_DIR");
        // Without the variable the root is the relative path `assets`.
        _engine.SetAssetsRoot(root != nullptr ? std::filesystem::path(root) : std::filesystem::path("assets"));
        engine::RenderComponents::Register(_engine.Registry());
        StageComponents::Register(_engine.Registry());
    }

    // The template exists and carries a sprite whose frame its atlas has.
    ::testing::AssertionResult IsBackdropSprite(const std::string& name) {
        engine::Template found = engine::Template::Find(name);
        if (!found) return ::testing::AssertionFailure() << name << " is no template";
        // Each step needs the result of the one before, so the message tells at which link the
        // chain from name to frame breaks.
        const engine::Sprite* sprite = found.Prototype()->GetComponent<engine::Sprite>();
        if (sprite == nullptr) return ::testing::AssertionFailure() << name << " carries no sprite";
        auto atlas = _atlases.Find(sprite->AtlasName());
        if (atlas == nullptr || atlas->FindFrame(sprite->FrameName()) == nullptr) {
            return ::testing::AssertionFailure() << name << " names a frame no atlas has";
        }
        return ::testing::AssertionSuccess();
    }

    // Must stay declared before the cache: the cache is constructed from the engine and has to be
    // destroyed first.
    engine::Engine _engine;
    engine::AtlasCache _atlases;
};

TEST_F(ShippedStageTemplates, EveryBackdropNameOfTheStageTableNamesASprite) {
    // A set, so that a backdrop used by several maps is checked and reported once.
    std::set<std::string> names;
    for (const StageMapData& stage : GameMapTable::BuildStageMapDataList()) {
        auto addBackground = [&](const MapDataStruct& map) {
            for (const auto& piece : StageMapStrings::BackgroundPieces(static_cast<std::string>(map.StageBackground), true)) {
                // Pieces of another kind, such as gaps, need not name a template.
                if (piece.Kind == StageMapStrings::PieceKind::Sprite) names.insert(piece.ResourceName);
            }
        };
        addBackground(stage.MainMapData);
        for (const auto& map : *stage.UndergroundMapDataList) addBackground(map);
        for (const auto& map : *stage.InnerMapDataList) addBackground(map);
        auto addLayers = [&](const std::vector<ParallaxBackgroundDataStruct>& layers) {
            for (const auto& layer : layers) {
                // The returned vector lives until the loop ends, so its strings can be moved out.
                for (std::string& name : StageMapStrings::ParallaxResourceNames(static_cast<std::string>(layer.ParallaxBackground))) {
                    names.insert(std::move(name));
                }
            }
        };
        addLayers(*stage.MainParallaxBackgroundDataList);
        for (const auto& set : *stage.MapUndergroundParallaxBackgroundDataList) addLayers(*set.ParallaxBackgroundDataList);
        for (const auto& set : *stage.MapInnerParallaxBackgroundDataList) addLayers(*set.ParallaxBackgroundDataList);
    }
    // With no names collected the loop below would pass without checking anything.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) EXPECT_TRUE(IsBackdropSprite(name));
}

TEST_F(ShippedStageTemplates, TheStageBuildingTemplatesCarryTheirComponents) {
    // The null pointer is never dereferenced; it only hands the component type to the lambda,
    // which cannot be given one by name here.
    auto carries = [](const char* name, auto* kind) {
        engine::Template found = engine::Template::Find(name);
        using T = std::remove_pointer_t<decltype(kind)>;
        return found && found.Prototype()->GetComponent<T>() != nullptr;
    };
    EXPECT_TRUE(carries("Stage/GameStageSet", static_cast<GameStageSet*>(nullptr)));
    EXPECT_TRUE(carries("Stage/KZBackgroundLayer", static_cast<KZBackgroundLayer*>(nullptr)));
    EXPECT_TRUE(carries("Stage/KZParallaxStageLayer", static_cast<KZParallaxStageLayer*>(nullptr)));
    EXPECT_TRUE(carries("Stage/KZParallaxLayer", static_cast<KZParallaxLayer*>(nullptr)));
    const auto* set = engine::Template::Find("Stage/GameStageSet").Prototype()->GetComponent<GameStageSet>();
    // The component can be present while its reference is blank, so the reference is tested on its
    // own.
    EXPECT_TRUE(static_cast<bool>(set->_backgroundLayer));
}

}  // namespace
