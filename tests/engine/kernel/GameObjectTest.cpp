/*
 * Checks the tree of objects: active flags, child order and paths, placement through parents, and
 * look-ups by type, name and tag. Objects are made in the active scene of the fixture's engine
 * unless a parent is given. No test here runs a frame, so each change to the tree, a transform or
 * a flag must show in the very next query.
 */
#include <gtest/gtest.h>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Scene.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Body, Enemy and Spider form one chain of base classes, while Coin stands apart, so a look-up for
// a base can be told from one that matches anything.
class Body : public engine::Component {};
class Enemy : public Body {};
class Spider : public Enemy {};
class Coin : public engine::Component {};

class GameObjectTest : public ::testing::Test {
protected:
    engine::Engine _engine;
};

TEST_F(GameObjectTest, ActiveInHierarchyNeedsEveryAncestorOn) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root);
    GameObject* leaf = GameObject::Create("Leaf", middle);
    EXPECT_TRUE(leaf->ActiveInHierarchy());

    // Switching an ancestor off hides the leaf without touching the leaf's own flag, which is how
    // the leaf comes back by itself later.
    middle->SetActive(false);
    EXPECT_TRUE(leaf->ActiveSelf());
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    EXPECT_TRUE(root->ActiveInHierarchy());

    leaf->SetActive(false);
    middle->SetActive(true);
    EXPECT_FALSE(leaf->ActiveInHierarchy());  // its own flag still holds it off
    leaf->SetActive(true);
    EXPECT_TRUE(leaf->ActiveInHierarchy());
}

TEST_F(GameObjectTest, ChildrenKeepTheirOrderAndAreFoundByPath) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* arm = GameObject::Create("Arm", b);
    ASSERT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->Child(0), a);
    EXPECT_EQ(root->Child(1), b);
    // An index past the end gives null, so callers can probe without checking the count first.
    EXPECT_EQ(root->Child(2), nullptr);
    EXPECT_EQ(root->FindChild("B/Arm"), arm);
    // A path is followed one name at a time from the object it is asked on; Arm sits under B, so
    // going through A finds nothing.
    EXPECT_EQ(root->FindChild("A/Arm"), nullptr);
    // An empty path does not mean the object itself.
    EXPECT_EQ(root->FindChild(""), nullptr);
    EXPECT_EQ(&arm->Root(), root);

    a->SetParent(b);
    ASSERT_EQ(b->ChildCount(), 2u);
    EXPECT_EQ(b->Child(1), a);  // appended last
    EXPECT_EQ(root->ChildCount(), 1u);
    // Arm is below B, which is below Root, so this would close a loop. The call returns false and
    // leaves the tree as it was.
    EXPECT_FALSE(root->SetParent(arm));  // no cycles
    EXPECT_EQ(root->Parent(), nullptr);

    // A null parent makes the object a root of its scene.
    a->SetParent(nullptr);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->GetScene(), &_engine.ActiveScene());
}

TEST_F(GameObjectTest, WorldPlacementCombinesTheParentChain) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    root->GetTransform().SetLocalPosition({10.0f, 0.0f, 1.0f});
    root->GetTransform().SetLocalScale({2.0f, 3.0f, 1.0f});
    child->GetTransform().SetLocalPosition({1.0f, 1.0f, 0.5f});

    struct Case {
        float rootRotation;
        Vector3 expected;
    };
    // The child's local place is scaled, then turned, then moved: (1 * 2, 1 * 3) = (2, 3), and at
    // 0 degrees adding (10, 0) gives (12, 3). At 180 degrees (-2, -3) gives (8, -3). Depth is not
    // turned: 1 + 0.5 * 1 = 1.5.
    const Case cases[] = {
        {0.0f, {12.0f, 3.0f, 1.5f}},
        {90.0f, {7.0f, 2.0f, 1.5f}},  // (2, 3) turned a quarter to the left is (-3, 2)
        {180.0f, {8.0f, -3.0f, 1.5f}},
    };
    for (const auto& c : cases) {
        root->GetTransform().SetLocalRotationZ(c.rootRotation);
        Vector3 world = child->GetTransform().Position();
        EXPECT_TRUE(world == c.expected) << c.rootRotation << ": " << world.x << "," << world.y << "," << world.z;
        EXPECT_NEAR(child->GetTransform().RotationZ(), c.rootRotation, 1e-6f);

        // Setting the world position writes the local one that gives it back.
        child->GetTransform().SetPosition({4.0f, 5.0f, 2.0f});
        EXPECT_TRUE(child->GetTransform().Position() == Vector3(4.0f, 5.0f, 2.0f));
        // Puts back the local place that SetPosition overwrote, since the next case computes from
        // it.
        child->GetTransform().SetLocalPosition({1.0f, 1.0f, 0.5f});
    }
    EXPECT_TRUE(child->GetTransform().LossyScale() == Vector3(2.0f, 3.0f, 1.0f));
}

