/*
 * Runs box colliders through the data path: a template is written as JSON, found by name,
 * instantiated, and the resulting collider is looked up through the physics world. Good data must
 * yield a collider that point queries find, bad data must yield no template and an error naming
 * the field, and enormous sizes must still leave the queries working. Templates are remembered
 * once read, so a test that rewrites one sets the assets root again before finding it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/kernel/DataFixture.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BoxCollider;
using engine::Object;
using engine::Template;
using engine::Vector3;

class PhysicsColliderDataTest : public enginetest::DataFixture {
protected:
    // The type has to be in the registry before a test looks up a template that names
    // "BoxCollider" in its data.
    PhysicsColliderDataTest() { BoxCollider::Register(_engine.Registry()); }
};

TEST_F(PhysicsColliderDataTest, DataMakesAColliderThatQueriesFind) {
    _assets.Template("Coin", R"({
        "name": "Coin", "tag": "COIN", "layer": 4, "position": [3, 1, 0],
        "components": [{"type": "BoxCollider", "fields": {"center": [0, 0.5], "size": [2, 1, 1], "isTrigger": true}}]
    })");
    Template coin = Template::Find("Coin");
    ASSERT_TRUE(coin) << (_errors.empty() ? "" : _errors[0]);
    auto* box = coin.Instantiate()->GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Center(), (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(box->Size(), (Vector3{2, 1, 1}));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_TRUE(box->InWorld());
    // Position (3, 1) plus centre (0, 0.5) with size 2 by 1 covers x 2 to 4 and y 1 to 2, so (3.9,
    // 1.9) lies just inside a corner. No frame has run: the collider is in the world as soon as it
    // is instantiated.
    std::vector<BoxCollider*> found = engine::PhysicsWorld::Of(_engine).OverlapPoint({3.9f, 1.9f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], box);
    EXPECT_EQ(found[0]->Tag(), "COIN");
}

TEST_F(PhysicsColliderDataTest, ANegativeSizeIsBrokenData) {
    for (const char* size : {"[-1, 1]", "[1, -0.5, 1]", "\"big\""}) {
        SCOPED_TRACE(size);
        // Errors pile up across the loop, and the check below reads the first one, so the list
        // must start empty for each size.
        _errors.clear();
        _assets.Template(
            "Bad", std::string(R"({"name": "Bad", "components": [{"type": "BoxCollider", "fields": {"size": )") + size +
                       "}}]}");
        _engine.SetAssetsRoot(_assets.Root());  // forget the templates read so far
        EXPECT_FALSE(Template::Find("Bad"));
        ASSERT_FALSE(_errors.empty());
        EXPECT_NE(_errors[0].find("size"), std::string::npos) << _errors[0];
    }
}

// A box (or a scale) far beyond any stage once made the grid count its cells past the int range
// and push billions of them.
TEST_F(PhysicsColliderDataTest, AHugeBoxOrScaleIsMetWithoutFillingTheGrid) {
    for (const char* entry :
         {R"("components": [{"type": "BoxCollider", "fields": {"size": [1e16, 1e16, 1], "isTrigger": true}}])",
          R"("scale": [1e16, 1e16, 1], "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}}])"}) {
        SCOPED_TRACE(entry);
        _assets.Template("Huge", std::string(R"({"name": "Huge", )") + entry + "}");
        _engine.SetAssetsRoot(_assets.Root());
        Template huge = Template::Find("Huge");
        ASSERT_TRUE(huge) << (_errors.empty() ? "" : _errors[0]);
        BoxCollider* box = huge.Instantiate()->GetComponent<BoxCollider>();
        engine::GameObject* small = engine::GameObject::Create("Small");
        small->GetTransform().SetPosition({5.0f, 5.0f, 0.0f});
        small->AddComponent<BoxCollider>();
        _engine.RunFrame(1.0 / 60.0);
        // This point is inside the huge box but far from the small one. The box must therefore
        // still reach 1e5 after its extent has been limited.
        std::vector<BoxCollider*> found = engine::PhysicsWorld::Of(_engine).OverlapPoint({1e5f, -1e5f});
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0], box);
        EXPECT_EQ(engine::PhysicsWorld::Of(_engine).OverlapPoint({5.0f, 5.0f}).size(), 2u);
        // The box is held to the largest extent a collider may have.
        EXPECT_LE(box->WorldBounds().extents.x, BoxCollider::MaxExtent);
        Object::Destroy(&box->GetGameObject());
        Object::Destroy(small);
        // The frame completes both destructions, so the next entry starts without these boxes and
        // its counts of 1 and 2 hold.
        _engine.RunFrame(1.0 / 60.0);
    }
}

}  // namespace
