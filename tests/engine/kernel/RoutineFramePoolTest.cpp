#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Routine.h"

namespace {

using engine::GameObject;
using engine::Routine;
using enginetest::FrameSeconds;

class Worker : public engine::Component {
public:
    // Tells where its frame lies (a local of a routine lives in the frame), then waits `frames`.
    Routine Work(const void** at, int frames) {
        int local = 0;
        *at = &local;
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame();
    }
};

TEST(RoutineFramePoolTest, AnEndedRoutinesFrameServesTheNextOfItsSize) {
    engine::Engine host;
    auto* worker = GameObject::Create("Worker")->AddComponent<Worker>();
    const void* first = nullptr;
    const void* second = nullptr;
    const void* third = nullptr;
    worker->StartRoutine("Work", worker->Work(&first, 1));
    worker->StartRoutine("Work", worker->Work(&second, 1));
    EXPECT_NE(first, second) << "two running routines share no frame";
    host.RunFrame(FrameSeconds);
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
    worker->StartRoutine("Work", worker->Work(&third, 1));
    EXPECT_TRUE(third == first || third == second) << "an ended frame is reused";
}

TEST(RoutineFramePoolTest, ARoutineNeverStartedMayOutliveItsEngine) {
    Routine kept;
    const void* at = nullptr;
    {
        engine::Engine host;
        auto* worker = GameObject::Create("Worker")->AddComponent<Worker>();
        kept = worker->Work(&at, 3);  // made from the engine's pool, never handed to it
    }
    EXPECT_TRUE(kept.IsValid());
    kept = Routine();  // goes back to a pool whose engine is gone; the sanitizer watches
    Routine heapMade = [](const void** where) -> Routine {
        int local = 0;
        *where = &local;
        co_return;
    }(&at);
    EXPECT_TRUE(heapMade.IsValid()) << "with no engine alive a frame comes from the heap";
}

TEST(RoutineFramePoolTest, ANameIsKeptByTheEngineNotBorrowedFromTheCaller) {
    engine::Engine host;
    auto* worker = GameObject::Create("Worker")->AddComponent<Worker>();
    const void* at = nullptr;
    {
        std::string name = "ALongRoutineNameOfManyLetters";
        worker->StartRoutine(name, worker->Work(&at, 5));
        name.assign(name.size(), 'x');
    }
    EXPECT_TRUE(worker->IsRoutineRunning("ALongRoutineNameOfManyLetters"));
    worker->StopRoutine("ALongRoutineNameOfManyLetters");
    EXPECT_FALSE(worker->IsRoutineRunning("ALongRoutineNameOfManyLetters"));
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

// More routines at once than a fresh engine keeps room for, with names longer than it keeps room
// for, and more frames than its first region holds: all run, and stop by name, as any others.
TEST(RoutineFramePoolTest, RoutinesBeyondTheRoomKeptRunAndStopAsAnyOthers) {
    engine::Engine host;
    auto* worker = GameObject::Create("Worker")->AddComponent<Worker>();
    constexpr int Count = 3000;
    auto nameOf = [](int i) {
        return "ARoutineWithANameLongerThanTheRoomAnEntryKeepsForItsName_" + std::to_string(i % 2);
    };
    std::vector<const void*> frames(Count);
    for (int i = 0; i < Count; ++i)
        worker->StartRoutine(nameOf(i), worker->Work(&frames[static_cast<std::size_t>(i)], 2));
    EXPECT_EQ(host.RunningRoutineCount(), static_cast<std::size_t>(Count));
    EXPECT_EQ(std::set<const void*>(frames.begin(), frames.end()).size(), frames.size()) << "no two share a frame";
    worker->StopRoutine(nameOf(1));
    EXPECT_EQ(host.RunningRoutineCount(), static_cast<std::size_t>(Count / 2));
    EXPECT_TRUE(worker->IsRoutineRunning(nameOf(0)));
    host.RunFrame(FrameSeconds);
    host.RunFrame(FrameSeconds);
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

}  // namespace
