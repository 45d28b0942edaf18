/*
 * Builds holder objects that carry Managers and its services inside a test engine, then checks
 * what the static Managers getters return as holders wake, are replaced, lose a component or are
 * destroyed. The fixture supplies a fake platform, temporary scene files and a silent sound
 * output, which has to be installed before a holder is activated. Tests compare the pointers in
 * the static slots with those that GetComponent finds on the holder. After a Destroy or LoadScene
 * request they run one frame before reading the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeBalanceAccess.h"
#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/HealingPotionItemManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/audio/SilentOutput.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Time.h"
#include "support/FakePlatform.h"

namespace {

using engine::GameObject;

// Managers is handed this object's address, so it needs static lifetime to outlive the holders;
// one test also compares the getter's result with this very address.
const FakeBalanceAccess kBalanceAccess;

// A holder object carrying the five services.
GameObject* MakeHolder(const char* name) {
    GameObject* holder = GameObject::Create(name);
    holder->SetActive(false);  // the holder wakes once all its services are on it, as from scene data
    holder->AddComponent<Managers>(&kBalanceAccess);
    holder->AddComponent<DataStreamManager>();
    holder->AddComponent<UserDataManager>();
    holder->AddComponent<GameBalanceDataManager>();
    holder->AddComponent<AudioManager>();
    holder->AddComponent<HealingPotionItemManager>();
    // Activation has to stay last: waking with a service still absent ends the process, as the
    // scene without AudioManager shows below.
    holder->SetActive(true);
    return holder;
}

class ManagersTest : public ::testing::Test {
protected:
    ManagersTest() {
        // This scene has no holder of its own, so loading it cannot refill or repoint the slots
        // and hide a lost holder.
        _assets.Scene("Empty", R"({"objects": [{"name": "Scenery"}]})");
        _engine.SetAssetsRoot(_assets.Root());
        engine::SoundOutput::Install(_engine, &_sound);
    }

    support::FakePlatform _platform;  // the user-data service reads its settings when it wakes
    enginetest::TempAssets _assets;
    engine::SilentOutput _sound;
    // Declared last so that it is destroyed first, while the sound output whose address it was
    // given still exists.
    engine::Engine _engine;
};

TEST_F(ManagersTest, SlotsAreEmptyUntilAHolderIsCreated) {
    EXPECT_EQ(Managers::UserData(), nullptr);
    EXPECT_EQ(Managers::GameBalanceData(), nullptr);
    EXPECT_EQ(Managers::Audio(), nullptr);
    EXPECT_EQ(Managers::DataStream(), nullptr);
    EXPECT_EQ(Managers::HealingPotionItemModule(), nullptr);
}

TEST_F(ManagersTest, TheHolderRecordsItsServicesSetsTheFrameRateAndSurvivesSceneLoads) {
    // Starting from 30 makes the check for 60 meaningful: it can only pass if waking the holder
    // sets the rate.
    engine::Time::SetTargetFrameRate(30);
    GameObject* holder = MakeHolder("Managers");
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Managers::UserData(), holder->GetComponent<UserDataManager>());
    EXPECT_EQ(Managers::GameBalanceData(), holder->GetComponent<GameBalanceDataManager>());
    EXPECT_EQ(Managers::Audio(), holder->GetComponent<AudioManager>());
    EXPECT_EQ(Managers::DataStream(), holder->GetComponent<DataStreamManager>());
    EXPECT_EQ(Managers::HealingPotionItemModule(), holder->GetComponent<HealingPotionItemManager>());
    EXPECT_EQ(holder->GetScene(), &_engine.SurvivorScene());

    // A marker value: reading 12 again after three loads shows that the slot still leads to the
    // same service with its state, not to a fresh one.
    Managers::GameBalanceData()->loadedTables = 12;
    for (int load = 0; load < 3; ++load) {
        engine::SceneManager::LoadScene("Empty");
        _engine.RunFrame(1.0 / 60.0);
        // If the scene had not really changed, the survival checks below would prove nothing, so
        // the test stops here.
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Empty");
    }
    EXPECT_EQ(Managers::UserData(), holder->GetComponent<UserDataManager>());
    EXPECT_EQ(Managers::HealingPotionItemModule(), holder->GetComponent<HealingPotionItemManager>());
    EXPECT_EQ(Managers::GameBalanceData()->loadedTables, 12);
}

TEST_F(ManagersTest, ASecondHolderRepointsEverySlotAndTheFirstKeepsRunning) {
    GameObject* first = MakeHolder("First");
    GameObject* second = MakeHolder("Second");
    // The holder that woke last owns the slots, although the first one is neither destroyed nor
    // disabled.
    EXPECT_EQ(Managers::UserData(), second->GetComponent<UserDataManager>());
    EXPECT_EQ(Managers::Audio(), second->GetComponent<AudioManager>());
    EXPECT_EQ(Managers::DataStream(), second->GetComponent<DataStreamManager>());
    EXPECT_EQ(Managers::GameBalanceData(), second->GetComponent<GameBalanceDataManager>());
    engine::SceneManager::LoadScene("Empty");
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(first->GetScene(), &_engine.SurvivorScene());
    EXPECT_TRUE(first->GetComponent<AudioManager>()->IsActiveAndEnabled());
}

TEST_F(ManagersTest, AHolderBuiltWithoutTheBalanceAccessStopsTheGameAtStart) {
    // In the threadsafe style the child process re-executes the test program instead of continuing
    // from a plain fork, which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The object has no services either, yet the expected message is about the access, so that
    // check has to come before the search for services.
    EXPECT_DEATH(GameObject::Create("Managers")->AddComponent<Managers>(nullptr), "balance layer's access");
}

TEST_F(ManagersTest, ASceneWhoseHolderLacksAServiceStopsAtStartNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    engine::ComponentRegistry& registry = _engine.Registry();
    // Managers needs a factory because its constructor takes the access; the other types are
    // registered by name alone.
    registry.Register<Managers>("Managers", [] { return std::make_unique<Managers>(&kBalanceAccess); });
    registry.Register<DataStreamManager>("DataStreamManager");
    registry.Register<UserDataManager>("UserDataManager");
    registry.Register<GameBalanceDataManager>("GameBalanceDataManager");
    registry.Register<HealingPotionItemManager>("HealingPotionItemManager");
    _assets.Scene("Start", R"({"objects": [{"name": "Services", "components": [{"type": "Managers"},
        {"type": "DataStreamManager"}, {"type": "UserDataManager"}, {"type": "GameBalanceDataManager"},
        {"type": "HealingPotionItemManager"}]}]})");
    // The pattern spans the whole error output, one line closed by one newline, so a second
    // message about another service would fail the test.
    EXPECT_DEATH(_engine.LoadSceneNow("Start"), "^[^\n]*\"Services\" lacks AudioManager; the game cannot start\n$");
}

TEST_F(ManagersTest, AnEngineWithoutASoundOutputStopsAtStart) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Replaces the output installed by the fixture with none; the holder built next has its full
    // set of services, so only the output can be at fault.
    engine::SoundOutput::Install(_engine, nullptr);
    EXPECT_DEATH(MakeHolder("Managers"), "\"Managers\" lacks a sound output on its engine");
}

TEST_F(ManagersTest, TheBalanceAccessIsTheRunningHoldersOwn) {
    EXPECT_EQ(Managers::GameBalanceDataLink(), nullptr);
    GameObject* holder = MakeHolder("Managers");
    EXPECT_EQ(Managers::GameBalanceDataLink(), &kBalanceAccess);
    // The access object itself lives on, so the null read after this shows that the link goes away
    // with its holder.
    engine::Object::Destroy(holder);
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(Managers::GameBalanceDataLink(), nullptr);
}

TEST_F(ManagersTest, SlotsNeverPointAtDestroyedServices) {
    GameObject* holder = MakeHolder("Managers");
    // Only one component goes and the holder stays, so the audio slot has to empty while the
    // user-data slot remains filled.
    engine::Object::Destroy(holder->GetComponent<AudioManager>());
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(Managers::Audio(), nullptr);
    EXPECT_NE(Managers::UserData(), nullptr);
}

TEST_F(ManagersTest, MusicFollowsTheUserDataVolumeSetting) {
    GameObject* holder = MakeHolder("Managers");
    std::vector<AudioManager::Clip> music;
    // One clip of 8000 zero samples for each index below BGMSoundCount, so the list covers the
    // track played below.
    for (int i = 0; i < AudioManager::BGMSoundCount; ++i) {
        music.push_back(engine::AudioClip::FromSamples("bgm", 8000, std::vector<int16_t>(8000, 0)));
    }
    auto* audio = holder->GetComponent<AudioManager>();
    audio->SetBGMClipList(music);

    const auto track = static_cast<AudioManager::BGM_SOUND>(0);
    // The volume is the setting times the track's own factor, read when playing starts. Playing
    // the same track again after the setting drops to 0 has to apply the new value rather than
    // keep the earlier one.
    Managers::UserData()->BGMSoundVolume = 0.5f;
    audio->PlayBGMSound(track, true);
    EXPECT_FLOAT_EQ(audio->BGMSource().Volume(), 0.5f * AudioManager::VolumeFactor(track));
    Managers::UserData()->BGMSoundVolume = 0.0f;
    audio->PlayBGMSound(track, true);
    EXPECT_FLOAT_EQ(audio->BGMSource().Volume(), 0.0f);
}

}  // namespace
