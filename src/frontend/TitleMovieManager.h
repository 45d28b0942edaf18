#pragma once

// The animated title: once the progress bar is full, short chase scenes play behind the
// touch-to-start text until the title ends. Each scene is drawn at random from seven and runs the
// other way from the one before (the first to the right); the character and up to four monkeys
// (the clones of the enemy templates at positions 0 to 3) run across the screen.
//
// The character is chosen when the movie starts, from the loaded save's selected character, and
// falls back to the first character template; a scene skips an actor that is not there.

#include <array>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Template.h"

namespace engine {
class ComponentRegistry;
}

class TitleCharacter;
class TitleEnemy;

class TitleMovieManager : public engine::Component {
public:
    static constexpr int SceneCount = 7;
    static constexpr int SceneEnemyCount = 4;

    void StartTitleMovie();

    TitleCharacter* CurrentTitleCharacter() const { return _currentTitleCharacter.Get(); }
    const std::vector<engine::Handle<TitleEnemy>>& TitleEnemyList() const { return _titleEnemyList; }
    bool IsCharacterMoveToRightDirection() const { return _isCharacterMoveToRightDirection; }
    float MoveTime() const { return _moveTime; }

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    engine::Routine TitleMovieSchedule();
    engine::Routine MovieTo(int scene, bool toRight);
    void MakeCurrentTitleCharacter();
    // Who runs: -1 the character, 0 to 3 a monkey.
    void Order(int actor, bool angry, bool toRight);

    std::vector<engine::Template> _titleCharacters;
    engine::Handle<TitleCharacter> _currentTitleCharacter;
    std::vector<engine::Template> _titleEnemies;
    std::vector<engine::Handle<TitleEnemy>> _titleEnemyList;
    bool _isCharacterMoveToRightDirection = true;
    float _moveTime = 0.0f;
    bool _started = false;
};
