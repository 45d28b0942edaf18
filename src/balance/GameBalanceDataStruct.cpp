/*
 * Moves the whole content of the balance store out to one record and back in. The scalar settings
 * travel as a single base-class assignment, the 24 lists one by one through Shared on the way out
 * and Adopt on the way in. The two methods mirror each other line for line: a list named in one
 * but not in the other would drop out of a round trip without an error.
 * GameBalanceResource::RestoreFromText uses the inward half to replace the store from data.
 */
#include "balance/GameBalanceDataStruct.h"

#include <utility>

// The lists are handed over as shared pointers, so whoever holds the record should treat their
// elements as shared and build a new vector before changing one.
GameBalanceDataManager::GameBalanceDataStruct GameBalanceDataManager::GetGameBalanceDataStruct() const {
    GameBalanceDataStruct snapshot;
    // The cast picks the GameBalanceScalars part of the record, so one assignment carries all the
    // settings. A setting added to that struct is carried too, with no edit here.
    static_cast<GameBalanceScalars&>(snapshot) = *this;
    snapshot.StageMapDataList = _stageMapDataList.Shared();
    snapshot.StageSpecialCollectionsInfoList = _stageSpecialCollectionsInfoList.Shared();
    snapshot.EnemyMoveBalanceList = _enemyMoveBalanceList.Shared();
    snapshot.EnemyBoundBalanceList = _enemyBoundBalanceList.Shared();
    snapshot.EnemyElevatorBalanceList = _enemyElevatorBalanceList.Shared();
    snapshot.EnemyThrowBalanceList = _enemyThrowBalanceList.Shared();
    snapshot.EnemyGhostBalanceList = _enemyGhostBalanceList.Shared();
    snapshot.EnemyFlyingBalanceList = _enemyFlyingBalanceList.Shared();
    snapshot.EnemyBossBalanceList = _enemyBossBalanceList.Shared();
    snapshot.BrokenTrapBalanceList = _brokenTrapBalanceList.Shared();
    snapshot.DamagedTrapBalanceList = _damagedTrapBalanceList.Shared();
    snapshot.SignsObjectBalanceList = _signsObjectBalanceList.Shared();
    snapshot.FoodBalanceList = _foodBalanceList.Shared();
    snapshot.CoinBalanceList = _coinBalanceList.Shared();
    snapshot.ItemBulletWeaponBalanceList = _itemBulletWeaponBalanceList.Shared();
    snapshot.GameItemMessageDataList = _gameItemMessageDataList.Shared();
    snapshot.GameItemPurchaseBalanceList = _gameItemPurchaseBalanceList.Shared();
    snapshot.GameCharacterBalanceList = _gameCharacterBalanceList.Shared();
    snapshot.BlowWeaponBalanceList = _blowWeaponBalanceList.Shared();
    snapshot.BulletWeaponBalanceList = _bulletWeaponBalanceList.Shared();
    snapshot.MissionInfoDataList = _missionInfoDataList.Shared();
    snapshot.MissionMessageDataList = _missionMessageDataList.Shared();
    snapshot.GameOverMessageDataList = _gameOverMessageDataList.Shared();
    snapshot.GameTipMessageDataList = _gameTipMessageDataList.Shared();
    return snapshot;
}

// Replaces everything and merges nothing: a default scalar or a null list in the record is passed
// on as it stands. A caller that wants to change one list should therefore start from
// GetGameBalanceDataStruct, alter that record and pass it back.
void GameBalanceDataManager::SetGameBalanceDataStruct(GameBalanceDataStruct gameBalanceDataStruct) {
    // The name s refers to this method's own parameter, so the moves below empty that copy and not
    // an object the caller still holds.
    GameBalanceDataStruct& s = gameBalanceDataStruct;
    static_cast<GameBalanceScalars&>(*this) = s;
    _stageMapDataList.Adopt(std::move(s.StageMapDataList));
    _stageSpecialCollectionsInfoList.Adopt(std::move(s.StageSpecialCollectionsInfoList));
    _enemyMoveBalanceList.Adopt(std::move(s.EnemyMoveBalanceList));
    _enemyBoundBalanceList.Adopt(std::move(s.EnemyBoundBalanceList));
    _enemyElevatorBalanceList.Adopt(std::move(s.EnemyElevatorBalanceList));
    _enemyThrowBalanceList.Adopt(std::move(s.EnemyThrowBalanceList));
    _enemyGhostBalanceList.Adopt(std::move(s.EnemyGhostBalanceList));
    _enemyFlyingBalanceList.Adopt(std::move(s.EnemyFlyingBalanceList));
    _enemyBossBalanceList.Adopt(std::move(s.EnemyBossBalanceList));
    _brokenTrapBalanceList.Adopt(std::move(s.BrokenTrapBalanceList));
    _damagedTrapBalanceList.Adopt(std::move(s.DamagedTrapBalanceList));
    _signsObjectBalanceList.Adopt(std::move(s.SignsObjectBalanceList));
    _foodBalanceList.Adopt(std::move(s.FoodBalanceList));
    _coinBalanceList.Adopt(std::move(s.CoinBalanceList));
    _itemBulletWeaponBalanceList.Adopt(std::move(s.ItemBulletWeaponBalanceList));
    _gameItemMessageDataList.Adopt(std::move(s.GameItemMessageDataList));
    _gameItemPurchaseBalanceList.Adopt(std::move(s.GameItemPurchaseBalanceList));
    _gameCharacterBalanceList.Adopt(std::move(s.GameCharacterBalanceList));
    _blowWeaponBalanceList.Adopt(std::move(s.BlowWeaponBalanceList));
    _bulletWeaponBalanceList.Adopt(std::move(s.BulletWeaponBalanceList));
    _missionInfoDataList.Adopt(std::move(s.MissionInfoDataList));
    _missionMessageDataList.Adopt(std::move(s.MissionMessageDataList));
    _gameOverMessageDataList.Adopt(std::move(s.GameOverMessageDataList));
    _gameTipMessageDataList.Adopt(std::move(s.GameTipMessageDataList));
}
