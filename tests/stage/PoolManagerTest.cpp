/*
 * Checks how pooled objects are created, handed out and given back through the class-wide calls of
 * PoolManager. A fixture writes four small templates to temporary assets and adds a manager to an
 * engine; the tests then fill pools, spawn and despawn, and read the number of idle instances.
 * Pools belong to an engine, and the class-wide calls answer for the newest one, which matters
 * wherever a second engine is alive. The last tests cover the component that fills pools from
 * lists, and the loss of pools when the scene changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Template.h"
#include "stage/KZCreatePoolManager.h"
#include "stage/KZPoolGameObject.h"
#include "stage/PoolManager.h"
#include "stage/PoolObject.h"
#include "stage/StageComponents.h"
#include "support/LogCapture.h"

namespace {

class PoolManagerTest : public ::testing::Test {
protected:
    PoolManagerTest() {
        _engine.SetAssetsRoot(_assets.Root());
        // Component types must be registered before a template that names them is instantiated.
        StageComponents::Register(_engine.Registry());
        // The four templates differ in how they get a key: Spark has a name of its own, Blank has
        // just spaces and falls back to the object's name, SameKey repeats Spark's, and Plain has
        // no PoolObject and so no pool.
        _assets.Template("Pool/Spark", R"({"name": "Spark", "components": [{"type": "PoolObject",
            "fields": {"PrefabName": "EffectSpark"}}, {"type": "KZPoolGameObject"}],
            "children": [{"name": "Glow"}, {"name": "Hidden", "active": false}]})");
        _assets.Template("Pool/Blank", R"({"name": "BlankNamed", "components": [{"type": "PoolObject",
            "fields": {"PrefabName": "  "}}]})");
        _assets.Template("Pool/SameKey", R"({"name": "Other", "components": [{"type": "PoolObject",
            "fields": {"PrefabName": "EffectSpark"}}]})");
        _assets.Template("Pool/Plain", R"({"name": "Plain"})");
        _manager = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    }

    void Pool(const std::string& name, int count) { _manager->CreatePrefabPool(engine::Template::Find(name), count); }

    // Throws if the key has no pool, so a missing pool fails the test and isn't mistaken for an
    // empty one.
    std::size_t Idle(const std::string& key) const { return PoolManager::Pools().at(key).Pool.size(); }

    enginetest::TempAssets _assets;
    engine::Engine _engine;
    PoolManager* _manager = nullptr;
};

TEST_F(PoolManagerTest, TakesActiveInstancesByKeyAndGrowsByOneWhenEmpty) {
    Pool("Pool/Spark", 2);
    ASSERT_TRUE(PoolManager::PoolExists("EffectSpark"));
    EXPECT_EQ(Idle("EffectSpark"), 2u);

    std::vector<engine::GameObject*> taken;
    // Two instances are idle, so the third call has to make a new one.
    for (int i = 0; i < 3; ++i) taken.push_back(PoolManager::Spawn("EffectSpark"));
    for (engine::GameObject* object : taken) {
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->ActiveInHierarchy());
        EXPECT_TRUE(object->GetComponent<PoolObject>()->IsSpawned());
        EXPECT_TRUE(object->FindChild("Glow")->ActiveSelf());
        EXPECT_FALSE(object->FindChild("Hidden")->ActiveSelf()) << "off in the template, off when taken";
    }
    EXPECT_NE(taken[0], taken[1]);
    EXPECT_NE(taken[2], taken[0]);
    EXPECT_EQ(Idle("EffectSpark"), 0u);

    // Given back in the order 0, 1, 2, which is why the next Spawn below must return taken[2]. The
    // instances are in the pool at once, without a frame being run.
    for (engine::GameObject* object : taken) object->GetComponent<KZPoolGameObject>()->DestroyGameObject(0);
    EXPECT_EQ(Idle("EffectSpark"), 3u) << "grown instances stay in the pool";
    EXPECT_FALSE(taken[0]->ActiveSelf());
    EXPECT_EQ(PoolManager::Spawn("EffectSpark"), taken[2]) << "last given back is handed out first";
}

TEST_F(PoolManagerTest, UnknownNamesGiveNothingAndStrayObjectsAreDestroyed) {
    Pool("Pool/Spark", 1);
    EXPECT_EQ(PoolManager::Spawn("NoSuchPool"), nullptr);

    Pool("Pool/Plain", 3);  // no PoolObject: no pool
    EXPECT_FALSE(PoolManager::PoolExists("Plain"));

    // A handle, because it turns false once the object is destroyed; a raw pointer couldn't be
    // tested for that.
    engine::Handle<engine::GameObject> stray = engine::GameObject::Create("Stray");
    PoolManager::Despawn(stray.Get());
    PoolManager::Despawn(nullptr);
    // Destruction takes effect when a frame runs, so the check must come after it.
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(stray) << "an object of no pool is destroyed";
}

TEST_F(PoolManagerTest, TheFirstTemplateOfAKeyWinsAndABlankNameUsesTheObjectName) {
    Pool("Pool/Spark", 1);
    // The key is already in use, so this request is ignored as a whole: no instances are added,
    // and the count stays 1, not 5.
    Pool("Pool/SameKey", 4);
    EXPECT_EQ(Idle("EffectSpark"), 1u);
    EXPECT_EQ(PoolManager::Pools().at("EffectSpark").Prefab, engine::Template::Find("Pool/Spark"));

    Pool("Pool/Blank", 1);
    engine::Handle<engine::GameObject> blank = PoolManager::Spawn("BlankNamed");
    ASSERT_TRUE(blank);
    // If the key were read from the current name when the object comes back, it would find no pool
    // and the object would be destroyed.
    blank->SetName("Renamed by its user");
    PoolManager::Despawn(blank.Get());
    // Gives a pending destruction the chance to happen, so that the check below can fail.
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_TRUE(blank) << "given back under the key it was taken by, not destroyed";
    EXPECT_EQ(Idle("BlankNamed"), 1u);
}

TEST_F(PoolManagerTest, GivingBackTwiceStoresOnce) {
    Pool("Pool/Spark", 1);
    engine::GameObject* object = PoolManager::Spawn("EffectSpark");
    PoolManager::Despawn(object);
    // A second entry for the same object would let two users hold it at once. The two spawns below
    // show this: the first empties the pool and the second must make another instance.
    PoolManager::Despawn(object);
    EXPECT_EQ(Idle("EffectSpark"), 1u);
    EXPECT_EQ(PoolManager::Spawn("EffectSpark"), object);
    EXPECT_EQ(PoolManager::Spawn("EffectSpark") == object, false);
}

TEST_F(PoolManagerTest, EachEngineKeepsItsOwnPools) {
    Pool("Pool/Spark", 1);
    engine::GameObject* taken = PoolManager::Spawn("EffectSpark");
    ASSERT_NE(taken, nullptr);
    {
        engine::Engine other;  // the newest engine answers the class-wide calls now
        EXPECT_FALSE(PoolManager::PoolExists("EffectSpark"));
        EXPECT_EQ(PoolManager::Spawn("EffectSpark"), nullptr);
        // Called while the other engine is the newest, so the pool must be found through the
        // object and not through the class-wide lookup.
        PoolManager::Despawn(taken);  // back to the pools of the engine it belongs to
    }
    // Has to wait for the end of the block, when the second engine is gone and the fixture's own
    // answers again.
    EXPECT_EQ(Idle("EffectSpark"), 1u);
    EXPECT_EQ(PoolManager::Spawn("EffectSpark"), taken);
}

TEST_F(PoolManagerTest, TheCreatorSkipsMismatchedListsAndZeroCounts) {
    auto* creator = engine::GameObject::Create("Creator");
    // Switched off before the component is added, so that it doesn't start with empty lists.
    // SetActive(true) below sets it to work once they are filled.
    creator->SetActive(false);
    auto* create = creator->AddComponent<KZCreatePoolManager>();
    create->effectObjects = {engine::Template::Find("Pool/Spark")};
    create->effectObjectsCreateNumbers = {2};
    create->dropObjects = {engine::Template::Find("Pool/Blank")};
    // Two counts for one template: the lists don't match, so this group is skipped. The next group
    // is skipped for its count of 0, and so no pool "BlankNamed" may exist at the end.
    create->dropObjectsCreateNumbers = {1, 1};
    create->fontEffectObjects = {engine::Template::Find("Pool/Blank")};
    create->fontEffectObjectsCreateNumbers = {0};
    Pool("Pool/SameKey", 1);  // emptied by the creator
    creator->SetActive(true);
    EXPECT_EQ(Idle("EffectSpark"), 2u);
    // Had the earlier pool been kept, the rule that the first template wins would leave SameKey
    // here.
    EXPECT_EQ(PoolManager::Pools().at("EffectSpark").Prefab, engine::Template::Find("Pool/Spark"));
    EXPECT_FALSE(PoolManager::PoolExists("BlankNamed"));
}

TEST(PoolManagerSceneTest, ANewSceneNeverTakesAnInstanceOfTheOldOne) {
    enginetest::TempAssets assets;
    // No PrefabName is given, so the pool's key is the object's name, "Spark".
    assets.Template("Pool/Spark", R"({"name": "Spark", "components": [{"type": "PoolObject"}]})");
    assets.Scene("Play", R"({"objects": [{"name": "Pools", "components": [{"type": "PoolManager"},
        {"type": "KZCreatePoolManager", "fields": {"effectObjects": ["Pool/Spark"], "effectObjectsCreateNumbers": [1]}}]}]})");
    assets.Scene("Map", R"({"objects": [{"name": "Nothing"}]})");
    engine::Engine host;
    host.SetAssetsRoot(assets.Root());
    StageComponents::Register(host.Registry());
    // A true result stands for a failed load, hence ASSERT_FALSE.
    ASSERT_FALSE(host.LoadSceneNow("Play"));
    engine::Handle<engine::GameObject> first = PoolManager::Spawn("Spark");
    ASSERT_TRUE(first);
    ASSERT_FALSE(host.LoadSceneNow("Map"));
    // The new scene has no manager of its own, so a pool found here could come just from the old
    // scene.
    EXPECT_FALSE(PoolManager::PoolExists("Spark"));
    EXPECT_EQ(PoolManager::Spawn("Spark"), nullptr);
}

}  // namespace
