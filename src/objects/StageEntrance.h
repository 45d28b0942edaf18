#pragma once

// The entrance data that sign-post entrances, cave lids and cliff entrances hold: where the
// entrance leads (StageMapType 0 underground, 1 inner; StageMapIndex) and where, with which appear
// motion and facing, the character comes back out. The game rules keep the entrance the character
// used through this interface, call SetEntranceCharacterPosition or SetExitCharacterPosition with
// the character's position and the map's x correction, and read the rest. The data of the last use
// stays for the rest of the play.

#include <string>

#include "balance/EntranceInfoData.h"
#include "core/Held.h"
#include "engine/kernel/Vector3.h"

class StageEntrance {
public:
    virtual ~StageEntrance() = default;

    // Scene data: the decimal text of the entrance's id in the stage-map table.
    std::string _entranceID;

    // The character went in through the entrance side: it comes back at its own x there.
    void SetEntranceCharacterPosition(engine::Vector3 entranceCharacterPosition, float coordinateCorrectionX);
    // The character went in through the exit side.
    void SetExitCharacterPosition(engine::Vector3 entranceCharacterPosition, float coordinateCorrectionX);
    // Reads where the entrance leads (map, appear motions, facings) without placing the character, so
    // an entrance can be judged before it is taken.
    void ReadEntranceMap();

    engine::Vector3 EntrancePosition() const { return _entrancePosition; }
    engine::Vector3 ExitPosition() const { return _exitPosition; }
    int StageMapType() const { return _stageMapType; }
    int StageMapIndex() const { return _stageMapIndex; }
    int StageMapEntranceAppearMotionType() const { return _stageMapEntranceAppearMotionType; }
    int StageMapExitAppearMotionType() const { return _stageMapExitAppearMotionType; }
    int ComeOutEntranceCharacterDirection() const { return _comeOutEntranceCharacterDirection; }
    int ComeOutExitCharacterDirection() const { return _comeOutExitCharacterDirection; }

protected:
    // The world x and the name of the entrance object.
    virtual float EntranceObjectX() const = 0;
    virtual std::string EntranceObjectName() const = 0;

private:
    // The selected stage's record of this entrance; the empty record without the balance store.
    EntranceInfoData EntranceRecord() const;
    void StoreMap(const EntranceInfoData& record);
    // Fills the other position and the map data from the selected stage's entrance record.
    void ReadEntranceRecord(engine::Vector3 characterPosition, float coordinateCorrectionX, bool wentInAtEntrance);

    engine::Vector3 _entrancePosition;
    engine::Vector3 _exitPosition;
    HeldInt _stageMapType;
    HeldInt _stageMapIndex;
    HeldInt _stageMapEntranceAppearMotionType;
    HeldInt _stageMapExitAppearMotionType;
    HeldInt _comeOutEntranceCharacterDirection;
    HeldInt _comeOutExitCharacterDirection;
};
