/*
 * Spawns a pooled sprite object, checks the view size it reports, and returns it to its pool. The
 * camera and the pool are created before the spawn, because the object depends on both.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/render/Camera.h"
#include "stage/KZPoolSpriteObject.h"
#include "stage/PoolManager.h"
#include "stage/StageComponents.h"

namespace {

TEST(KZPoolSpriteObjectTest, KnowsTheViewAndGoesBackToItsPool) {
    enginetest::TempAssets assets;
    engine::Engine host;
    host.SetAssetsRoot(assets.Root());
    StageComponents::Register(host.Registry());
    assets.Template("Pool/Leaf",
                    R"({"name": "Leaf", "components": [{"type": "PoolObject"}, {"type": "KZPoolSpriteObject"}]})");
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag(engine::Camera::MainCameraTag);
    // The orthographic size is half the view height, so 1.5 gives a height of 3 and, at 1280 by
    // 720, a width of about 5.33.
    cameraObject->AddComponent<engine::Camera>()->orthographicSize = 1.5f;
    auto* pools = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    pools->CreatePrefabPool(engine::Template::Find("Pool/Leaf"), 1);

    engine::GameObject* leaf = PoolManager::Spawn("Leaf");
    ASSERT_NE(leaf, nullptr);
    auto* sprite = leaf->GetComponent<KZPoolSpriteObject>();
    EXPECT_FLOAT_EQ(sprite->WorldScreenHeight(), 3.0f);
    EXPECT_FLOAT_EQ(sprite->WorldScreenWidth(), 3.0f * 1280.0f / 720.0f);
    EXPECT_EQ(sprite->SpriteSize(), (engine::Vector2{0.0f, 0.0f})) << "no sprite, no size";

    sprite->DestroySpriteObject(1);
    EXPECT_TRUE(leaf->ActiveSelf()) << "only type 0 gives it back";
    sprite->DestroySpriteObject(0);
    EXPECT_FALSE(leaf->ActiveSelf());
    // The pool was created with one instance, so a size of one again shows that the leaf was put
    // back and not destroyed.
    EXPECT_EQ(PoolManager::Pools().at("Leaf").Pool.size(), 1u);
}

}  // namespace
