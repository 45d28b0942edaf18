#include <gtest/gtest.h>

#include <string>

#include "engine/kernel/DataFixture.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BoxCollider;
using engine::Template;
using engine::Vector3;

class PhysicsColliderDataTest : public enginetest::DataFixture {
protected:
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
    std::vector<BoxCollider*> found = engine::PhysicsWorld::Of(_engine).OverlapPoint({3.9f, 1.9f});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], box);
    EXPECT_EQ(found[0]->Tag(), "COIN");
}

TEST_F(PhysicsColliderDataTest, ANegativeSizeIsBrokenData) {
    for (const char* size : {"[-1, 1]", "[1, -0.5, 1]", "\"big\""}) {
        SCOPED_TRACE(size);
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

}  // namespace
