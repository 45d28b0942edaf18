/*
 * Checks ray casts and point queries against box colliders: which are found, at what distance and
 * in what order, and how layers, switching, destruction and transforms affect them. Most tests
 * share a fixture with three unit boxes on the x axis and compare names and distances through a
 * common helper. The random grid test instead computes the expected hits for each ray from the
 * boxes' world bounds. Two further tests cover a box without a real depth and an endless ray over
 * a nearly empty field.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::RaycastHit;
using engine::Vector2;
using engine::Vector3;
using enginetest::MakeBox;

struct Seen {
    std::string name;
    float distance;
};

// Reduces hits to names and distances, so that a test can write its expectation as plain values.
// The order is kept, since it is part of what is checked.
std::vector<Seen> Names(const std::vector<RaycastHit>& hits) {
    std::vector<Seen> seen;
    for (const RaycastHit& hit : hits) seen.push_back({hit.collider->GetGameObject().Name(), hit.distance});
    return seen;
}

std::string Describe(const std::vector<Seen>& seen) {
    std::string text;
    for (const Seen& s : seen) text += s.name + "@" + std::to_string(s.distance) + " ";
    return text;
}

void ExpectHits(const std::vector<RaycastHit>& hits, const std::vector<Seen>& expected) {
    std::vector<Seen> seen = Names(hits);
    // A size mismatch leaves the helper here, before the loop could index past the shorter list.
    // It ends only the helper; the calling test goes on.
    ASSERT_EQ(seen.size(), expected.size()) << Describe(seen);
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].name, expected[i].name) << Describe(seen);
        EXPECT_NEAR(seen[i].distance, expected[i].distance, 1e-4f) << Describe(seen);
    }
}

class PhysicsRaycastTest : public ::testing::Test {
protected:
    // The boxes span x 1.5 to 2.5 for A, 4.5 to 5.5 for B and -3.5 to -2.5 for C, with y from -0.5
    // to 0.5. The distances in the tests follow from these edges: from the origin to the right, A
    // is hit at 1.5 and B at 4.5.
    void SetUp() override {
        _a = MakeBox("A", {2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
        _b = MakeBox("B", {5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, true);  // triggers are hit too
        _c = MakeBox("C", {-3.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    }

    engine::Engine _engine;
    PhysicsWorld& _world = PhysicsWorld::Of(_engine);
    BoxCollider* _a = nullptr;
    BoxCollider* _b = nullptr;
    BoxCollider* _c = nullptr;
};

TEST_F(PhysicsRaycastTest, HitsEveryColliderOnTheRayNearestFirst) {
    struct Case {
        const char* what;
        Vector2 origin;
        Vector2 direction;
        float length;
        std::vector<Seen> hits;
    };
    // From (0, -2) along (1, 1) the ray has gone 1.5 on each axis when it meets A's lower left
    // corner at (1.5, -0.5), a distance of about 2.12.
    const float diagonal = std::sqrt(2.0f) * 1.5f;
    // Edges count as hits, both at the end of the ray and along its side. A box holding the start
    // is hit at distance 0, even with length 0. A zero direction, a negative length or a value
    // that is not a number gives no hits.
    const std::vector<Case> cases = {
        {"right", {0, 0}, {1, 0}, 10, {{"A", 1.5f}, {"B", 4.5f}}},
        {"right, unnormalised", {0, 0}, {7, 0}, 10, {{"A", 1.5f}, {"B", 4.5f}}},
        {"left", {0, 0}, {-1, 0}, 10, {{"C", 2.5f}}},
        {"up", {2, -5}, {0, 1}, 10, {{"A", 4.5f}}},
        {"down", {5, 3}, {0, -1}, 10, {{"B", 2.5f}}},
        {"diagonal onto a corner", {0, -2}, {1, 1}, 10, {{"A", diagonal}}},
        {"too short", {0, 0}, {1, 0}, 1.4f, {}},
        {"ending on the edge", {0, 0}, {1, 0}, 1.5f, {{"A", 1.5f}}},
        {"along an edge", {0, 0.5f}, {1, 0}, 10, {{"A", 1.5f}, {"B", 4.5f}}},
        {"just past an edge", {0, 0.51f}, {1, 0}, 10, {}},
        {"starting inside", {2, 0}, {1, 0}, 10, {{"A", 0}, {"B", 2.5f}}},
        {"starting inside, going away", {2.2f, 0}, {-1, 0}, 10, {{"A", 0}, {"C", 4.7f}}},
        {"starting inside, zero length", {5, 0}, {1, 0}, 0, {{"B", 0}}},
        {"endless",
         {-100, 0},
         {1, 0},
         std::numeric_limits<float>::infinity(),
         {{"C", 96.5f}, {"A", 101.5f}, {"B", 104.5f}}},
        {"zero direction", {2, 0}, {0, 0}, 10, {}},
        {"negative length", {0, 0}, {1, 0}, -1, {}},
        {"not-a-number length", {0, 0}, {1, 0}, std::numeric_limits<float>::quiet_NaN(), {}},
        {"not-a-number start", {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 0}, 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectHits(_world.RaycastAll(c.origin, c.direction, c.length), c.hits);
    }
}

TEST_F(PhysicsRaycastTest, AHitCarriesItsColliderPointAndDistance) {
    _a->GetGameObject().SetTag("GROUND");
    _a->GetGameObject().SetLayer(9);
    // The three-dimensional form ignores depth: the ray starts at z 4, well outside A's half unit
    // of depth, and still hits. Length 3 reaches A at 1.5 but stops short of B at 4.5.
    std::vector<RaycastHit> hits = _world.RaycastAll(Vector3{0, 0.25f, 4}, Vector3{1, 0, 0}, 3);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, _a);
    EXPECT_EQ(hits[0].Collider().Tag(), "GROUND");
    EXPECT_TRUE(hits[0].Collider().CompareTag("GROUND"));
    EXPECT_EQ(hits[0].Collider().Layer(), 9);
    EXPECT_EQ(hits[0].point, (Vector2{1.5f, 0.25f}));
    engine::Bounds bounds = hits[0].Collider().WorldBounds();
    EXPECT_EQ(bounds.center, (Vector3{2, 0, 0}));
    EXPECT_EQ(bounds.extents, (Vector3{0.5f, 0.5f, 0.5f}));

    RaycastHit first;
    ASSERT_TRUE(_world.Raycast({0, 0}, {1, 0}, 10, first));
    EXPECT_EQ(first.collider, _a);
    EXPECT_FALSE(_world.Raycast({0, 0}, {0, 1}, 10, first));
}

TEST_F(PhysicsRaycastTest, TiesComeInTheOrderTheCollidersJoined) {
    MakeBox("Late", {8.0f, 0.3f, 0.0f}, {1.0f, 1.0f, 1.0f});
    MakeBox("Later", {8.0f, -0.3f, 0.0f}, {1.0f, 1.0f, 1.0f});
    // Both boxes start at x 7.5 and reach across y 0, one from -0.2 to 0.8 and the other from -0.8
    // to 0.2, so the distances are equal and only the order of joining can decide.
    ExpectHits(_world.RaycastAll({6, 0}, {1, 0}, 10), {{"Late", 1.5f}, {"Later", 1.5f}});
    // From the other side the nearer edge is at 8.5. Length 1.5 just reaches it and keeps B out of
    // the result.
    ExpectHits(_world.RaycastAll({10, 0}, {-1, 0}, 1.5f), {{"Late", 1.5f}, {"Later", 1.5f}});
    // Both hold the start: distance 0 for both, same order.
    ExpectHits(_world.RaycastAll({8, 0}, {0, 1}, 0.1f), {{"Late", 0}, {"Later", 0}});
}

TEST_F(PhysicsRaycastTest, DisabledCollidersAndInactiveObjectsAreNeverReported) {
    GameObject* parent = GameObject::Create("Parent");
    BoxCollider* child = MakeBox("Child", {3.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, false, parent);
    auto seen = [this] { return Names(_world.RaycastAll({0, 0}, {1, 0}, 10)).size(); };
    // A, Child and B lie on the ray; C is behind the start.
    EXPECT_EQ(seen(), 3u);

    _a->SetEnabled(false);
    _b->GetGameObject().SetActive(false);
    parent->SetActive(false);
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10), {});
    EXPECT_TRUE(_world.OverlapPoint({2, 0}).empty());

    _a->SetEnabled(true);
    _b->GetGameObject().SetActive(true);
    parent->SetActive(true);
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10), {{"A", 1.5f}, {"Child", 3.4f}, {"B", 4.5f}});

    // A disabled collider on an object switched on stays out.
    child->SetEnabled(false);
    parent->SetActive(false);
    parent->SetActive(true);
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10), {{"A", 1.5f}, {"B", 4.5f}});
}

TEST_F(PhysicsRaycastTest, CollidersMarkedForDestructionAreGoneAtOnce) {
    // No frame is run here, so the queries must already leave out a collider whose object is
    // merely marked.
    engine::Object::Destroy(&_a->GetGameObject());
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10), {{"B", 4.5f}});
    EXPECT_TRUE(_world.OverlapPoint({2, 0}).empty());
}

TEST_F(PhysicsRaycastTest, ALayerMaskPicksTheObjectsLayers) {
    _a->GetGameObject().SetLayer(8);
    _b->GetGameObject().SetLayer(31);
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10, PhysicsWorld::LayerBit(8)), {{"A", 1.5f}});
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10, PhysicsWorld::LayerBit(31)), {{"B", 4.5f}});
    // Bits combine with "or", and a mask of 0 picks no layer at all. C does not matter here,
    // whatever its layer, because it lies behind the ray.
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10, PhysicsWorld::LayerBit(0) | PhysicsWorld::LayerBit(8)),
               {{"A", 1.5f}});
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10, 0), {});
    // The layer is read when asked, not when the collider joined.
    _a->GetGameObject().SetLayer(0);
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 10, PhysicsWorld::LayerBit(8)), {});
    EXPECT_EQ(_world.OverlapPoint({2, 0}, PhysicsWorld::LayerBit(8)).size(), 0u);
    EXPECT_EQ(_world.OverlapPoint({2, 0}, PhysicsWorld::LayerBit(0)).size(), 1u);
}

TEST_F(PhysicsRaycastTest, CastsSeeWhereCollidersAreNow) {
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 3), {{"A", 1.5f}});
    _a->GetTransform().SetPosition({2, 5, 0});
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 3), {});
    ExpectHits(_world.RaycastAll({2, 0}, {0, 1}, 10), {{"A", 4.5f}});

    // Moving a parent moves the box of its child.
    GameObject* holder = GameObject::Create("Holder");
    _a->GetGameObject().SetParent(holder);
    // A was moved up to y 5, so lowering its parent by 5 brings it back to y 0 and onto the ray.
    holder->GetTransform().SetPosition({0, -5, 0});
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 3), {{"A", 1.5f}});

    // Centre and size count too.
    _a->SetCenter({-1, 0, 0});
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 3), {{"A", 0.5f}});
    _a->SetSize({4, 1, 1});
    ExpectHits(_world.RaycastAll({0, 0}, {1, 0}, 3), {{"A", 0}});
}

TEST_F(PhysicsRaycastTest, WorldScaleSizesTheBoxAndRotationIsIgnored) {
    GameObject* holder = GameObject::Create("Holder");
    // A negative scale must still give a positive extent: half of 1 times 3 is 1.5. The centre
    // offset of 0.5 is doubled by the x scale and takes the box from 10 to 11, without being
    // turned by the 45 degrees.
    holder->GetTransform().SetLocalScale({2, -3, 1});
    holder->GetTransform().SetLocalRotationZ(45);
    BoxCollider* box = MakeBox("Scaled", {10, 0, 0}, {1, 1, 1}, false, holder);
    box->SetCenter({0.5f, 0, 0});
    engine::Bounds bounds = box->WorldBounds();
    EXPECT_EQ(bounds.center, (Vector3{11, 0, 0}));
    EXPECT_EQ(bounds.extents, (Vector3{1, 1.5f, 0.5f}));
    ExpectHits(_world.RaycastAll({11, -10}, {0, 1}, 20), {{"Scaled", 8.5f}});
}

TEST_F(PhysicsRaycastTest, APointQueryGivesTheBoxesHoldingItNearestFirst) {
    // Nearest means the lowest z, so Front at -5 comes before A at 0 and Back at 5. Back is made
    // first, so the order of joining cannot produce this result.
    BoxCollider* back = MakeBox("Back", {2, 0, 5}, {3, 3, 1});
    BoxCollider* front = MakeBox("Front", {2, 0, -5}, {3, 3, 1});
    (void)back;
    std::vector<BoxCollider*> under = _world.OverlapPoint({2, 0});
    ASSERT_EQ(under.size(), 3u);
    EXPECT_EQ(under[0], front);
    EXPECT_EQ(under[1], _a);
    EXPECT_EQ(under[2], back);
    // Edges hold the point; past them nothing does.
    EXPECT_EQ(_world.OverlapPoint({5.5f, 0.5f}).size(), 1u);
    EXPECT_TRUE(_world.OverlapPoint({5.51f, 0}).empty());
}

TEST(PhysicsPointQuery, ABoxAtNoRealDepthComesLast) {
    engine::Engine host;
    PhysicsWorld& world = PhysicsWorld::Of(host);
    // A depth that is not a number compares false with any other, so a plain "less than" cannot
    // place it in a consistent order. Lost also joins first, so coming last is not a matter of
    // joining order.
    BoxCollider* lost = MakeBox("Lost", {0, 0, std::numeric_limits<float>::quiet_NaN()}, {1, 1, 1});
    BoxCollider* back = MakeBox("Back", {0, 0, 1}, {1, 1, 1});
    BoxCollider* front = MakeBox("Front", {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(world.OverlapPoint({0, 0}), (std::vector<BoxCollider*>{front, back, lost}));
}

// The grid must never lose a hit that a look at every collider finds, nor change the order.
TEST(PhysicsRaycastGrid, AgreesWithALookAtEveryCollider) {
    engine::Engine host;
    PhysicsWorld& world = PhysicsWorld::Of(host);
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> place(-40.0f, 40.0f);
    std::uniform_real_distribution<float> small(0.0f, 2.0f);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::vector<BoxCollider*> boxes;
    for (int i = 0; i < 400; ++i) {
        // Mostly tiles, some thin, a few huge boxes that span most of the field.
        Vector3 size{small(random), small(random), 1};
        // The rules overwrite one another in turn. Box 0 meets all three and ends up 300 wide with
        // no height, a flat line that rays must still be able to hit.
        if (i % 37 == 0) size = {60, 3, 1};
        if (i % 97 == 0) size = {300, 200, 1};  // wider than the grid allows in cells
        if (i % 11 == 0) size.y = 0;
        boxes.push_back(MakeBox("Box" + std::to_string(i), {place(random), place(random), 0}, size, i % 3 == 0));
    }
    for (int ray = 0; ray < 300; ++ray) {
        Vector2 origin{place(random), place(random)};
        Vector2 direction{unit(random), unit(random)};
        // Every tenth ray runs exactly along an axis, to the right or straight down in turn, which
        // brings in the case of a direction with a zero component.
        if (ray % 10 == 0) direction = {ray % 20 == 0 ? 1.0f : 0.0f, ray % 20 == 0 ? 0.0f : -1.0f};
        float length = ray % 7 == 0 ? std::numeric_limits<float>::infinity() : small(random) * 20.0f;
        if (direction.SqrMagnitude() == 0.0f) continue;
        // With a direction of length 1 the values worked out below are distances and can be
        // compared with the length and with the reported hits.
        Vector2 unitDirection = direction.Normalized();

        std::vector<std::pair<float, std::size_t>> expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            engine::Bounds b = boxes[i]->WorldBounds();
            double lo[2] = {b.Min().x, b.Min().y}, hi[2] = {b.Max().x, b.Max().y};
            double o[2] = {origin.x, origin.y}, d[2] = {unitDirection.x, unitDirection.y};
            // The ray is inside the box between tNear and tFar. The range starts practically
            // unlimited, and each axis narrows it to the stretch between the box's two edges.
            double tNear = -1e300, tFar = 1e300;
            bool miss = false;
            for (int axis = 0; axis < 2; ++axis) {
                // A ray that does not move on this axis would divide by zero; it can only hit if
                // its start already lies between the edges.
                if (d[axis] == 0) {
                    miss = miss || o[axis] < lo[axis] || o[axis] > hi[axis];
                    continue;
                }
                double t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
                // The smaller value is the entry whichever way the ray points. Starting at 2 in a
                // box from 1.5 to 2.5 and going right gives -0.5 and 0.5, so the entry lies behind
                // the start.
                tNear = std::max(tNear, std::min(t1, t2));
                tFar = std::min(tFar, std::max(t1, t2));
            }
            // The box is missed when the axes share no common stretch, when it lies wholly behind
            // the start, or when it begins beyond the end of the ray.
            if (miss || tNear > tFar || tFar < 0 || tNear > length) continue;
            // A start inside the box has a negative entry and counts as distance 0.
            expected.push_back({static_cast<float>(std::max(tNear, 0.0)), i});
        }
        // The list was filled in the order the boxes joined, and a stable sort keeps that order
        // among equal distances, which is the rule for ties in the world.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<RaycastHit> hits = world.RaycastAll(origin, direction, length);
        ASSERT_EQ(hits.size(), expected.size()) << "ray " << ray;
        for (std::size_t k = 0; k < hits.size(); ++k) {
            EXPECT_EQ(hits[k].collider, boxes[expected[k].second]) << "ray " << ray << " hit " << k;
            EXPECT_NEAR(hits[k].distance, expected[k].first, 1e-3f);
        }
        // Keep the scene moving so the grid is built again between some casts.
        if (ray % 5 == 0) boxes[static_cast<std::size_t>(ray) % boxes.size()]->GetTransform().Translate({3, -2, 0});
    }
}

}  // namespace

// Tiny boxes far apart make a fine grid over a huge field: an endless ray along it must still end
// soon (it once walked some billions of empty cells) and find both.
TEST(PhysicsRaycastGrid, AnEndlessRayPastFarApartTinyBoxesEnds) {
    engine::Engine host;
    PhysicsWorld& world = PhysicsWorld::Of(host);
    BoxCollider* left = MakeBox("Left", {-1e7f, 0, 0}, {0.001f, 0.001f, 1});
    // The boxes are 2e7 apart and 0.001 wide, so cells of their own size would number 20 billion
    // along the ray. The ray starts another 1e7 to the left, outside the field, and must meet Left
    // before Right.
    BoxCollider* right = MakeBox("Right", {1e7f, 0, 0}, {0.001f, 0.001f, 1});
    std::vector<RaycastHit> hits =
        world.RaycastAll(Vector2{-2e7f, 0.0f}, Vector2{1.0f, 0.0f}, std::numeric_limits<float>::infinity());
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, left);
    EXPECT_EQ(hits[1].collider, right);
}
