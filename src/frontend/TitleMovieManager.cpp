/*
 * Plays the title's chase scenes from a fixed table. Awake clones the enemies; StartTitleMovie
 * makes the character, readies the actors for the first direction and starts one endless schedule.
 * For each scene the schedule starts a MovieTo routine and waits out its length, while MovieTo
 * sends the actors off through Order. The two share _moveTime and the direction flag, which
 * MovieTo writes and the schedule reads. The user data must be in place before the start, because
 * it decides the character.
 */
#include "frontend/TitleMovieManager.h"

#include <string>

#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Random.h"
#include "frontend/FrontendTrace.h"
#include "frontend/TitleCharacter.h"
#include "frontend/TitleEnemy.h"

namespace {

constexpr int Character = -1;

// The waits add up within a scene, and their sum must stay below moveTime so that the last order
// comes before the next scene: the fifth row's orders end after 0 + 1.5 + 0.5 + 0.1 + 0.3 = 2.4 of
// its 9 seconds. stepCount must match the steps filled in, since an unused step is all zero and
// would send off monkey 0.
struct MovieScene {
    float moveTime;
    int stepCount;
    // Actor (-1 the character, 0 to 3 a monkey), angry, wait in seconds before the order.
    struct {
        int actor;
        bool angry;
        float waitBefore;
    } steps[5];
};

constexpr MovieScene MovieScenes[TitleMovieManager::SceneCount] = {
    {8.0f, 2, {{0, false, 0.0f}, {Character, false, 1.0f}}},
    {9.0f, 5, {{Character, false, 0.0f}, {3, false, 1.0f}, {0, true, 0.1f}, {1, true, 0.3f}, {2, true, 0.2f}}},
    {9.0f, 3, {{3, false, 0.0f}, {Character, false, 1.0f}, {2, true, 1.0f}}},
    {8.0f, 4, {{2, false, 0.0f}, {3, false, 1.0f}, {0, true, 0.1f}, {1, true, 0.3f}}},
    {9.0f, 5, {{2, false, 0.0f}, {Character, false, 1.5f}, {3, false, 0.5f}, {0, true, 0.1f}, {1, true, 0.3f}}},
    {6.0f, 1, {{Character, false, 0.0f}}},
    {8.0f, 4, {{2, false, 0.0f}, {3, false, 1.0f}, {0, false, 0.3f}, {1, false, 0.3f}}},
};

}  // namespace

void TitleMovieManager::Awake() {
    _titleEnemyList.clear();
    for (const engine::Template& enemy : _titleEnemies) {
        engine::GameObject* clone = enemy ? enemy.Instantiate() : nullptr;
        TitleEnemy* actor = clone != nullptr ? clone->GetComponent<TitleEnemy>() : nullptr;
        // A template that yields no TitleEnemy leaves no gap: later clones move down a position,
        // and Order's numbers are positions in this list.
        if (actor != nullptr) _titleEnemyList.emplace_back(actor);
    }
}

// Reads the prototypes, so that only the chosen template is cloned. The first usable one stands
// until a match replaces it: with indices 2, 5 and 7, a wanted 5 clones the second and a wanted 9
// the first.
void TitleMovieManager::MakeCurrentTitleCharacter() {
    const int wanted = static_cast<int>(Managers::UserData()->GetCurrentGameCharacter().IndexNumber);
    const engine::Template* chosen = nullptr;
    for (const engine::Template& candidate : _titleCharacters) {
        const engine::GameObject* prototype = candidate ? candidate.Prototype() : nullptr;
        const TitleCharacter* actor = prototype != nullptr ? prototype->GetComponent<TitleCharacter>() : nullptr;
        if (actor == nullptr) continue;
        if (chosen == nullptr) chosen = &candidate;
        if (actor->TitleCharacterIndexNumber() == wanted) {
            chosen = &candidate;
            break;
        }
    }
    engine::GameObject* clone = chosen != nullptr ? chosen->Instantiate() : nullptr;
    _currentTitleCharacter = clone != nullptr ? clone->GetComponent<TitleCharacter>() : nullptr;
}

void TitleMovieManager::StartTitleMovie() {
    // A second start would add another character and a second schedule.
    if (_started) return;
    _started = true;
    MakeCurrentTitleCharacter();
    if (TitleCharacter* character = _currentTitleCharacter.Get()) {
        character->InitTitleCharacter(_isCharacterMoveToRightDirection);
    }
    for (const engine::Handle<TitleEnemy>& enemy : _titleEnemyList) {
        if (TitleEnemy* actor = enemy.Get()) actor->InitTitleEnemy(_isCharacterMoveToRightDirection);
    }
    StartRoutine("TitleMovieSchedule", TitleMovieSchedule());
}

engine::Routine TitleMovieManager::TitleMovieSchedule() {
    co_await engine::NextFrame();
    while (true) {
        // The draw must stay within 1 to 7, as MovieTo reads row scene - 1.
        const int scene = engine::Random::Range(1, SceneCount + 1);
        const bool toRight = _isCharacterMoveToRightDirection;
        const std::string name = std::string(toRight ? "MovieToRight" : "MovieToLeft") + std::to_string(scene);
        FrontendTrace::Note(*this, "movie", scene, name);
        StartRoutine(name, MovieTo(scene, toRight));
        // MovieTo sets _moveTime ahead of its own first wait, so it has to be started before this
        // line reads the length.
        co_await engine::WaitSeconds(_moveTime);
    }
}

engine::Routine TitleMovieManager::MovieTo(int scene, bool toRight) {
    const MovieScene& movie = MovieScenes[scene - 1];
    // Only the field turns round, for the next scene; this scene's later orders keep using the
    // toRight they were given.
    _isCharacterMoveToRightDirection = !toRight;
    _moveTime = movie.moveTime;
    for (int i = 0; i < movie.stepCount; ++i) {
        const auto& step = movie.steps[i];
        if (step.waitBefore > 0.0f) co_await engine::WaitSeconds(step.waitBefore);
        Order(step.actor, step.angry, toRight);
    }
}

void TitleMovieManager::Order(int actor, bool angry, bool toRight) {
    if (actor == Character) {
        TitleCharacter* character = _currentTitleCharacter.Get();
        if (character == nullptr) return;
        toRight ? character->SetRightRun() : character->SetLeftRun();
        return;
    }
    if (actor < 0 || static_cast<std::size_t>(actor) >= _titleEnemyList.size()) return;
    TitleEnemy* enemy = _titleEnemyList[static_cast<std::size_t>(actor)].Get();
    if (enemy == nullptr) return;
    if (angry) {
        toRight ? enemy->SetRightAngryRun() : enemy->SetLeftAngryRun();
    } else {
        toRight ? enemy->SetRightRun() : enemy->SetLeftRun();
    }
}

void TitleMovieManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<TitleMovieManager>("TitleMovieManager")
        .Field("_titleCharacters", &TitleMovieManager::_titleCharacters)
        .Field("_titleEnemies", &TitleMovieManager::_titleEnemies);
}
