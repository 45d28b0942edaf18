/*
 * Fills a special collection from its balance record and picks its sprite by whether the player
 * already has it. ReadObjectValues has to run before SetFirstShowing, which uses the index and
 * type stored there.
 */
#include "objects/StagePatternObjectSpecialCollections.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/render/Sprite.h"

void StagePatternObjectSpecialCollections::ReadObjectValues() {
    _isAlreadyCollected = false;
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    _indexNumber = _specialCollectionsIndexNumber;
    StageSpecialCollectionsInfo info = balance->GetStageSpecialCollectionsInfo(_indexNumber);
    // A record counts only when both its index and its type are nonzero. FirstState returns the
    // state chosen here, so a missing record makes Gone the first state.
    if (info.IndexNumber != 0 && info.SpecialCollectionType != 0) {
        _specialCollectionType = info.SpecialCollectionType.Get();
        _objectScore = info.ObjectScore.Get();
        _stateMachine = StateMachine::Idle;
    } else {
        _stateMachine = StateMachine::Gone;
    }
}

void StagePatternObjectSpecialCollections::SetFirstShowing() {
    UserDataManager* userData = Managers::UserData();
    _isAlreadyCollected = userData->CheckGamePlaySpecialCollections(_indexNumber);
    engine::Sprite* sprite = ThisSprite();
    if (sprite == nullptr) return;
    // Types other than 1 and 2 keep the frame they have.
    if (_specialCollectionType == 1) {
        sprite->SetFrame(_isAlreadyCollected ? "SpecialCollection_GrayKey1_After"
                                             : "SpecialCollection_GrayKey1_Before");
    } else if (_specialCollectionType == 2) {
        sprite->SetFrame(_isAlreadyCollected ? "Collection_Star1_After" : "Collection_Star1_Before");
    }
}
