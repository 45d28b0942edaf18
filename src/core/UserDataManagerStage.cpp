// Stage records: completion, the stage mission, collections and best results.
#include <algorithm>
#include <utility>
#include <vector>

#include "core/UserDataLists.h"
#include "core/UserDataManager.h"

using UserDataLists::ClampToInt;
using UserDataLists::Contains;
using UserDataLists::FindByKey;
using UserDataLists::ListOrEmpty;
using UserDataLists::LookUp;
using UserDataLists::NewList;
using UserDataLists::WriteByKey;

void UserDataManager::RecordInfo::InitRecordInfo(int userBestScore, float userAchievementRate,
                                                 float userBestClearTime) {
    UserBestScore = userBestScore;
    UserAchievementRate = userAchievementRate;
    UserClearBestTime = userBestClearTime;
}

// ---- stage records ----

std::vector<UserDataManager::StagePlayInfo>& UserDataManager::GetStagePlayInfoList() {
    return *_stagePlayInfoList;
}

// Gives the setters the stored record itself to edit in place; null means no such stage, which
// those with a result code report as 99. The pointer leads into the vector and must not be kept
// while records may be added.
UserDataManager::StagePlayInfo* UserDataManager::FindStage(int stageLevel) {
    return FindByKey(*_stagePlayInfoList, &StagePlayInfo::StageLevel, stageLevel);
}

UserDataManager::StagePlayInfo UserDataManager::GetStagePlayInfo(int stageLevel) const {
    return LookUp(*_stagePlayInfoList, &StagePlayInfo::StageLevel, stageLevel);
}

bool UserDataManager::CheckExistStagePlayInfo(int stageLevel) const {
    return FindByKey(std::as_const(*_stagePlayInfoList), &StagePlayInfo::StageLevel, stageLevel) != nullptr;
}

void UserDataManager::SetStagePlayInfo(const StagePlayInfo& spi) {
    // Every stored stage record has a stage number and both of its lists.
    if (spi.StageLevel < 1) return;
    // The argument is const, so missing lists are filled in on a copy, and that copy is stored.
    StagePlayInfo record = spi;
    record.StageMissionDataList = ListOrEmpty(record.StageMissionDataList);
    record.StageCollectionsInfoList = ListOrEmpty(record.StageCollectionsInfoList);
    WriteByKey(*_stagePlayInfoList, &StagePlayInfo::StageLevel, record);
}

void UserDataManager::SetStagePlayInfo(int stageLevel, bool isCompleteStage,
                                       SharedList<StageMissionData> stageMissionDataList,
                                       SharedList<int> stageCollectionsInfoList, const RecordInfo& userRecordInfo) {
    StagePlayInfo spi;
    spi.StageLevel = stageLevel;
    spi.IsCompleteStage = isCompleteStage;
    // Both lists arrive by value, so they can be moved into the record instead of sharing
    // ownership once more.
    spi.StageMissionDataList = std::move(stageMissionDataList);
    spi.StageCollectionsInfoList = std::move(stageCollectionsInfoList);
    spi.UserRecordInfo = userRecordInfo;
    SetStagePlayInfo(spi);
}

// Writes a blank record without looking for an existing one, so a caller that wants to keep
// progress should ask CheckExistStagePlayInfo first.
void UserDataManager::CreateStagePlayInfo(int stageLevel) {
    RecordInfo best;
    best.InitRecordInfo(0, 0.0f, 0.0f);
    // Each record gets new lists of its own; a list shared between stages would show the missions
    // or collections of one in the other.
    SetStagePlayInfo(stageLevel, false, NewList<StageMissionData>(), NewList<int>(), best);
}

void UserDataManager::SetCompleteStage(int stageLevel) {
    // A stage without a record is passed over silently, with no result code to tell the caller.
    if (StagePlayInfo* stage = FindStage(stageLevel)) stage->IsCompleteStage = true;
}

bool UserDataManager::CheckCompleteStage(int stageLevel) const {
    return GetStagePlayInfo(stageLevel).IsCompleteStage;
}

// ---- missions ----

int UserDataManager::SetStageMissionDataList(int stageLevel, int stageMissionDataIndexNumber,
                                             bool stageMissionDataIsCumulative, int stageMissionDataMissionType,
                                             int stageMissionDataMissionCondition, int stageMissionDataCompensationType,
                                             int stageMissionDataCompensationNumber,
                                             int stageMissionDataCumulativeNumber, bool stageMissionDataIsAttain) {
    StagePlayInfo* stage = FindStage(stageLevel);
    // A mission can only be attached to a stage that has a record; none is created here.
    if (!stage || !stage->StageMissionDataList) return 99;
    StageMissionData mission;
    mission.IndexNumber = stageMissionDataIndexNumber;
    mission.IsCumulative = stageMissionDataIsCumulative;
    mission.MissionType = stageMissionDataMissionType;
    mission.MissionCondition = stageMissionDataMissionCondition;
    mission.CompensationType = stageMissionDataCompensationType;
    mission.CompensationNumber = stageMissionDataCompensationNumber;
    mission.CumulativeNumber = stageMissionDataCumulativeNumber;
    mission.IsAttain = stageMissionDataIsAttain;
    // Emptying the list first keeps it to a single mission, the one the methods below read with
    // front().
    stage->StageMissionDataList->clear();
    stage->StageMissionDataList->push_back(mission);
    return 1;
}

UserDataManager::StageMissionData UserDataManager::GetStageMissionData(int stageLevel) const {
    StagePlayInfo stage = GetStagePlayInfo(stageLevel);
    // front() on an empty list is undefined, and a newly created stage has an empty list, so a
    // default mission is returned instead.
    if (!stage.StageMissionDataList || stage.StageMissionDataList->empty()) return StageMissionData{};
    return stage.StageMissionDataList->front();
}

