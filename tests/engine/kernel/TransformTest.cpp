/*
 * Checks that the world values a transform keeps after a read do not go stale. Each case builds a
 * small family of objects, reads it so that the values are kept, changes something above the leaf
 * and reads again. The second read must equal, to the last bit, that of a newly built chain with
 * the same local values. The same cases check Revision and ChangedSince, which other caches use to
 * decide whether to look again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

struct Placement {
    Vector3 position;
    float rotationZ = 0.0f;
    Vector3 scale;
    Vector3 corner;  // a local point turned into the world
};

// The corner point lies off both axes, so a turn or a scale of the object itself shows up in it
// even when the position stays the same.
Placement WorldOf(const Transform& t) {
    return {t.Position(), t.RotationZ(), t.LossyScale(), t.TransformPoint({1.0f, 2.0f, 0.5f})};
}

// Exact comparison: a kept value must be the very number a first read works out.
void ExpectSame(const Placement& got, const Placement& cold, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(got.position.x, cold.position.x);
    EXPECT_EQ(got.position.y, cold.position.y);
    EXPECT_EQ(got.position.z, cold.position.z);
    EXPECT_EQ(got.rotationZ, cold.rotationZ);
    EXPECT_EQ(got.scale.x, cold.scale.x);
    EXPECT_EQ(got.scale.y, cold.scale.y);
    EXPECT_EQ(got.scale.z, cold.scale.z);
    EXPECT_EQ(got.corner.x, cold.corner.x);
    EXPECT_EQ(got.corner.y, cold.corner.y);
}

struct Family {
    GameObject* grand;
    GameObject* parent;
    GameObject* leaf;
    GameObject* other;
    GameObject* still;  // never written after it is made
};

// The world placement of a fresh chain with the same local values as `object`'s, never read before.
Placement ColdWorld(const GameObject& object) {
    std::vector<const GameObject*> chain;
    // Walks upwards but inserts at the front, so the list runs from the root down and each copy's
    // parent exists before the copy is made.
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) chain.insert(chain.begin(), at);
    GameObject* copy = nullptr;
    for (const GameObject* original : chain) {
        copy = GameObject::Create("Copy", copy);
        // Only local values are taken over. Copying world values would carry a stale one along and
        // hide the very fault looked for.
        const Transform& from = original->GetTransform();
        copy->GetTransform().SetLocalPosition(from.LocalPosition());
        copy->GetTransform().SetLocalRotationZ(from.LocalRotationZ());
        copy->GetTransform().SetLocalScale(from.LocalScale());
    }
    // This is the first read of any copy, so it has to be worked out from the local values.
    return WorldOf(copy->GetTransform());
}

class TransformTest : public ::testing::Test {
protected:
    Family MakeFamily() {
        Family f{GameObject::Create("Grand"), nullptr, nullptr, GameObject::Create("Other"), nullptr};
        f.parent = GameObject::Create("Parent", f.grand);
        f.leaf = GameObject::Create("Leaf", f.parent);
        f.grand->GetTransform().SetLocalPosition({10.0f, 2.0f, 1.0f});
        f.grand->GetTransform().SetLocalRotationZ(30.0f);
        f.grand->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        f.parent->GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        f.parent->GetTransform().SetLocalRotationZ(15.0f);
        f.parent->GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f});
        f.leaf->GetTransform().SetLocalPosition({0.5f, -1.0f, 0.25f});
        f.other->GetTransform().SetLocalPosition({-4.0f, 0.0f, 0.0f});
        f.other->GetTransform().SetLocalRotationZ(-90.0f);
        f.other->GetTransform().SetLocalScale({0.5f, 1.0f, 1.0f});
        // Still is a root of its own and is read once here, so it has kept values before a case
        // takes its revision.
        f.still = GameObject::Create("Still");
        (void)f.still->GetTransform().Position();
        return f;
    }

    engine::Engine _engine;
};

// Every change above a transform that has been read must show in its next read: a move, turn or
// scale of an ancestor, a new parent, and writes with reads of only part of the chain between them.
TEST_F(TransformTest, ReadsFollowEveryChangeAboveAfterAnEarlierRead) {
    struct Case {
        const char* what;
        std::function<void(Family&)> change;
    };
    const Case cases[] = {
        {"grandparent moved",
         [](Family& f) {
             f.grand->GetTransform().SetLocalPosition({-3.0f, 7.0f, 2.0f});
         }},
        {"grandparent placed in the world",
         [](Family& f) {
             f.grand->GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
         }},
        {"grandparent translated",
         [](Family& f) {
             f.grand->GetTransform().Translate({0.0f, -2.5f, 0.0f});
         }},
        {"grandparent turned", [](Family& f) { f.grand->GetTransform().SetLocalRotationZ(-60.0f); }},
        {"grandparent turned to none", [](Family& f) { f.grand->GetTransform().SetRotationZ(0.0f); }},
        {"parent scaled",
         [](Family& f) {
             f.parent->GetTransform().SetLocalScale({0.25f, 2.0f, 1.0f});
         }},
        {"parent moved under another", [](Family& f) { f.parent->SetParent(f.other, false); }},
        {"parent moved to the scene root", [](Family& f) { f.parent->SetParent(nullptr, false); }},
        {"grandparent moved under another", [](Family& f) { f.grand->SetParent(f.other, false); }},
        {"moved twice, its child read between",
         [](Family& f) {
             // Only the parent is read between the two writes, so the leaf is still out of date
             // from the first when the second comes. A write that stopped at a child already
             // marked must not lose the change for those that were read again.
             f.grand->GetTransform().SetLocalPosition({5.0f, 5.0f, 0.0f});
             (void)f.parent->GetTransform().Position();
             f.grand->GetTransform().SetLocalScale({3.0f, 1.0f, 1.0f});
         }},
        {"new grandparent moved after the move",
         [](Family& f) {
             // With false the local values stay as they are, so the object moves in the world. The
             // leaf is then read under its new parent, and the turn that follows has to reach it
             // through the new chain.
             f.parent->SetParent(f.other, false);
             (void)f.leaf->GetTransform().Position();
             f.other->GetTransform().SetLocalRotationZ(45.0f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Family f = MakeFamily();
        // These reads fill the kept values of the whole chain. Without them the read after the
        // change would be a first read and prove nothing.
        const Placement before = WorldOf(f.leaf->GetTransform());
        (void)WorldOf(f.parent->GetTransform());
        (void)WorldOf(f.grand->GetTransform());
        // Taken after the reads and before the change, so the answers below depend on the change
        // alone.
        const std::uint64_t revision = Transform::Revision();
        c.change(f);
        // Caches of world boxes ask this before looking again.
        EXPECT_TRUE(f.leaf->GetTransform().ChangedSince(revision));
        EXPECT_FALSE(f.leaf->GetTransform().ChangedSince(Transform::Revision()));
        // A change in one family must not mark an unrelated root, or caches would be renewed for
        // nothing.
        EXPECT_FALSE(f.still->GetTransform().ChangedSince(revision));
        const Placement after = WorldOf(f.leaf->GetTransform());
        // If a change left the leaf where it was, a stale value would pass the comparison below,
        // so such a case counts as a failure.
        EXPECT_FALSE(after.position == before.position && after.corner == before.corner) << "the case moves nothing";
        ExpectSame(after, ColdWorld(*f.leaf), "leaf");
        ExpectSame(WorldOf(f.parent->GetTransform()), ColdWorld(*f.parent), "parent");
    }
}

}  // namespace
