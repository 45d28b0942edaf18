// Entrances: the character reports going in at a sign post or a smashed cave lid, or coming back
// out; the manager keeps the entrance it used and starts the section change of the parallax and
// stage managers, or, when no change can start, keeps the character where it is.

#include <string>

#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/platform/Log.h"
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"
#include "objects/StagePatternObjectSignsObjectEntrance.h"
#include "play/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/PatternObject.h"

namespace {

using Codes = ShamanCharacterCodes;

}  // namespace

// Only UNDERGROUND and INNER can be found here. MAIN and NONE give false, which is how
// TakeEntrance turns an unknown map type into a dead end. A missing stage manager also gives
// false.
bool GameManager::SectionExists(Mode section, int index) const {
    GameStageManager* stage = _gameStageManager.Get();
    if (stage == nullptr) return false;
    if (section == Mode::UNDERGROUND) return stage->GetGameStageSetListUnderground(index) != nullptr;
    if (section == Mode::INNER) return stage->GetGameStageSetListInner(index) != nullptr;
    return false;
}

// Acts on the result of an entrance attempt. Taken needs nothing more, Refused puts the character
// back to waiting without a word, and DeadEnd does the same and also logs an error, once for each
// entrance object.
void GameManager::AnswerEntrance(const PatternObject& po, EntranceAnswer answer) {
    if (answer == EntranceAnswer::Taken) return;
    // The character has only just been told to go in; it stands again where it is instead of fading
    // out into a change that never starts.
    if (ShamanCommonCharacter* character = _currentCharacter.Get()) character->SetCharacterStateWait();
    // The insert runs only for a dead end, so a refusal does not use up the one log entry. The set
    // is keyed by the object's address, and a repeated insert reports false, which ends the method
    // here.
    if (answer != EntranceAnswer::DeadEnd || !_loggedDeadEndEntrances.insert(&po).second) return;
    engine::Log::Error("GameManager: entrance \"" + po.GetGameObject().Name() +
                       "\" leads to no section of this stage; the character stays where it is");
}

// Starts the parallax and stage halves of a drop into the underground as a pair. Both managers are
// checked before either routine starts, so one half cannot run without the other. The index is
// read from the entrance, whose map TakeEntrance has read beforehand.
void GameManager::StartMainToUnderground(const StageEntrance& entrance, engine::Vector3 position, float speed) {
    GameParallaxManager* parallax = _parallaxManager.Get();
    GameStageManager* stage = _gameStageManager.Get();
    if (parallax == nullptr || stage == nullptr) return;
    const int index = entrance.StageMapIndex();
    StartRoutine(
        "ParallaxChangeStageActiveFromMainToUnderground",
        parallax->ChangeStageActiveFromMainToUnderground(speed, stage->GetGameStageUndergroundParallaxInfo(index)));
    StartRoutine("StageChangeStageActiveFromMainToUnderground",
                 stage->ChangeStageActiveFromMainToUnderground(position, speed, index));
}

