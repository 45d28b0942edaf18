// The frame cost of physics on a busy stage: the contact pass and 1,000 ray casts among 2,000
// colliders, some of them moving, against a look at every collider for each query.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::BoxCollider;
using engine::Vector2;
using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr int ColliderCount = 2000;
constexpr int RaysPerFrame = 1000;
// The movers are the last boxes built, so this must stay within the 600 triggers for the tiles to
// stand still. InterleavedFrame also takes two rays for each mover, so twice this number must not
// exceed RaysPerFrame.
constexpr int MoversPerFrame = 100;

double NanosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// The direction need not have unit length: BruteForceCast normalises it first, so that length is a
// distance in world units.
struct Ray {
    Vector2 origin;
    Vector2 direction;
    float length;
};

// A stage 400 units long: ground and platform tiles, pick-ups and enemies (triggers), and the
// probes of the characters on it.
class Stage {
public:
    Stage() {
        // A fixed seed gives both benchmarks the same stage and the same rays, run after run, so
        // their figures can be compared.
        std::mt19937 random(2024);
        std::uniform_real_distribution<float> along(0.0f, 400.0f);
        std::uniform_real_distribution<float> height(0.0f, 12.0f);
        std::uniform_real_distribution<float> side(-1.0f, 1.0f);
        for (int i = 0; i < ColliderCount; ++i) {
            bool tile = i < 1400;
            engine::GameObject* object = engine::GameObject::Create("Thing");
            // Tiles fill rows of 400, three units apart: tile 850 stands at x 50, y 6. The 1,400
            // tiles make three full rows and half of a fourth.
            float x = tile ? static_cast<float>(i % 400) : along(random);
            float y = tile ? static_cast<float>(i / 400) * 3.0f : height(random);
            object->GetTransform().SetPosition({x, y, 0});
            auto* box = object->AddComponent<BoxCollider>();
            box->SetSize(tile ? Vector3{1, 1, 1} : Vector3{0.6f, 0.8f, 1});
            box->SetTrigger(!tile);
            _boxes.push_back(box);
        }
        for (int i = 0; i < RaysPerFrame; ++i) {
            // Of every four rays one points anywhere, one straight down and two sideways. Ray 4 is
            // random, ray 6 points down, ray 3 right and ray 5 left. The axis-aligned ones reach
            // the zero-direction branch of BruteForceCast. Lengths run from 0.5 to 2 units.
            Vector2 direction = i % 4 == 0 ? Vector2{side(random), side(random)}
                                           : (i % 2 == 0 ? Vector2{0, -1} : Vector2{i % 3 == 0 ? 1.0f : -1.0f, 0});
            _rays.push_back({{along(random), height(random)}, direction, 0.5f + std::abs(side(random)) * 1.5f});
        }
    }

    // The enemies walk a little each frame.
    void Move(int frame) {
        for (int i = 0; i < MoversPerFrame; ++i) MoveOne(frame, i);
    }

    // One enemy takes a step (before its probes cast).
    void MoveOne(int frame, int mover) {
        // Even and odd frames step in opposite directions, so a mover swings about its place and
        // the stage keeps its density however many frames run.
        float step = frame % 2 == 0 ? 0.05f : -0.05f;
        // Counted from the back, where the triggers are: mover 0 is box 1999 and mover 99 is box
        // 1900.
        _boxes[static_cast<std::size_t>(ColliderCount - 1 - mover)]->GetTransform().Translate({step, 0, 0});
    }

    const std::vector<Ray>& Rays() const { return _rays; }
    const std::vector<BoxCollider*>& Boxes() const { return _boxes; }

private:
    std::vector<BoxCollider*> _boxes;
    std::vector<Ray> _rays;
};

// One ray against every box, nearest first.
std::size_t BruteForceCast(const Ray& ray, const std::vector<engine::Bounds>& bounds) {
    std::vector<std::pair<float, std::size_t>> hits;
    // With a unit direction, the t values below are distances and can be compared with ray.length.
    Vector2 d = ray.direction.Normalized();
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        Vector3 lo = bounds[i].Min(), hi = bounds[i].Max();
        // The stretch of the ray inside the box starts as the whole line, and each axis narrows
        // it.
        float tNear = -1e30f, tFar = 1e30f;
        float o[2] = {ray.origin.x, ray.origin.y}, dir[2] = {d.x, d.y};
        float l[2] = {lo.x, lo.y}, h[2] = {hi.x, hi.y};
        bool miss = false;
        for (int axis = 0; axis < 2 && !miss; ++axis) {
            // A ray parallel to this axis never crosses its two sides, and dividing by zero would
            // spoil the range. It misses unless its origin lies between them, edges included.
            if (dir[axis] == 0.0f) {
                miss = o[axis] < l[axis] || o[axis] > h[axis];
                continue;
            }
            // Which side is met first depends on the sign of the direction, hence the min and max.
            // From x 2 heading left, a box from 0 to 1 gives t1 = 2 and t2 = 1, so the ray enters
            // at 1 and leaves at 2.
            float t1 = (l[axis] - o[axis]) / dir[axis], t2 = (h[axis] - o[axis]) / dir[axis];
            tNear = std::max(tNear, std::min(t1, t2));
            tFar = std::min(tFar, std::max(t1, t2));
        }
        // No hit when the axes share no stretch, when the box lies wholly behind the origin, or
        // when it begins beyond the ray's length.
        if (miss || tNear > tFar || tFar < 0 || tNear > ray.length) continue;
        // An origin inside the box gives a negative entry, which counts as distance 0.
        hits.push_back({std::max(tNear, 0.0f), i});
    }
    // The count does not depend on the order; the sort adds the cost of a nearest-first answer.
    // Equal distances are ordered by box index.
    std::sort(hits.begin(), hits.end());
    return hits.size();
}

