/*
 * The fixture's constructor sets up a running engine: asset root, component registration, log
 * sink, cameras, then the services with fresh user data. A test then writes pattern-set templates
 * with PatternSet, adding Marker texts as extra children, describes the level with SetStage and
 * moves time on with Frames. Templates are plain JSON text, so they depend on the type and field
 * names registered in the constructor. Whatever reaches the log sink gathers in _errors for the
 * test to read.
 */
#pragma once

// A game-play scene in miniature for the stage-building suites: a main camera of 12.8 x 7.2 world
// units at the origin, a parallax camera of the same size, the stage components and the balance
// service, and terrain pieces and backdrop sprites whose extents the data gives.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "stage/PatternObject.h"
#include "stage/StageComponents.h"
#include "support/FakePlatform.h"
#include "support/core/ServiceHolder.h"

namespace stagetest {

// A terrain (or any) piece whose sprite extent is data.
class SizedPiece : public PatternObject {
public:
    // PatternSet writes half the wanted width into x, so a piece 10 units wide has size.x = 5.
    engine::Vector2 size;
    engine::Vector2 centre;

protected:
    // The base class runs first, so whatever it leaves in _spriteSize and _spriteCenter is
    // replaced by the values from the data.
    void Awake() override {
        PatternObject::Awake();
        _spriteSize = size;
        _spriteCenter = centre;
    }
};

// A backdrop sprite of a given size, without an atlas.
class SizedSprite : public engine::Sprite {
public:
    engine::Vector2 extents;
    engine::Vector2 centre;
    // Worked out from the two fields at each call and flat in z, so a later change to either field
    // shows at once.
    engine::Bounds GetUntrimmedBounds() const override {
        return {{centre.x, centre.y, 0.0f}, {extents.x, extents.y, 0.0f}};
    }
};

// Only half the height, 3.6, is handed to the cameras below. The width is that height at an aspect
// of 16:9 (7.2 * 16 / 9 = 12.8).
inline constexpr float ScreenWidth = 12.8f;
inline constexpr float ScreenHeight = 7.2f;

class StageFixture : public ::testing::Test {
protected:
    StageFixture() {
        _engine.SetAssetsRoot(_assets.Root());
        StageComponents::Register(_engine.Registry());
        // PatternSet spells this type name and its "size" field inside JSON text, so a rename here
        // must be made there too.
        StageComponents::PatternObjectFields(_engine.Registry().Register<SizedPiece>("SizedPiece"))
            .Field("size", &SizedPiece::size)
            .Field("centre", &SizedPiece::centre);
        _engine.Registry()
            .Register<SizedSprite>("SizedSprite")
            .Field("extents", &SizedSprite::extents)
            .Field("centre", &SizedSprite::centre);
        // The sink captures this, so it must be taken away before the fixture's members go.
        engine::Log::SetSink([this](std::string_view message) { _errors.emplace_back(message); });

        auto* camera = engine::GameObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        _camera = camera->AddComponent<engine::Camera>();
        _camera->orthographicSize = ScreenHeight / 2;
        auto* parallax = engine::GameObject::Create("ParallaxCamera");
        parallax->SetTag(engine::Camera::ParallaxCameraTag);
        parallax->AddComponent<engine::Camera>()->orthographicSize = ScreenHeight / 2;

        support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(_balanceAccess);
        _balance = services.balance;
        _userData = services.userData;
        _userData->MakeUserData();
    }
    // The destructor body runs before the members are destroyed. _errors is declared last and so
    // goes first; without this reset, a message logged while the engine is torn down would be
    // added to a dead vector.
    ~StageFixture() override { engine::Log::SetSink(nullptr); }

    // A stage-map record of `_stageLevel` with the given maps; parallax lists are optional.
    void SetStage(MapDataStruct main, std::vector<MapDataStruct> underground = {},
                  std::vector<MapDataStruct> inner = {}, std::vector<ParallaxBackgroundDataStruct> mainParallax = {},
                  std::vector<MapParallaxBackgroundDataStruct> undergroundParallax = {},
                  std::vector<MapParallaxBackgroundDataStruct> innerParallax = {}) {
        // The record is filed under the value _stageLevel has at this call, so change that field
        // first when another level is wanted. The integer list and the entrance list are left
        // empty.
        _balance->SetStageMapData(
            _stageLevel, 0, 0, std::make_shared<std::vector<int>>(), main,
            std::make_shared<std::vector<MapDataStruct>>(std::move(underground)),
            std::make_shared<std::vector<MapDataStruct>>(std::move(inner)),
            std::make_shared<std::vector<ParallaxBackgroundDataStruct>>(std::move(mainParallax)),
            std::make_shared<std::vector<MapParallaxBackgroundDataStruct>>(std::move(undergroundParallax)),
            std::make_shared<std::vector<MapParallaxBackgroundDataStruct>>(std::move(innerParallax)),
            std::make_shared<std::vector<EntranceInfoData>>());
    }

    // A pattern-set template whose terrain is one piece `width` wide centred at local x `centreX`,
    // with optional extra children (JSON object entries, comma-joined).
    void PatternSet(const std::string& name, float width, float centreX, const std::string& extra = "") {
        // A width of 10 at centreX 3 gives size [5, 0.5] at x = 3.
        std::string children =
            R"({"name": "Ground", "position": [)" + std::to_string(centreX) +
            R"(, 0, 0], "components": [{"type": "SizedPiece", "fields": {"patternObjectType": 1, "size": [)" +
            std::to_string(width / 2) + R"(, 0.5]}}]})";
        // The comma is added here, so `extra` must start directly with an object.
        if (!extra.empty()) children += ", " + extra;
        // "forest/A" gives "A". Without a slash, rfind returns npos, npos + 1 wraps to 0 and the
        // whole name is kept.
        const std::string objectName = name.substr(name.rfind('/') + 1);
        _assets.Template("StagePatternSet/" + name,
                         R"({"name": ")" + objectName +
                             R"(", "components": [{"type": "StagePatternObjectSet"}], "children": [)" + children +
                             "]}");
    }

    // Gives one child object as text, to be passed as PatternSet's `extra`.
    static std::string Marker(int startOrEnd, float x, int motion = 0) {
        return R"({"name": "Marker", "position": [)" + std::to_string(x) +
               R"(, 0, 0], "components": [{"type": "StartingInfoObject", "fields": {"_startOrEnd": )" +
               std::to_string(startOrEnd) + R"(, "_stageMapEntryMotionType": )" + std::to_string(motion) + "}}]}";
    }

    void Frames(int count, double seconds = 1.0 / 60.0) {
        // With the default step, 60 frames make one second of game time.
        for (int i = 0; i < count; ++i) _engine.RunFrame(seconds);
    }

    // Members are destroyed in reverse order, so the engine goes before the assets and the
    // platform fakes it was declared after.
    support::FakePlatform _fakes;
    enginetest::TempAssets _assets;
    engine::Engine _engine;
    GameBalanceDataManagerAccess _balanceAccess;
    engine::Camera* _camera = nullptr;
    GameBalanceDataManager* _balance = nullptr;
    UserDataManager* _userData = nullptr;
    int _stageLevel = 1;
    // Only collected here, in order of arrival. A suite that expects a quiet run has to check the
    // list itself.
    std::vector<std::string> _errors;
};

}  // namespace stagetest
