// Entrances: the character reports going in at a sign post or a smashed cave lid, or coming back
// out; the manager keeps the entrance it used and starts the section change of the parallax and
// stage managers, or, when the entrance leads nowhere, keeps the character where it is.

#include <string>

#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/platform/Log.h"
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"
#include "objects/StagePatternObjectSignsObjectEntrance.h"
#include "stage/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/PatternObject.h"

namespace {

using Codes = ShamanCharacterCodes;

}  // namespace

// Map type 0 looks up an underground section and 1 an inner one; any other type has nowhere to
// lead. An index whose lookup gives null counts as an entrance that cannot be taken.
bool GameManager::EntranceCanBeTaken(const StageEntrance& entrance) const {
    GameStageManager* stage = _gameStageManager.Get();
    if (stage == nullptr) return false;
    if (entrance.StageMapType() == 0) return stage->GetGameStageSetListUnderground(entrance.StageMapIndex()) != nullptr;
    if (entrance.StageMapType() == 1) return stage->GetGameStageSetListInner(entrance.StageMapIndex()) != nullptr;
    return false;
}

void GameManager::RefuseEntrance(const PatternObject& po) {
    // The character has already begun going in; it stands again where it is instead of fading out
    // into a section that is not there.
    if (ShamanCommonCharacter* character = _currentCharacter.Get()) character->SetCharacterStateWait();
    // insert reports false for an object already in the set, so a character trying the same
    // entrance again is put back each time but the error is logged once.
    if (!_loggedDeadEndEntrances.insert(&po).second) return;
    engine::Log::Error("GameManager: entrance \"" + po.GetGameObject().Name() +
                       "\" leads to no section of this stage; the character stays where it is");
}

// Both routines get the same speed and index, so background and stage change together. Both
// managers are checked before either routine starts.
void GameManager::StartMainToUnderground(const StageEntrance& entrance, engine::Vector3 position, float speed) {
    GameParallaxManager* parallax = _parallaxManager.Get();
    GameStageManager* stage = _gameStageManager.Get();
    if (parallax == nullptr || stage == nullptr) return;
    const int index = entrance.StageMapIndex();
    StartRoutine("ParallaxChangeStageActiveFromMainToUnderground",
                 parallax->ChangeStageActiveFromMainToUnderground(speed, stage->GetGameStageUndergroundParallaxInfo(index)));
    StartRoutine("StageChangeStageActiveFromMainToUnderground",
                 stage->ChangeStageActiveFromMainToUnderground(position, speed, index));
}

