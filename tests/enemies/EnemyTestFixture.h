#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/Managers.h"
#include "enemies/EnemyComponents.h"
#include "enemies/EnemyObstacles.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteClip.h"
#include "objects/EffectObjectBurstType.h"
#include "objects/FontEffectObject.h"
#include "stage/KZHealthGaugeObject.h"
#include "stage/PatternObject.h"
#include "stage/PoolManager.h"
#include "stage/PoolObject.h"
#include "stage/ShamanContactTargets.h"
#include "stage/StageComponents.h"
#include "support/FakePlatform.h"
#include "support/core/ServiceHolder.h"

namespace enemytest {

inline constexpr double Frame = 1.0 / 60.0;

// A floating number an enemy started: which pool, where and what it says.
struct ShownNumber {
    std::string pool;
    engine::Vector3 position;
    std::string text;
};

// A pooled floating number that notes what the game's spawner hands it.
class RecordedNumber : public FontEffectObject {
public:
    explicit RecordedNumber(std::vector<ShownNumber>& shown) : _shown(shown) {}
    using FontEffectObject::ResetFontEffectObject;
    void ResetFontEffectObject(engine::Vector3 createPosition, const std::string& textMessage) override {
        const PoolObject* pooled = GetGameObject().GetComponent<PoolObject>();
        _shown.push_back({pooled != nullptr ? pooled->PoolKey() : std::string(), createPosition, textMessage});
        FontEffectObject::ResetFontEffectObject(createPosition, textMessage);
    }

private:
    std::vector<ShownNumber>& _shown;
};

// A pooled burst that notes where it was placed.
class RecordedBurst : public EffectObjectBurstType {
public:
    explicit RecordedBurst(std::vector<engine::Vector3>& placed) : _placed(placed) {}
    using EffectObjectBurstType::ResetEffectObject;
    void ResetEffectObject(engine::Vector3 createPosition) override {
        _placed.push_back(createPosition);
        EffectObjectBurstType::ResetEffectObject(createPosition);
    }

private:
    std::vector<engine::Vector3>& _placed;
};

// A breakable stage object as the enemies meet it: whole or broken, of a kind.
class StandInBreakable : public engine::Component, public ShamanContactTargets::Breakable {
public:
    EnemyObstacles::BrokenObjectState state;
    void DamageToObject(float) override {}
    bool IsBrokenNow() const override { return state.isBroken; }
    int BreakableKind() const override { return state.brokenTrapType; }
};

// A damaging trap of a kind.
class StandInTrap : public engine::Component, public ShamanContactTargets::DamagingTrap {
public:
    int kind = 0;
    int DamagingTrapKind() const override { return kind; }
    float ContactAttackDamage() const override { return 0.0f; }
};

// Every pooled effect template sits at this depth, away from the enemies' own.
inline constexpr float EffectDepth = -0.6f;

// An engine with the stage and enemy components, the shipped atlases, clips and enemy templates, the
// two floating-number pools and the hit-burst pool (recorded as they are started) and a balance store
// the test fills.
class EnemyFixture : public ::testing::Test {
protected:
    EnemyFixture() {
        const char* shipped = std::getenv("TV_ASSETS_DIR");
        const std::filesystem::path assets = shipped != nullptr ? shipped : "assets";
        std::filesystem::create_directory_symlink(std::filesystem::absolute(assets / "atlases"),
                                                  _assets.Root() / "atlases");
        std::filesystem::create_directories(_assets.Root() / "templates");
        std::filesystem::create_directory_symlink(std::filesystem::absolute(assets / "templates" / "Enemies"),
                                                  _assets.Root() / "templates" / "Enemies");
        _engine.SetAssetsRoot(_assets.Root());
        _engine.Systems().Add(std::make_unique<engine::AtlasCache>(_engine));
        _engine.Systems().Add(std::make_unique<engine::SpriteClipCache>(_engine));
        engine::PhysicsWorld::Of(_engine);  // the contact pass
        engine::BoxCollider::Register(_engine.Registry());
        engine::RenderComponents::Register(_engine.Registry());
        StageComponents::Register(_engine.Registry());
        EnemyComponents::Register(_engine.Registry());

        _engine.Registry().Register<RecordedNumber>("RecordedNumber",
                                                    [this] { return std::make_unique<RecordedNumber>(numbers); });
        _engine.Registry().Register<RecordedBurst>("RecordedBurst",
                                                   [this] { return std::make_unique<RecordedBurst>(bursts); });
        _pools = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
        const std::string depth = std::to_string(EffectDepth);
        for (const char* name : {"FontEffectObjectDamagedType1_1", "FontEffectObjectScoreType1"}) {
            _assets.Template(std::string("Numbers/") + name,
                             std::string(R"({"name": ")") + name + R"(", "position": [0, 0, )" + depth +
                                 R"(], "components": [{"type": "PoolObject"}, {"type": "RecordedNumber"}]})");
            _pools->CreatePrefabPool(engine::Template::Find(std::string("Numbers/") + name), 2);
        }
        _assets.Template("Effects/EffectObjectDamagedType1",
                         R"({"name": "EffectObjectDamagedType1", "position": [0, 0, )" + depth +
                             R"(], "components": [{"type": "PoolObject"}, {"type": "RecordedBurst"}]})");
        _pools->CreatePrefabPool(engine::Template::Find("Effects/EffectObjectDamagedType1"), 1);
        balance = support::MakeServices<GameBalanceDataManager>(_balanceAccess).balance;
        engine::Random::Seed(11);
    }

    // A box collider with a tag, as ground, a platform or a wall.
    engine::GameObject* Box(const std::string& tag, engine::Vector3 centre, engine::Vector2 size) {
        auto* box = engine::GameObject::Create(tag);
        box->SetTag(tag);
        box->GetTransform().SetPosition(centre);
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->SetSize({size.x, size.y, 1.0f});
        return box;
    }

    // A breakable object on a box tagged "BROKEN_OBJECT".
    engine::GameObject* Breakable(engine::Vector3 centre, engine::Vector2 size,
                                  EnemyObstacles::BrokenObjectState state) {
        engine::GameObject* box = Box("BROKEN_OBJECT", centre, size);
        box->AddComponent<StandInBreakable>()->state = state;
        return box;
    }

    // Instantiates a shipped enemy template at a position and finds its component.
    template <class T>
    T* Place(const std::string& templateName, engine::Vector3 position) {
        engine::Template found = engine::Template::Find("Enemies/" + templateName);
        EXPECT_TRUE(found) << templateName;
        if (!found) return nullptr;
        engine::GameObject* made = found.Instantiate(position);
        T* enemy = made->GetComponent<T>();
        if (enemy == nullptr) {
            for (T* inside : made->GetComponentsInChildren<T>(true)) enemy = inside;
        }
        EXPECT_NE(enemy, nullptr) << templateName;
        if (enemy != nullptr) {
            enemy->PatternObjectStateEvent.Subscribe([this](PatternObject*, int code) { codes.push_back(code); });
        }
        return enemy;
    }

    // Builds an enemy in code: its sprite (a frame of the Enemies atlas), animator, trigger collider,
    // component and a health gauge; `setup` sets its template data before it wakes.
    template <class T, class Setup>
    T* Build(const std::string& tag, const std::string& frame, engine::Vector3 position, Setup setup) {
        auto* object = engine::GameObject::Create(tag);
        object->SetActive(false);
        object->SetTag(tag);
        object->GetTransform().SetPosition(position);
        object->AddComponent<engine::Sprite>()->SetSprite("Enemies", frame);
        object->AddComponent<engine::SpriteAnimator>()->libraries = {"Enemies"};
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize({0.28f, 0.36f, 1.0f});
        collider->SetTrigger(true);
        auto* gaugeObject = engine::GameObject::Create("HealthGauge", object);
        auto* bar = engine::GameObject::Create("Bar", gaugeObject);
        bar->AddComponent<engine::ClippedSprite>()->SetSprite("Objects", "Gauge_EnemyHealth_Fill");
        auto* gauge = gaugeObject->AddComponent<KZHealthGaugeObject>();
        gauge->_gaugeSpriteObject = bar;
        T* enemy = object->AddComponent<T>();
        enemy->_healthGaugeObject = gauge;
        setup(*enemy);
        object->SetActive(true);
        enemy->PatternObjectStateEvent.Subscribe([this](PatternObject*, int code) { codes.push_back(code); });
        return enemy;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.RunFrame(Frame);
    }
    // Runs frames until the condition holds (at most `limit`); the number of frames run.
    template <class Condition>
    int FramesUntil(Condition condition, int limit = 2000) {
        int frames = 0;
        while (!condition() && frames < limit) {
            _engine.RunFrame(Frame);
            ++frames;
        }
        return frames;
    }

    static GameBalanceDataManager::DropProbabilityData Drops(int coin, int bullet, int none, int low, int middle,
                                                             int high) {
        GameBalanceDataManager::DropProbabilityData drops;
        drops.SetDropProbabilityData(coin, bullet, none, low, middle, high);
        return drops;
    }

    std::vector<std::string> NumberTexts(const std::string& pool) const {
        std::vector<std::string> texts;
        for (const ShownNumber& number : numbers) {
            if (number.pool == pool) texts.push_back(number.text);
        }
        return texts;
    }

    support::FakePlatform _platform;  // the user-data service reads its settings when it wakes
    enginetest::TempAssets _assets;
    engine::Engine _engine;
    GameBalanceDataManagerAccess _balanceAccess;
    PoolManager* _pools = nullptr;
    GameBalanceDataManager* balance = nullptr;
    std::vector<int> codes;
    std::vector<ShownNumber> numbers;
    std::vector<engine::Vector3> bursts;
};

}  // namespace enemytest
