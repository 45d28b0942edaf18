/*
 * Checks the movie of the title scene: the order and length of its scenes, the character it shows
 * and the way a monkey runs across the screen. Scene order and timing are read back from the movie
 * lines of the trace, while the character and the monkeys are looked up in the live scene.
 * Durations are counted in frames, sixty to the second. The actor test drives one monkey by hand,
 * without starting the movie.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "TitleTestSupport.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "frontend/TitleCharacter.h"
#include "frontend/TitleEnemy.h"
#include "frontend/TitleMovieManager.h"

namespace {

using title_test::TitleRun;

struct MovieLine {
    long frame;
    int scene;
    std::string name;
};

// Keeps the trace lines of the form frame, source, scene, name whose source is movie: "120 movie 3
// MovieToRight3" gives frame 120, scene 3 and that name.
std::vector<MovieLine> MovieLines(const TitleRun& run) {
    std::vector<MovieLine> lines;
    std::istringstream in(run.trace->str());
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream words(text);
        MovieLine line{};
        std::string source;
        // Extraction fails on a line with fewer than four words or no number in third place, so
        // such lines drop out before the source is compared.
        if (words >> line.frame >> source >> line.scene >> line.name && source == "movie") lines.push_back(line);
    }
    return lines;
}

TitleMovieManager* Movie() {
    return engine::SceneManager::FindObjectOfType<TitleMovieManager>();
}

class TitleMovieTest : public ::testing::Test {
protected:
    support::FakePlatform platform;
    support::LogCapture log;
};

TEST_F(TitleMovieTest, ScenesAlternateFromRightToLeftAndEachLastsItsMoveTime) {
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    run.RunFrames(60 * 90);
    const std::vector<MovieLine> lines = MovieLines(run);
    // Ninety seconds hold ten scenes of the longest length, nine seconds, so asking for nine
    // leaves one to spare.
    ASSERT_GE(lines.size(), 9u);
    constexpr float MoveTimes[] = {8, 9, 9, 8, 9, 6, 8};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        // Direction follows the position in the list, not the scene number, which may be any from
        // 1 to 7.
        const bool right = i % 2 == 0;
        EXPECT_EQ(lines[i].name, (right ? "MovieToRight" : "MovieToLeft") + std::to_string(lines[i].scene));
        ASSERT_GE(lines[i].scene, 1);
        ASSERT_LE(lines[i].scene, 7);
        if (i + 1 < lines.size()) {
            // A scene lasts until the next one starts, so the last line has no length to check.
            // Scene 6 takes 6 seconds, or 360 frames, give or take one.
            EXPECT_NEAR(lines[i + 1].frame - lines[i].frame, MoveTimes[lines[i].scene - 1] * 60.0f, 1.0f);
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(TitleMovieTest, TheCharacterIsTheOneTheLoadedSaveSelects) {
    {
        // The inner block ends this launch before the next one begins; only the save on the fake
        // platform carries over.
        TitleRun first;
        ASSERT_TRUE(first.RunUntil("bar 2001"));
        ASSERT_NE(Movie()->CurrentTitleCharacter(), nullptr);
        EXPECT_EQ(Movie()->CurrentTitleCharacter()->IndexNumber(), 1001) << "new data plays the first character";
        UserDataManager::GameCharacter first1001 = first.userData->GetGameCharacter(1001);
        UserDataManager::GameCharacter second = first.userData->GetGameCharacter(1002);
        // These are copies, so the changes count only once SetGameCharacter puts them back. The
        // old selection is cleared too, or both characters would be marked.
        first1001.IsSelect = false;
        second.IsPurchase = true;
        second.IsSelect = true;
        first.userData->SetGameCharacter(first1001);
        first.userData->SetGameCharacter(second);
        first.userData->StartRoutine("SaveUserData",
                                     first.dataStream->SaveUserData(first.userData->GetUserDataStruct()));
        first.RunFrames(5);
    }
    TitleRun run;
    ASSERT_TRUE(run.RunUntil("bar 2001"));
    ASSERT_TRUE(run.Traced("storage 401"));
    TitleCharacter* character = Movie()->CurrentTitleCharacter();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->IndexNumber(), 1002);
    EXPECT_EQ(character->GetGameObject().GetComponent<engine::Sprite>()->AtlasName(), "Shaman1002");
}

TEST_F(TitleMovieTest, ACharacterWithoutATemplateFallsBackToTheFirstAndMissingMonkeysAreSkipped) {
    TitleRun run("TitleMovieTwoMonkeys", std::filesystem::path("tests") / "frontend" / "assets");
    run.userData->MakeUserData();
    UserDataManager::GameCharacter selected = run.userData->GetGameCharacter(1001);
    selected.IsSelect = false;
    run.userData->SetGameCharacter(selected);
    // With nobody selected the index is 0, which stands for a character that has no template.
    ASSERT_EQ(static_cast<int>(run.userData->GetCurrentGameCharacter().IndexNumber), 0);
    run.RunFrames(1);
    ASSERT_EQ(Movie()->TitleEnemyList().size(), 2u);
    Movie()->StartTitleMovie();
    ASSERT_NE(Movie()->CurrentTitleCharacter(), nullptr);
    EXPECT_EQ(Movie()->CurrentTitleCharacter()->IndexNumber(), 1001);
    // Long enough for the scenes that order the third and fourth monkeys.
    run.RunFrames(60 * 200);
    std::set<int> scenes;
    for (const MovieLine& line : MovieLines(run)) scenes.insert(line.scene);
    // At nine seconds at most, 200 seconds hold over twenty scenes. All seven numbers must turn
    // up, so the scenes that order absent monkeys ran as well.
    EXPECT_EQ(scenes.size(), 7u);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

class TitleActorTest : public TitleMovieTest {
protected:
    void SetUp() override {
        run =
            std::make_unique<TitleRun>("TitleMovieTwoMonkeys", std::filesystem::path("tests") / "frontend" / "assets");
        run->RunFrames(1);
        monkey = Movie()->TitleEnemyList().front().Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(monkey, nullptr);
    }
    float X() const { return monkey->ThisTransform().Position().x; }
    std::string Clip() const {
        const engine::SpriteClip* clip = monkey->GetGameObject().GetComponent<engine::SpriteAnimator>()->CurrentClip();
        return clip != nullptr ? clip->name : std::string();
    }

    // A member of the derived fixture, so it is destroyed before the platform and log of the base.
    std::unique_ptr<TitleRun> run;
    TitleEnemy* monkey = nullptr;
};

TEST_F(TitleActorTest, ARunStartsAtItsEdgeAndIdlesPastTheOther) {
    const float edge = monkey->EdgeDistance();
    // A sprite 1 unit wide on a screen 10 wide would give 2 + 5 = 7.
    EXPECT_NEAR(edge, 2.0f * monkey->SpriteSize().x + 0.5f * monkey->ScreenSize().x, 1e-5f);
    EXPECT_FLOAT_EQ(X(), -edge) << "waits past the left edge from its creation";
    monkey->InitTitleEnemy(false);
    EXPECT_FLOAT_EQ(X(), edge);
    EXPECT_EQ(monkey->State(), TitleEnemy::EnemyState::Idle);
    monkey->SetRightRun();
    // The first frame only puts the monkey at its edge; movement begins with the next, hence the
    // exact comparison.
    run->RunFrames(1);
    EXPECT_FLOAT_EQ(X(), -edge) << "a right run starts at the left edge";
    EXPECT_EQ(Clip(), "Monkey1_move");
    EXPECT_FALSE(monkey->IsMirrored());
    run->RunFrames(60);
    // The tolerance is a little under two frames of movement, each 1/60 of a unit.
    EXPECT_NEAR(X(), -edge + 1.0f, 0.03f) << "one unit a second";
    monkey->SetRightRun();
    run->RunFrames(1);
    EXPECT_GT(X(), -edge + 1.0f) << "the same run again keeps its place";
    monkey->SetRightAngryRun();
    run->RunFrames(1);
    EXPECT_FLOAT_EQ(X(), -edge) << "an angry run restarts from the edge";
    EXPECT_EQ(Clip(), "Monkey1_angry");
    run->RunFrames(30);
    monkey->SetLeftRun();
    run->RunFrames(1);
    EXPECT_FLOAT_EQ(X(), edge) << "turned round, it comes back from the right edge";
    EXPECT_TRUE(monkey->IsMirrored());
    EXPECT_FLOAT_EQ(monkey->EnemyMoveSpeed(), -1.0f);
    EXPECT_EQ(monkey->EnemyDirection(), TitleEnemy::EnemyDirectionType::Left);
    // The way is twice the edge distance at one unit a second; an edge of 7 takes 840 frames, and
    // three more carry the monkey past it.
    run->RunFrames(static_cast<int>(2.0f * edge * 60.0f) + 3);
    EXPECT_LT(X(), -edge);
    EXPECT_EQ(monkey->State(), TitleEnemy::EnemyState::Idle);
    EXPECT_EQ(Clip(), "Monkey1_idle") << "idles off the screen";
}

}  // namespace
