// The game's JSON form reader over every record type. The first byte picks the record type; the
// rest is the text. A text that reads is written back, and that text reads and writes back the
// same again: one write settles every value into the game's own form.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "FuzzSession.h"
#include "balance/EntranceInfoData.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataStruct.h"
#include "balance/MapDataStruct.h"
#include "balance/MapParallaxBackgroundDataStruct.h"
#include "balance/ParallaxBackgroundDataStruct.h"
#include "balance/StageMapData.h"
#include "balance/StageSpecialCollectionsInfo.h"
#include "core/DataStreamManager.h"
#include "core/GameConnectDataType.h"
#include "core/JsonForm.h"
#include "core/UserDataManager.h"

namespace {

// Runs one text through read, write, read and write for a single record type. Only the two written
// texts are compared, never the input itself, which may spell the same values differently.
// Comparing text also spares the record types an equality operator.
template <typename Record>
void CheckRecord(std::string_view text) {
    std::optional<Record> record = JsonForm::Read<Record>(text);
    // Most fuzzed text is no valid record, and a refusal is a proper answer, so it ends the check
    // without breaking a promise.
    if (!record) return;
    const std::string written = JsonForm::Write(*record);
    std::optional<Record> back = JsonForm::Read<Record>(written);
    // This has to come before the next check, which dereferences the second record.
    FUZZ_CHECK(back.has_value(), "a written record reads");
    FUZZ_CHECK(JsonForm::Write(*back) == written, "a record that reads writes back the same");
}

// Turns a number known only at run time into a type fixed at compile time.
template <typename... Records>
struct RecordList {
    static constexpr size_t Count = sizeof...(Records);
    // The fold visits the types from left to right and raises index at each one, so just one of
    // them matches. With which at 2, the comparisons see 0, 1 and 2, and the third type is
    // checked; the rest only count on. A number of Count or more would match nothing and check
    // nothing.
    static void Check(size_t which, std::string_view text) {
        size_t index = 0;
        ((index++ == which ? CheckRecord<Records>(text) : void()), ...);
    }
};

using Balance = GameBalanceDataManager;
using User = UserDataManager;
using Connect = GameConnectDataType;

// Every record type the game reads from JSON.
using AllRecords = RecordList<
    User::UserDataStruct, User::PauseUserDataStruct, User::GameCharacter, User::BlowWeapon, User::BulletWeapon,
    User::GameItem, User::StageMissionData, User::RecordInfo, User::StagePlayInfo, DataStreamManager::MsgHeader,
    DataStreamManager::IABTransactionStruct, DataStreamManager::IABReturnTransactionStruct,
    DataStreamManager::IAPTransactionStruct, DataStreamManager::IAPReturnTransactionStruct, Connect::StagePlayInfo,
    Connect::LoginUserDataStruct, Connect::ExchangeTransferDataStruct, Connect::ExchangeTransferDoneDataStruct,
    Balance::GameBalanceDataStruct, StageMapData, MapDataStruct, MapParallaxBackgroundDataStruct,
    ParallaxBackgroundDataStruct, EntranceInfoData, StageSpecialCollectionsInfo, Balance::DropProbabilityData,
    Balance::EnemyMoveData, Balance::EnemyBoundData, Balance::EnemyElevatorData, Balance::EnemyThrowData,
    Balance::EnemyGhostData, Balance::EnemyFlyingData, Balance::EnemyBossData, Balance::BrokenTrapData,
    Balance::DamagedTrapData, Balance::SignsObjectData, Balance::EnemyMoveBalance, Balance::EnemyBoundBalance,
    Balance::EnemyElevatorBalance, Balance::EnemyThrowBalance, Balance::EnemyGhostBalance, Balance::EnemyFlyingBalance,
    Balance::EnemyBossBalance, Balance::BrokenTrapBalance, Balance::DamagedTrapBalance, Balance::SignsObjectBalance,
    Balance::FoodBalance, Balance::CoinBalance, Balance::ItemBulletWeaponBalance, Balance::GameCharacterLevelData,
    Balance::GameCharacterBalance, Balance::BlowWeaponLevelData, Balance::BlowWeaponBalance,
    Balance::BulletWeaponLevelData, Balance::BulletWeaponBalance, Balance::GameItemMessageData,
    Balance::GameItemPurchaseBalance, Balance::MissionInfoData, Balance::MissionMessageData,
    Balance::GameOverMessageData, Balance::GameTipMessageData>;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Held values read their cipher from the configuration, as in the game.
    fuzz::InstallDevelopmentConfig();
    fuzz::Input input(data, size);
    // The remainder keeps the choice inside the list: 0 picks UserDataStruct, 1
    // PauseUserDataStruct, and a byte equal to Count starts again at the first. Empty input reads
    // as 0 with an empty text. Reordering the list, or changing its length, makes stored inputs
    // reach other types.
    const size_t which = input.Byte() % AllRecords::Count;
    AllRecords::Check(which, input.Rest());
    return 0;
}
