#pragma once

// A stage without its character: the service holder with the built-in balance tables, a pool of
// every effect, number and drop the objects spawn (from the committed templates), and frames of
// 1/60 s. Tests play the character's part by calling ClashPatternObject / ClashDropObject.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Time.h"
#include "engine/kernel/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteClip.h"
#include "objects/ObjectComponents.h"
#include "stage/PoolManager.h"
#include "stage/PoolObject.h"
#include "stage/StageComponents.h"
#include "support/FakePlatform.h"
#include "support/core/ServiceHolder.h"

namespace objectstest {

inline const std::vector<std::string> EffectNames = {
    "EffectObjectDamagedType1",       "EffectObjectGainType1",         "EffectObjectSmokeType1",
    "EffectObjectTwinkleType1",       "EffectObjectTwinkleType2",      "FontEffectObjectScoreType1",
    "FontEffectObjectDamagedType1_1", "FontEffectObjectDamagedType1_2"};

inline const std::vector<std::string> DropNames = {
    "DropCoinObject_GoldCoin1",   "DropFoodObject_Banana1",       "DropFoodObject_Banana3",
    "DropFoodObject_GoldEgg1",    "DropFoodObject_Grapes1",       "DropFoodObject_GreenApple1",
    "DropFoodObject_Melon1",      "DropFoodObject_Pineapple1",    "DropFoodObject_RedApple1",
    "DropFoodObject_Strawberry1", "DropItemObject_BulletWeapon1", "DropKeyCollectionObject_Key4"};

inline std::filesystem::path CommittedAssets() {
    const char* root = std::getenv("TV_ASSETS_DIR");
    return root != nullptr ? root : "assets";
}

class ObjectsFixture : public ::testing::Test {
protected:
    ObjectsFixture() {
        _engine.SetAssetsRoot(CommittedAssets());
        // Sprites measure themselves and animators find their clips without a renderer.
        _engine.Systems().Add(std::make_unique<engine::AtlasCache>(_engine));
        _engine.Systems().Add(std::make_unique<engine::SpriteClipCache>(_engine));
        engine::BoxCollider::Register(_engine.Registry());
        engine::RenderComponents::Register(_engine.Registry());
        StageComponents::Register(_engine.Registry());
        ObjectComponents::Register(_engine.Registry());

        static const GameBalanceDataManagerAccess balanceAccess;
        support::MakeServices<GameBalanceDataManager>(balanceAccess);
        Managers::GameBalanceData()->MakeGameBalanceData();
        Managers::GameBalanceData()->MakeGameMapData();

        _pools = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
        for (const std::string& name : EffectNames) Pool("Effects/" + name, 2);
        for (const std::string& name : DropNames) Pool("Drops/" + name, 1);
        engine::Random::Seed(7);
    }

    void Pool(const std::string& templateName, int count) {
        engine::Template found = engine::Template::Find(templateName);
        ASSERT_TRUE(found) << templateName;
        _pools->CreatePrefabPool(found, count);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) _engine.RunFrame(1.0 / 60.0);
    }

    // How many objects of a pool are handed out, made ones included.
    static int HandedOut(const std::string& pooledName) {
        int count = 0;
        for (const auto& object : Instances(pooledName)) {
            const PoolObject* pooled = object->GetComponent<PoolObject>();
            if (pooled != nullptr && pooled->IsSpawned()) ++count;
        }
        return count;
    }

    // Every live instance of a pool, handed out or idle.
    static std::vector<engine::GameObject*> Instances(const std::string& pooledName) {
        std::vector<engine::GameObject*> found;
        for (PoolObject* pooled : engine::SceneManager::FindObjectsOfType<PoolObject>(true)) {
            if (pooled->PoolKey() == pooledName) found.push_back(&pooled->GetGameObject());
        }
        return found;
    }

    // An instance of a template, placed.
    template <typename T>
    T* Make(const std::string& templateName, engine::Vector3 at = {}) {
        engine::Template found = engine::Template::Find(templateName);
        EXPECT_TRUE(found) << templateName;
        if (!found) return nullptr;
        engine::GameObject* made = found.Instantiate(at);
        T* component = made->GetComponent<T>();
        EXPECT_NE(component, nullptr) << templateName;
        return component;
    }

    // A placed object of a template under "Objects/", reset with a stage level, hidden and shown,
    // as its pattern set does (it stays off when the reset switched it off).
    template <typename T>
    T* Placed(const std::string& templateName, float stageLevel = 3.0f, engine::Vector3 at = {1.0f, 2.0f, 0.0f}) {
        T* object = Make<T>("Objects/" + templateName, at);
        if (object == nullptr) return nullptr;
        object->ResetPatternObject(stageLevel);
        if (object->GetGameObject().ActiveSelf()) Show(object);
        return object;
    }
    static void Hide(PatternObject* object) {
        object->OnPatternObjectInvisible();
        object->GetGameObject().SetActive(false);
    }
    static void Show(PatternObject* object) {
        object->GetGameObject().SetActive(false);
        object->GetGameObject().SetActive(true);
        object->OnPatternObjectVisible();
    }
    // Records the state codes an object raises, as its pattern set would receive them.
    void Listen(PatternObject* object) {
        object->PatternObjectStateEvent.Subscribe([this](PatternObject*, int code) { raised.push_back(code); });
    }

    std::vector<int> raised;
    support::FakePlatform _platform;
    engine::Engine _engine;
    PoolManager* _pools = nullptr;
};

}  // namespace objectstest