// Adds updateValue to the progress rather than replacing it. Gives 99 without a stage or a
// mission, 0 when the mission's index number is 0 and 1 when updated.
int UserDataManager::UpdateStageMissionData(int stageLevel, int updateValue) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageMissionDataList || stage->StageMissionDataList->empty()) return 99;
    StageMissionData& mission = stage->StageMissionDataList->front();
    if (mission.IndexNumber == 0) return 0;
    mission.CumulativeNumber = ClampToInt(static_cast<long long>(mission.CumulativeNumber) + updateValue);
    // Worked out afresh on each update, so it can also turn false again. With a condition of 10,
    // progress 7 plus 5 is 12 and attained; a later -4 makes it 8 and not attained.
    mission.IsAttain = mission.CumulativeNumber >= mission.MissionCondition;
    return 1;
}

// Resets only the progress; type, condition and compensation stay, so the same mission can be
// tried again. The result codes are those of UpdateStageMissionData.
int UserDataManager::RetryStageMissionData(int stageLevel) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageMissionDataList || stage->StageMissionDataList->empty()) return 99;
    StageMissionData& mission = stage->StageMissionDataList->front();
    if (mission.IndexNumber == 0) return 0;
    mission.CumulativeNumber = 0;
    mission.IsAttain = false;
    return 1;
}

// ---- collections ----

int UserDataManager::SetStageCollectionsInfoList(int stageLevel, int stageCollectionsInfoIndexNumber) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageCollectionsInfoList) return 99;
    // Gives 0 for a number already held, which lets GameSuccessSaveData pass on its whole list
    // without making duplicates.
    if (Contains(*stage->StageCollectionsInfoList, stageCollectionsInfoIndexNumber)) return 0;
    stage->StageCollectionsInfoList->push_back(stageCollectionsInfoIndexNumber);
    return 1;
}

int UserDataManager::AllRedoStageCollectionsInfoList(int stageLevel) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage || !stage->StageCollectionsInfoList) return 99;
    // The list is emptied, not dropped, so the record still has both of its lists and later
    // additions do not fail with 99.
    stage->StageCollectionsInfoList->clear();
    return 1;
}

// Special collections share one list across all stages, so there is no stage to look up and no 99
// result.
int UserDataManager::SetStageSpecialCollectionsInfoList(int stageSpecialCollectionsInfoListIndexNumber) {
    if (Contains(*_stageSpecialCollectionsInfoList, stageSpecialCollectionsInfoListIndexNumber)) return 0;
    _stageSpecialCollectionsInfoList->push_back(stageSpecialCollectionsInfoListIndexNumber);
    return 1;
}

int UserDataManager::RedoStageSpecialCollectionsInfoList(int stageSpecialCollectionsInfoListIndexNumber) {
    auto& list = *_stageSpecialCollectionsInfoList;
    auto found = std::find(list.begin(), list.end(), stageSpecialCollectionsInfoListIndexNumber);
    if (found == list.end()) return 0;
    // The setter above admits a number only once, so removing the first match removes it entirely.
    list.erase(found);
    return 1;
}

// ---- best results ----

int UserDataManager::SetRecordInfoUserBestScoreData(int stageLevel, int userBestScore) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage) return 99;
    RecordInfo& best = stage->UserRecordInfo;
    // An equal score is no improvement: it gives 0 and leaves the record alone.
    if (best.UserBestScore >= userBestScore) return 0;
    best.UserBestScore = userBestScore;
    return 1;
}

namespace {

// A higher rate takes its time with it; an equal rate only improves the time.
bool ApplyRateRule(UserDataManager::RecordInfo& best, float rate, float time) {
    // From a stored rate of 50 in 30 seconds, 50 in 25 takes the new time, 50 in 40 changes
    // nothing, and 80 in 60 replaces both although it is slower. A blank record holds time 0, so a
    // result with rate 0 cannot better it.
    const float storedRate = best.UserAchievementRate;
    if (rate > storedRate) {
        best.UserAchievementRate = rate;
        best.UserClearBestTime = time;
        return true;
    }
    if (rate == storedRate && time < best.UserClearBestTime) {
        best.UserClearBestTime = time;
        return true;
    }
    return false;
}

}  // namespace

// Gives 99 for no stage record, 1 when the rate or the time was improved and 0 otherwise.
int UserDataManager::SetRecordInfoUserAchievementRateData(int stageLevel, float userAchievementRate,
                                                          float userClearBestTime) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage) return 99;
    return ApplyRateRule(stage->UserRecordInfo, userAchievementRate, userClearBestTime) ? 1 : 0;
}

// Score and rate are judged separately, so the stored bests may come from different plays. A gain
// in either one gives 1.
int UserDataManager::SetRecordInfoData(int stageLevel, int userBestScore, float userAchievementRate,
                                       float userClearBestTime) {
    StagePlayInfo* stage = FindStage(stageLevel);
    if (!stage) return 99;
    RecordInfo& best = stage->UserRecordInfo;
    bool changed = false;
    if (best.UserBestScore < userBestScore) {
        best.UserBestScore = userBestScore;
        changed = true;
    }
    // The call stands before the "or" so that it is always made; the other way round, a better
    // score would skip it and the new rate and time would be lost.
    changed = ApplyRateRule(best, userAchievementRate, userClearBestTime) || changed;
    return changed ? 1 : 0;
}

// Clears only the best results; completion, mission and collections stay. The zeros are those of a
// new record, so the next result above zero counts as a best again.
void UserDataManager::RedoRecordInfoData(int stageLevel) {
    if (StagePlayInfo* stage = FindStage(stageLevel)) stage->UserRecordInfo.InitRecordInfo(0, 0.0f, 0.0f);
}
