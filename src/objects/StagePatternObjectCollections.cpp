/*
 * Loads a collectible's index and score and shows whether the player already has it.
 * ReadObjectValues must run before SetFirstShowing, which looks up the index stored there.
 */
#include "objects/StagePatternObjectCollections.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/render/Sprite.h"

void StagePatternObjectCollections::ReadObjectValues() {
    // Holds only until SetFirstShowing asks the user data.
    _isAlreadyCollected = false;
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    _indexNumber = _collectionsIndexNumber;
    _objectScore = balance->StageCollectionsObjectScore.Get();
}

void StagePatternObjectCollections::SetFirstShowing() {
    UserDataManager* userData = Managers::UserData();
    _isAlreadyCollected = userData->CheckAcquiredCollections(_indexNumber);
    if (engine::Sprite* sprite = ThisSprite()) {
        sprite->SetFrame(_isAlreadyCollected ? "Collection_Star1_After" : "Collection_Star1_Before");
    }
}