TEST_F(GameObjectTest, ReparentingKeepsTheWorldPlacementUnlessAsked) {
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    left->GetTransform().SetPosition({-5.0f, 0.0f, 0.0f});
    right->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    right->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject* item = GameObject::Create("Item", left);
    item->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});

    // The world place stays at -5 + 1 = -4, so the local place becomes (-4 - 5) / 2 = -4.5 and (0
    // - 1) / 2 = -0.5. The local scale halves to cancel the new parent's 2.
    item->SetParent(right);
    EXPECT_TRUE(item->GetTransform().Position() == Vector3(-4.0f, 0.0f, 0.0f));
    EXPECT_TRUE(item->GetTransform().LossyScale() == Vector3::One());

    // Passing false keeps the local numbers from the previous parent, so the object jumps in the
    // world instead.
    item->SetParent(left, false);
    EXPECT_TRUE(item->GetTransform().LocalPosition() == Vector3(-4.5f, -0.5f, 0.0f));
}

TEST_F(GameObjectTest, LookUpsByTypeFindSubclasses) {
    GameObject* root = GameObject::Create("Root");
    GameObject* hidden = GameObject::Create("Hidden", root);
    GameObject* shown = GameObject::Create("Shown", root);
    root->AddComponent<Coin>();
    Spider* hiddenSpider = hidden->AddComponent<Spider>();
    Enemy* shownEnemy = shown->AddComponent<Enemy>();
    Spider* shownSpider = shown->AddComponent<Spider>();
    hidden->SetActive(false);

    // Several components match Body, and the one added first wins.
    EXPECT_EQ(shown->GetComponent<Body>(), shownEnemy);
    EXPECT_EQ(shown->GetComponent<Spider>(), shownSpider);
    // The Spider counts as an Enemy too.
    EXPECT_EQ(shown->GetComponents<Enemy>().size(), 2u);
    EXPECT_EQ(root->GetComponent<Enemy>(), nullptr);

    EXPECT_EQ(root->GetComponentInChildren<Spider>(), shownSpider);       // skips the inactive child
    EXPECT_EQ(root->GetComponentInChildren<Spider>(true), hiddenSpider);  // child order with inactive
    // The two on Shown count here; asking for inactive objects as well adds the Spider on Hidden
    // and makes three.
    EXPECT_EQ(root->GetComponentsInChildren<Body>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Body>(true).size(), 3u);
    EXPECT_NE(shown->GetComponentInParent<Coin>(), nullptr);
    // The search upwards begins at the object itself, and being inactive does not keep it from
    // finding its own component.
    EXPECT_EQ(hidden->GetComponentInParent<Enemy>(), hiddenSpider);
}

TEST_F(GameObjectTest, SceneWideLookUpsSeeOnlyActiveObjectsInLoadedScenes) {
    GameObject* player = GameObject::Create("Player");
    player->SetTag("MAIN_CHARACTER");
    // Shares name and tag with the active player, so the look-ups below pass only if they leave
    // out inactive objects.
    GameObject* spare = GameObject::Create("Player");
    spare->SetTag("MAIN_CHARACTER");
    spare->SetActive(false);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* deep = GameObject::Create("Deep", holder);
    deep->SetTag("ParallaxCamera");
    _engine.MarkSurviveSceneLoads(*deep);  // takes the whole tree from its root

    EXPECT_EQ(holder->GetScene(), &_engine.SurvivorScene());
    EXPECT_EQ(deep->GetScene(), &_engine.SurvivorScene());
    EXPECT_EQ(GameObject::Find("Player"), player);
    // The survivor scene is searched along with the active one.
    EXPECT_EQ(GameObject::Find("Deep"), deep);
    EXPECT_EQ(GameObject::FindWithTag("ParallaxCamera"), deep);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MAIN_CHARACTER").size(), 1u);
    player->SetActive(false);
    EXPECT_EQ(GameObject::Find("Player"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Nothing"), nullptr);
}

}  // namespace
