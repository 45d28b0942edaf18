// The values of the play in progress and the synchronised clock.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <string_view>
#include <vector>

#include "core/UserDataLists.h"
#include "core/UserDataManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

using UserDataLists::ClampToInt;
using UserDataLists::Contains;

namespace {

// Room set aside in advance, not a limit: the vectors still grow past 16 entries.
constexpr std::size_t RoomForPlayLists = 16;

constexpr int CoinItem = 2;
// Links a bullet weapon to its ammunition: weapon 3 uses item 1003.
constexpr int BulletItemOffset = 1000;

// Keeps a list free of duplicates and in the order of arrival. The scan is linear, which suits
// short lists.
void AddOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) list.push_back(value);
}

}  // namespace

// ---- play values ----

void UserDataManager::ReadyGamePlayData() {
    // Copies the saved state into the GamePlay values, which GameOverSaveData later writes back.
    // It must therefore run before each play, or the values of the last one are saved again.
    GamePlayReviveCount = 0;
    GamePlayCharacterHealthGauge = CharacterHealthGauge.Get();
    GamePlayCoinItemIndex = CoinItem;
    // Coins count up from 0 and are added to the stock at the end, while bullets start from the
    // stock itself and replace it at the end.
    GamePlayCoinItemCount = 0;
    GamePlayBulletWeaponIndex = GetCurrentBulletWeapon().IndexNumber.Get();
    // Weapon, item and count are filled in this order because each is worked out from the one
    // before.
    GamePlayBulletItemIndex = ClampToInt(static_cast<long long>(GamePlayBulletWeaponIndex) + BulletItemOffset);
    GamePlayBulletItemCount = GetGameItemCount(GamePlayBulletItemIndex);
    GamePlayScore = 0;
    GamePlayClearTime = 0.0f;
    InitGamePlayCollections(SelectStageLevel);
    InitGamePlaySpecialCollections();
    InitGamePlayKeyCollections();
    GameStageAchievementElementCount = 0;
}

// Keeps two lists apart: what is picked up in this play, which starts empty, and what the stage
// record already holds from earlier plays.
void UserDataManager::InitGamePlayCollections(int stageLevel) {
    _gamePlayCollectionsInfoList.clear();
    _gamePlayCollectionsInfoList.reserve(RoomForPlayLists);  // nor a collection
    _acquiredCollectionsInfoList.clear();
    StagePlayInfo stage = GetStagePlayInfo(stageLevel);
    if (!stage.StageCollectionsInfoList) return;
    for (int number : *stage.StageCollectionsInfoList) SetAcquiredCollections(number);
}

void UserDataManager::InitGamePlaySpecialCollections() {
    _gamePlaySpecialCollectionsInfoList.clear();
    // Starts from the saved special collections, so the list holds old and new ones together;
    // saving it back is harmless because the setter skips those already stored.
    for (int number : *_stageSpecialCollectionsInfoList) SetGamePlaySpecialCollections(number);
}

// Keys last for one play: they are emptied here, and neither save method below stores them.
void UserDataManager::InitGamePlayKeyCollections() {
    _gamePlayKeyCollectionsInfoList.clear();
    _gamePlayKeyCollectionsInfoList.reserve(RoomForPlayLists);  // a key picked up in play allocates nothing
}

// Call it once for each play. Health and bullets are overwritten, but coins are added, so a second
// call would credit them twice.
void UserDataManager::GameOverSaveData() {
    CharacterHealthGauge = GamePlayCharacterHealthGauge.Get();
    SetGainGameItem(GamePlayCoinItemIndex, GamePlayCoinItemCount);
    StoreBulletItem(GamePlayBulletItemIndex, GamePlayBulletItemCount);
}

// Collections are stored only on this path, so those picked up in a failed play are lost.
// SelectStageLevel must still name the stage that was played.
void UserDataManager::GameSuccessSaveData() {
    GameOverSaveData();
    const int stageLevel = SelectStageLevel;
    for (int number : _gamePlayCollectionsInfoList) SetStageCollectionsInfoList(stageLevel, number);
    for (int number : _gamePlaySpecialCollectionsInfoList) SetStageSpecialCollectionsInfoList(number);
}

void UserDataManager::SetGamePlayCollections(int collectionIndexNumber) {
    AddOnce(_gamePlayCollectionsInfoList, collectionIndexNumber);
}

bool UserDataManager::CheckGamePlayCollections(int collectionIndexNumber) const {
    return Contains(_gamePlayCollectionsInfoList, collectionIndexNumber);
}

void UserDataManager::SetAcquiredCollections(int collectionIndexNumber) {
    AddOnce(_acquiredCollectionsInfoList, collectionIndexNumber);
}

bool UserDataManager::CheckAcquiredCollections(int collectionIndexNumber) const {
    return Contains(_acquiredCollectionsInfoList, collectionIndexNumber);
}

void UserDataManager::SetGamePlaySpecialCollections(int specialCollectionIndexNumber) {
    AddOnce(_gamePlaySpecialCollectionsInfoList, specialCollectionIndexNumber);
}

bool UserDataManager::CheckGamePlaySpecialCollections(int specialCollectionIndexNumber) const {
    return Contains(_gamePlaySpecialCollectionsInfoList, specialCollectionIndexNumber);
}

void UserDataManager::SetGamePlayKeyCollections(int keyCollectionIndexNumber) {
    AddOnce(_gamePlayKeyCollectionsInfoList, keyCollectionIndexNumber);
}

bool UserDataManager::CheckGamePlayKeyCollections(int keyCollectionIndexNumber) const {
    return Contains(_gamePlayKeyCollectionsInfoList, keyCollectionIndexNumber);
}

void UserDataManager::RemoveGamePlayKeyCollections(int keyCollectionIndexNumber) {
    auto& keys = _gamePlayKeyCollectionsInfoList;
    auto found = std::find(keys.begin(), keys.end(), keyCollectionIndexNumber);
    // AddOnce lets a key in only once, so erasing one entry is enough. Removing a key that is not
    // held does nothing.
    if (found != keys.end()) keys.erase(found);
}

// ---- synchronised clock ----

long long UserDataManager::DeviceUtcSeconds() {
    // Whole seconds since 1970, truncated toward zero.
    auto sinceEpoch = engine::Platform::UtcClock().UtcNow().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

void UserDataManager::SetServerTime(std::string_view timeString) {
    // Empty text keeps this 0, so the synchronised clock then counts from the moment of the call:
    // set at device second 1000 the gap is -1000, and at 1060 the clock reads 60.
    int serverSeconds = 0;
    if (!timeString.empty()) {
        const char* first = timeString.data();
        const char* last = first + timeString.size();
        auto [end, error] = std::from_chars(first, last, serverSeconds);
        // Text that is not a whole 32-bit decimal number gives nothing to synchronise to.
        if (error != std::errc() || end != last) return;
    }
    // The gap is server minus device: 1500 against 1200 stores 300, and at device second 1260
    // GetSyncServerTime gives 1560. A return above leaves the earlier gap in force.
    ServerTimeToLocalTimeGap = ClampToInt(static_cast<long long>(serverSeconds) - DeviceUtcSeconds());
}

int UserDataManager::GetSyncServerTime() const {
    return ClampToInt(DeviceUtcSeconds() + ServerTimeToLocalTimeGap.Get());
}
