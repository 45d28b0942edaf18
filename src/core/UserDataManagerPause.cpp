// The pause record: the play values written when the application goes to the background, and
// how a record read back at the next start is settled.
#include "core/UserDataManager.h"

namespace {

constexpr int LostBulletsOnStalePause = 10;

}  // namespace

UserDataManager::PauseUserDataStruct UserDataManager::GetPauseUserDataStruct() const {
    PauseUserDataStruct pause;
    pause.IsGameCorrectDone = IsGameCorrectDone.Get();
    pause.GameCorrectDoneSyncTime = GameCorrectDoneSyncTime.Get();
    pause.GamePlayCharacterHealthGauge = GamePlayCharacterHealthGauge.Get();
    pause.GamePlayBulletItemIndex = GamePlayBulletItemIndex.Get();
    pause.GamePlayBulletItemCount = GamePlayBulletItemCount.Get();
    return pause;
}

void UserDataManager::SetPauseUserDataStruct(const PauseUserDataStruct& pauseUserDataStruct) {
    const PauseUserDataStruct& pause = pauseUserDataStruct;
    const int bulletItem = pause.GamePlayBulletItemIndex;
    if (GameCorrectDoneSyncTime == pause.GameCorrectDoneSyncTime) {
        // The record belongs to the saved play: resume where the application was left.
        CharacterHealthGauge = pause.GamePlayCharacterHealthGauge.Get();
        StoreBulletItem(bulletItem, pause.GamePlayBulletItemCount);
        return;
    }
    CharacterHealthGauge = 0.0f;
    if (!IsBulletItem(bulletItem)) return;
    const long long remaining = static_cast<long long>(GetGameItemCount(bulletItem)) - LostBulletsOnStalePause;
    SetGameItem(bulletItem, remaining > 0 ? static_cast<int>(remaining) : 0);
}