// Decides whether an entrance can be used and, if so, starts its section change. Refused means
// that the moment is wrong or an object is missing; DeadEnd means that the entrance itself leads
// nowhere. The checks come before the routines, so any answer but Taken has started no change.
GameManager::EntranceAnswer GameManager::TakeEntrance(PatternObject* po, int code) {
    ShamanCommonCharacter* character = _currentCharacter.Get();
    GameParallaxManager* parallax = _parallaxManager.Get();
    GameStageManager* stage = _gameStageManager.Get();
    if (character == nullptr || parallax == nullptr || stage == nullptr) return EntranceAnswer::Refused;
    // Every change goes out of the main section and none starts while another runs; such an entrance
    // is not remembered, so the one of the running change is kept.
    if (!stage->CanLeaveSection(Mode::MAIN)) return EntranceAnswer::Refused;
    const engine::Vector3 characterPosition = character->GetTransform().Position();
    auto* sign = dynamic_cast<StagePatternObjectSignsObjectEntrance*>(po);
    if (code == Codes::EntranceDrop) {
        if (auto* cave = dynamic_cast<StagePatternObjectBrokenTrapDropEntranceCave*>(po)) {
            cave->ReadEntranceMap();
            // The map must be read before its type and index are asked for. A cave lid leads only
            // underground, so any type but 0 is a dead end, and the cave is then not remembered.
            if (cave->StageMapType() != 0 || !SectionExists(Mode::UNDERGROUND, cave->StageMapIndex()))
                return EntranceAnswer::DeadEnd;
            _stagePatternObjectBrokenTrapDropEntranceCave = cave;
            cave->SetEntranceCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
            StartMainToUnderground(*cave, cave->GetTransform().Position(), ModeChangeSpeed);
            return EntranceAnswer::Taken;
        }
        if (sign == nullptr) return EntranceAnswer::DeadEnd;
        // A drop sign is remembered whatever its map; only one into the underground places the
        // character and takes it there.
        sign->ReadEntranceMap();
        _stagePatternObjectSignsObjectEntranceObject = sign;
        if (sign->StageMapType() != 0 || !SectionExists(Mode::UNDERGROUND, sign->StageMapIndex()))
            return EntranceAnswer::DeadEnd;
        // The character's position is handed over before the change starts, because ComeOut later
        // asks the remembered entrance where to put the character.
        sign->SetEntranceCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
        StartMainToUnderground(*sign, sign->GetTransform().Position(), ModeChangeSpeed);
        return EntranceAnswer::Taken;
    }
    if (sign == nullptr) return EntranceAnswer::DeadEnd;
    sign->ReadEntranceMap();
    // Map type 0 is the underground and 1 the inner section. Any other type becomes NONE, for
    // which SectionExists gives false, so the check below also rejects bad types.
    const Mode section = sign->StageMapType() == 0   ? Mode::UNDERGROUND
                         : sign->StageMapType() == 1 ? Mode::INNER
                                                     : Mode::NONE;
    const int index = sign->StageMapIndex();
    if (!SectionExists(section, index)) return EntranceAnswer::DeadEnd;
    // Remembered only once the section is known to exist; a dead end on this path leaves the
    // earlier entrance in place.
    _stagePatternObjectSignsObjectEntranceObject = sign;
    // A swipe or moment entry is type 1 and stores the entrance position; every other code is type
    // 2 and stores the exit position. The same number goes on to the stage routine, so the two
    // uses must stay in step.
    const int entryType = (code == Codes::EntranceSwipe || code == Codes::EntranceMoment) ? 1 : 2;
    if (entryType == 1)
        sign->SetEntranceCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
    else
        sign->SetExitCharacterPosition(characterPosition, _gameStartCoordinateCorrectionX);
    if (section == Mode::UNDERGROUND) {
        StartRoutine("ParallaxChangeStageFromMainToUnderground",
                     parallax->ChangeStageFromMainToUnderground(ModeChangeTime,
                                                                stage->GetGameStageUndergroundParallaxInfo(index)));
        StartRoutine("StageChangeStageFromMainToUnderground",
                     stage->ChangeStageFromMainToUnderground(ModeChangeTime, index, entryType));
    } else {
        // Only INNER can get here, as NONE was turned away above.
        StartRoutine("ParallaxChangeStageFromMainToInner",
                     parallax->ChangeStageFromMainToInner(ModeChangeTime, stage->GetGameStageInnerParallaxInfo(index)));
        StartRoutine("StageChangeStageFromMainToInner",
                     stage->ChangeStageFromMainToInner(ModeChangeTime, index, entryType));
    }
    return EntranceAnswer::Taken;
}

// Leads back to the main section through the entrance that TakeEntrance remembered. With none
// remembered there is no position to return to, and the answer is Refused.
GameManager::EntranceAnswer GameManager::ComeOut(int comeOutType) {
    GameParallaxManager* parallax = _parallaxManager.Get();
    GameStageManager* stage = _gameStageManager.Get();
    if (parallax == nullptr || stage == nullptr) return EntranceAnswer::Refused;
    StageEntrance* entrance = nullptr;
    int mapType = -1;
    // A remembered sign is looked at first and the cave only when there is no sign. The cave
    // counts only with map type 0, the sign with whatever type it has.
    if (StagePatternObjectSignsObjectEntrance* sign = _stagePatternObjectSignsObjectEntranceObject.Get()) {
        entrance = sign;
        mapType = sign->StageMapType();
    } else if (StagePatternObjectBrokenTrapDropEntranceCave* cave = _stagePatternObjectBrokenTrapDropEntranceCave.Get();
               cave != nullptr && cave->StageMapType() == 0) {
        entrance = cave;
        mapType = 0;
    }
    if (entrance == nullptr) return EntranceAnswer::Refused;
    // A drop sign is remembered before its map type is checked, so a type other than 0 or 1 can
    // turn up here.
    if (mapType != 0 && mapType != 1) return EntranceAnswer::DeadEnd;
    // Out only from the section the entrance led to, and not while a change runs.
    if (!stage->CanLeaveSection(mapType == 0 ? Mode::UNDERGROUND : Mode::INNER)) return EntranceAnswer::Refused;
    // Come-out type 1 uses the entrance position and any other type the exit position, matching
    // the two positions that TakeEntrance stores for its entry types.
    const engine::Vector3 position = comeOutType == 1 ? entrance->EntrancePosition() : entrance->ExitPosition();
    if (mapType == 0) {
        StartRoutine("ParallaxChangeStageFromUndergroundToMain",
                     parallax->ChangeStageFromUndergroundToMain(ModeChangeTime));
        StartRoutine("StageChangeStageFromUndergroundToMain",
                     stage->ChangeStageFromUndergroundToMain(ModeChangeTime, comeOutType, position));
    } else {
        StartRoutine("ParallaxChangeStageFromInnerToMain", parallax->ChangeStageFromInnerToMain(ModeChangeTime));
        StartRoutine("StageChangeStageFromInnerToMain",
                     stage->ChangeStageFromInnerToMain(ModeChangeTime, comeOutType, position));
    }
    return EntranceAnswer::Taken;
}