// Hands the character's position to the entrance, checks that its section exists, keeps the
// entrance for ComeOut and then starts the parallax and stage routines. False means no change was
// started.
bool GameManager::TakeEntrance(PatternObject* po, int code) {
    ShamanCommonCharacter* character = _currentCharacter.Get();
    GameParallaxManager* parallax = _parallaxManager.Get();
    GameStageManager* stage = _gameStageManager.Get();
    if (character == nullptr || parallax == nullptr || stage == nullptr) return false;
    const engine::Vector3 characterPosition = character->GetTransform().Position();
    // dynamic_cast gives null for another class and for a null po, so both cases end in a false
    // return.
    auto* sign = dynamic_cast<StagePatternObjectSignsObjectEntrance*>(po);
    if (code == Codes::EntranceDrop) {
        if (auto* cave = dynamic_cast<StagePatternObjectBrokenTrapDropEntranceCave*>(po)) {
            cave->SetEntranceCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
            // A drop leads underground or nowhere: with map type 1 the result is false even if
            // that inner section exists.
            if (cave->StageMapType() != 0 || !EntranceCanBeTaken(*cave)) return false;
            // Kept only once the section is known to exist; a refused entrance leaves the one
            // stored before in place.
            _stagePatternObjectBrokenTrapDropEntranceCave = cave;
            StartMainToUnderground(*cave, cave->GetTransform().Position(), ModeChangeSpeed);
            return true;
        }
        if (sign == nullptr) return false;
        sign->SetEntranceCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
        if (sign->StageMapType() != 0 || !EntranceCanBeTaken(*sign)) return false;
        _stagePatternObjectSignsObjectEntranceObject = sign;
        StartMainToUnderground(*sign, sign->GetTransform().Position(), ModeChangeSpeed);
        return true;
    }
    if (sign == nullptr) return false;
    // 1 is going in at the entrance end, 2 at the exit end. It picks which of the two positions is
    // set and is passed on to the stage manager.
    const int entryType = (code == Codes::EntranceSwipe || code == Codes::EntranceMoment) ? 1 : 2;
    if (entryType == 1) sign->SetEntranceCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
    else sign->SetExitCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
    if (!EntranceCanBeTaken(*sign)) return false;
    _stagePatternObjectSignsObjectEntranceObject = sign;
    const int index = sign->StageMapIndex();
    // EntranceCanBeTaken has let through only types 0 and 1, so the else branch is type 1.
    if (sign->StageMapType() == 0) {
        StartRoutine("ParallaxChangeStageFromMainToUnderground",
                     parallax->ChangeStageFromMainToUnderground(ModeChangeTime,
                                                                stage->GetGameStageUndergroundParallaxInfo(index)));
        StartRoutine("StageChangeStageFromMainToUnderground",
                     stage->ChangeStageFromMainToUnderground(ModeChangeTime, index, entryType));
    } else {
        StartRoutine("ParallaxChangeStageFromMainToInner",
                     parallax->ChangeStageFromMainToInner(ModeChangeTime, stage->GetGameStageInnerParallaxInfo(index)));
        StartRoutine("StageChangeStageFromMainToInner", stage->ChangeStageFromMainToInner(ModeChangeTime, index, entryType));
    }
    return true;
}

// The way back from TakeEntrance: the kept entrance supplies both the kind of section to leave and
// the place in the main stage to return to. With no usable entrance kept, nothing starts and the
// result is false.
bool GameManager::ComeOut(int comeOutType) {
    GameParallaxManager* parallax = _parallaxManager.Get();
    GameStageManager* stage = _gameStageManager.Get();
    if (parallax == nullptr || stage == nullptr) return false;
    StageEntrance* entrance = nullptr;
    int mapType = -1;
    if (StagePatternObjectSignsObjectEntrance* sign = _stagePatternObjectSignsObjectEntranceObject.Get()) {
        entrance = sign;
        mapType = sign->StageMapType();
    } else if (StagePatternObjectBrokenTrapDropEntranceCave* cave = _stagePatternObjectBrokenTrapDropEntranceCave.Get();
               cave != nullptr && cave->StageMapType() == 0) {
        entrance = cave;
        mapType = 0;
    }
    if (entrance == nullptr) return false;
    // 1 uses the entrance position and any other value the exit position, in line with the entry
    // types in TakeEntrance.
    const engine::Vector3 position = comeOutType == 1 ? entrance->EntrancePosition() : entrance->ExitPosition();
    if (mapType == 0) {
        StartRoutine("ParallaxChangeStageFromUndergroundToMain", parallax->ChangeStageFromUndergroundToMain(ModeChangeTime));
        StartRoutine("StageChangeStageFromUndergroundToMain",
                     stage->ChangeStageFromUndergroundToMain(ModeChangeTime, comeOutType, position));
        return true;
    }
    if (mapType == 1) {
        StartRoutine("ParallaxChangeStageFromInnerToMain", parallax->ChangeStageFromInnerToMain(ModeChangeTime));
        StartRoutine("StageChangeStageFromInnerToMain",
                     stage->ChangeStageFromInnerToMain(ModeChangeTime, comeOutType, position));
        return true;
    }
    // Reached for a map type other than 0 and 1, with neither routine started.
    return false;
}
