#include <optional>
#include <set>
#include <string>

#include "DataStreamFixture.h"
#include "engine/platform/FileSettingsStore.h"
#include "support/MemoryFileStore.h"

namespace datastream_test {
namespace {

using Stream = DataStreamManager;
using PowerCut = StorageTest;

constexpr int OldCoins = 100;
constexpr int NewCoins = 200;

// The power goes at one write of a save: a write of the temporary file, of the settings file (the
// real settings store keeps its data among the same files) or a rename. Or that one write fails
// the way a disk does and the game goes on: a short write, or a rename that took effect but
// reports failure. The next launch reads the settings again from what was left, then loads.
enum class Fault { PowerCut, FailedChange };

struct Outcome {
    int save = NoResult;
    int load = NoResult;
    int coins = -1;
    bool hit = false;  // the fault happened during the save
};

Outcome FaultDuringSave(Fault fault, bool previousSave, int changesFromNow) {
    support::MemoryFileStore files;
    std::optional<engine::FileSettingsStore> settings(std::in_place, files);
    engine::FileStore* previousFiles = engine::Platform::InstallFiles(&files);
    engine::SettingsStore* previousSettings = engine::Platform::InstallSettings(&*settings);
    Outcome outcome;
    {
        Session game;
        game.UserData().MakeUserData();
        if (previousSave) {
            game.UserData().SetGameItem(2, OldCoins);
            EXPECT_EQ(game.Save(), Stream::SaveDone);
        }
        game.UserData().SetGameItem(2, NewCoins);
        if (fault == Fault::PowerCut) {
            files.CrashAtChange(changesFromNow);
        } else {
            files.FailAtChange(changesFromNow);
        }
        outcome.save = game.Save();
        outcome.hit = fault == Fault::PowerCut ? files.Crashed() : !files.FailurePending();
        files.FailAtChange(-1);
    }
    files.Restart();
    settings.emplace(files);
    {
        Session next;
        next.UserData().MakeUserData();
        outcome.load = next.Load();
        outcome.coins = next.UserData().GetGameItemCount(2);
        // Whatever was found, saving works again.
        next.UserData().SetGameItem(2, 300);
        EXPECT_EQ(next.Save(), Stream::SaveDone);
    }
    {
        Session after;
        EXPECT_EQ(after.Load(), Stream::LoadDone);
        EXPECT_EQ(after.UserData().GetGameItemCount(2), 300);
    }
    engine::Platform::InstallFiles(previousFiles);
    engine::Platform::InstallSettings(previousSettings);
    return outcome;
}

// A save reported done must be what the next launch finds.
void ExpectReportedSaveKept(const Outcome& outcome) {
    if (outcome.save == Stream::SaveDone) {
        EXPECT_EQ(outcome.coins, NewCoins);
    }
}

TEST_F(PowerCut, AFaultAtAnyWriteOfASaveLeavesTheOldProgressOrTheNew) {
    for (Fault fault : {Fault::PowerCut, Fault::FailedChange}) {
        std::set<int> found;
        for (int point = 0;; ++point) {
            SCOPED_TRACE((fault == Fault::PowerCut ? "cut at write " : "failure at write ") + std::to_string(point));
            const Outcome outcome = FaultDuringSave(fault, /*previousSave=*/true, point);
            EXPECT_EQ(outcome.load, Stream::LoadDone);
            EXPECT_TRUE(outcome.coins == OldCoins || outcome.coins == NewCoins) << outcome.coins;
            ExpectReportedSaveKept(outcome);
            found.insert(outcome.coins);
            if (!outcome.hit) break;  // the save ran past its last write: every point is covered
        }
        // Early faults keep the old progress, late ones have committed the new.
        EXPECT_EQ(found, (std::set<int>{OldCoins, NewCoins}));
    }
}

TEST_F(PowerCut, AFaultDuringTheFirstSaveLeavesNoSaveOrTheNewOne) {
    for (Fault fault : {Fault::PowerCut, Fault::FailedChange}) {
        for (int point = 0;; ++point) {
            SCOPED_TRACE((fault == Fault::PowerCut ? "cut at write " : "failure at write ") + std::to_string(point));
            const Outcome outcome = FaultDuringSave(fault, /*previousSave=*/false, point);
            if (outcome.load == Stream::LoadDone) {
                EXPECT_EQ(outcome.coins, NewCoins);
            } else {
                EXPECT_EQ(outcome.load, Stream::LoadNoFile);
            }
            ExpectReportedSaveKept(outcome);
            if (!outcome.hit) break;
        }
    }
}

}  // namespace
}  // namespace datastream_test