// The same queries answered by looking at every collider, with the boxes read once a frame.
std::size_t BruteForceFrame(const Stage& stage) {
    std::vector<engine::Bounds> bounds;
    bounds.reserve(stage.Boxes().size());
    for (BoxCollider* box : stage.Boxes()) bounds.push_back(box->WorldBounds());
    std::size_t found = 0;
    const std::size_t n = bounds.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 aLo = bounds[i].Min(), aHi = bounds[i].Max();
        bool aTrigger = stage.Boxes()[i]->IsTrigger();
        // Starting at i + 1 takes each pair once: 1,999,000 pairs for 2,000 boxes.
        for (std::size_t j = i + 1; j < n; ++j) {
            // Two solid boxes make no contact here; at least one of the pair must be a trigger.
            if (!aTrigger && !stage.Boxes()[j]->IsTrigger()) continue;
            Vector3 bLo = bounds[j].Min(), bHi = bounds[j].Max();
            // Strict comparisons leave out boxes that merely touch, and depth is ignored.
            if (aLo.x < bHi.x && bLo.x < aHi.x && aLo.y < bHi.y && bLo.y < aHi.y) ++found;
        }
    }
    for (const Ray& ray : stage.Rays()) found += BruteForceCast(ray, bounds);
    return found;
}

// The total holds ray hits alone, while BruteForceFrame adds overlapping pairs to its own, so the
// two results are not meant to be equal. They are returned to keep the work from being optimised
// away.
std::size_t GridFrame(const Stage& stage, engine::PhysicsWorld& world) {
    world.RunContactPass();
    std::size_t found = 0;
    for (const Ray& ray : stage.Rays()) found += world.RaycastAll(ray.origin, ray.direction, ray.length).size();
    return found;
}

// Each enemy steps and then casts its two probes, so every cast follows a move; then the rest.
template <typename Cast>
std::size_t InterleavedFrame(Stage& stage, int frame, Cast cast) {
    std::size_t found = 0;
    const auto& rays = stage.Rays();
    // Mover i takes rays 2i and 2i + 1, so the movers use rays 0 to 199 and the loop after this
    // one casts the other 800. A frame thus makes as many casts as GridFrame.
    for (int i = 0; i < MoversPerFrame; ++i) {
        stage.MoveOne(frame, i);
        found += cast(rays[static_cast<std::size_t>(2 * i)]) + cast(rays[static_cast<std::size_t>(2 * i + 1)]);
    }
    for (std::size_t r = 2 * MoversPerFrame; r < rays.size(); ++r) found += cast(rays[r]);
    return found;
}

// The world and the full look run one after the other on the same stage, for equally many frames.
// The library's own time covers the first loop; the second shows only in brute_force_x, where 20
// would mean that the full look took twenty times as long.
void PhysicsFrame(benchmark::State& state) {
    engine::Engine host;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(host);
    Stage stage;
    int frame = 0;
    auto start = Clock::now();
    for (auto _ : state) {
        stage.Move(frame++);
        benchmark::DoNotOptimize(GridFrame(stage, world));
    }
    const double perFrame = NanosSince(start) / static_cast<double>(state.iterations());

    auto baselineStart = Clock::now();
    // The count is final once the loop above has ended. The frame number runs on, so the movers
    // keep swinging.
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        stage.Move(frame++);
        benchmark::DoNotOptimize(BruteForceFrame(stage));
    }
    const double perBruteFrame = NanosSince(baselineStart) / static_cast<double>(state.iterations());
    state.counters["brute_force_x"] = perBruteFrame / perFrame;
}
BENCHMARK(PhysicsFrame)->Unit(benchmark::kMicrosecond);

// The same casts with a move before each enemy's probes: the casts must see the moves, so a look
// at every collider reads each box afresh for every cast.
void PhysicsFrameWithMovesBetweenCasts(benchmark::State& state) {
    engine::Engine host;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(host);
    Stage stage;
    int frame = 0;
    auto gridCast = [&world](const Ray& ray) { return world.RaycastAll(ray.origin, ray.direction, ray.length).size(); };
    auto start = Clock::now();
    for (auto _ : state) {
        // The contact pass is part of this loop's time; the baseline loop below times the steps
        // and casts alone.
        world.RunContactPass();
        benchmark::DoNotOptimize(InterleavedFrame(stage, frame++, gridCast));
    }
    const double perFrame = NanosSince(start) / static_cast<double>(state.iterations());

    // Kept outside the lambda so that clear() leaves its capacity, and later casts refill it
    // without allocating.
    std::vector<engine::Bounds> bounds;
    auto bruteCast = [&stage, &bounds](const Ray& ray) {
        bounds.clear();
        // A box may have moved since the last cast, so all 2,000 are read again, two million reads
        // a frame.
        for (BoxCollider* box : stage.Boxes()) bounds.push_back(box->WorldBounds());
        return BruteForceCast(ray, bounds);
    };
    auto baselineStart = Clock::now();
    for (benchmark::IterationCount i = 0; i < state.iterations(); ++i) {
        benchmark::DoNotOptimize(InterleavedFrame(stage, frame++, bruteCast));
    }
    const double perBruteFrame = NanosSince(baselineStart) / static_cast<double>(state.iterations());
    state.counters["brute_force_x"] = perBruteFrame / perFrame;
}
BENCHMARK(PhysicsFrameWithMovesBetweenCasts)->Unit(benchmark::kMicrosecond);

}  // namespace
