/*
 * Fills a stage's best-results record in one call, storing the three values as given, without
 * comparing or limiting.
 */
#include "core/GameConnectDataType.h"

void GameConnectDataType::RecordInfo::InitRecordInfo(int userBestScore, float userAchievementRate,
                                                     float userBestClearTime) {
    UserBestScore = userBestScore;
    UserAchievementRate = userAchievementRate;
    UserClearBestTime = userBestClearTime;
}
