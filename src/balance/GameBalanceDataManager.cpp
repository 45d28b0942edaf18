/*
 * Stores and looks up the game's balance figures and its texts in several languages. Setters build
 * a record from loose values, or take a finished one, and hand it to the matching list's Write.
 * Getters pass a key to one list and return their result by value. Enemy, trap and sign records
 * keep a shared list of levels under a type number, so their getters take a type and a level. Text
 * getters find or draw a record, then pick the field for a language code. The lists are filled
 * through these setters or by installing a whole data struct.
 */
#include "balance/GameBalanceDataManager.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "balance/GameBalanceTable.h"
#include "engine/platform/Random.h"

namespace {

// Shared by the enemy, trap and sign setters, whose records differ only in the names of the key
// and the level list. The member pointers say which fields to fill: with
// &EnemyMoveBalance::EnemyMoveType and type 3, the result is an EnemyMoveBalance whose
// EnemyMoveType is 3. Both pointers must belong to the same record type, or the call does not
// compile.
template <typename TypeRecord, typename LevelRecord>
TypeRecord MakeTypeRecord(HeldInt TypeRecord::*key, GameBalanceDataManager::SharedList<LevelRecord> TypeRecord::*levels,
                          int type, GameBalanceDataManager::SharedList<LevelRecord> list) {
    TypeRecord record;
    record.*key = type;
    // Moving hands over the caller's share of the list without copying a level. A null list is put
    // into the record as it is.
    record.*levels = std::move(list);
    return record;
}

using Text = GameBalanceDataManager::Text;

// One member pointer for each language, in the same order as LanguageCodes. Too many entries fail
// to compile, but too few leave null member pointers at the end, and reading a record through one
// of those is undefined.
template <typename Record>
using LanguageFields = std::array<Text Record::*, GameBalanceDataManager::LanguageCodes.size()>;

// The field of the language code, or no text for a code that is not exactly one of ours.
template <typename Record>
Text PickLanguage(const Record& record, std::string_view languageCode, const LanguageFields<Record>& fields) {
    // The position alone links a code to a field. A match at i = 2 returns the third entry, which
    // is the Hant field in the tables below, so reordering LanguageCodes means reordering each
    // table too.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The field is copied out as it stands. If it holds no text, the caller gets no text;
        // there is no fallback to another language.
        if (GameBalanceDataManager::LanguageCodes[i] == languageCode) return record.*fields[i];
    }
    return std::nullopt;
}

// Takes the pointer that a search or a draw returns, so the text getters need no null check of
// their own. The fields argument fixes Record as the pointed-to type, which keeps a pointer from
// matching the reference overload above.
template <typename Record>
Text PickLanguage(const Record* record, std::string_view languageCode, const LanguageFields<Record>& fields) {
    if (record == nullptr) return std::nullopt;
    return PickLanguage(*record, languageCode, fields);
}

// A record drawn uniformly by position, or nullptr from an empty list (where there is nothing to
// index, so nothing is drawn).
template <typename List>
const auto* DrawRecord(const List& list) {
    using Record = std::remove_cvref_t<decltype(list.At(0))>;
    // The cast is needed because the return type is deduced as a pointer, and a bare nullptr gives
    // nothing to deduce it from. Both returns must also agree on one type.
    if (list.Size() == 0) return static_cast<const Record*>(nullptr);
    // The size is passed as the upper bound. With three records the call is Range(0, 3), and the
    // result must be 0, 1 or 2 to be a position in the list.
    const int index = engine::Random::Range(0, static_cast<int>(list.Size()));
    // Points into the list itself, so use it before the list is changed. The callers here copy a
    // text out of it at once.
    return &list.At(static_cast<std::size_t>(index));
}

using Item = GameBalanceDataManager::GameItemMessageData;
// Names and messages sit in the same record but have a table each, so one search routine serves
// both getters. The order is En, Ko, Hant, Hans, Ja, Fr.
const LanguageFields<Item> kItemNames{&Item::GameItemNameEn,   &Item::GameItemNameKo, &Item::GameItemNameHant,
                                      &Item::GameItemNameHans, &Item::GameItemNameJa, &Item::GameItemNameFr};
// Must list the languages in the same order as kItemNames, since both are read with the same
// index.
const LanguageFields<Item> kItemMessages{&Item::GameItemMessageEn,   &Item::GameItemMessageKo,
                                         &Item::GameItemMessageHant, &Item::GameItemMessageHans,
                                         &Item::GameItemMessageJa,   &Item::GameItemMessageFr};

using Mission = GameBalanceDataManager::MissionMessageData;
// Same language order as the item tables. A name pointer swapped with a message pointer would
// still compile, as both have the same type.
const LanguageFields<Mission> kMissionNames{&Mission::MissionNameEn,   &Mission::MissionNameKo,
                                            &Mission::MissionNameHant, &Mission::MissionNameHans,
                                            &Mission::MissionNameJa,   &Mission::MissionNameFr};
// A language added to LanguageCodes needs an entry here and in each of the other tables.
const LanguageFields<Mission> kMissionMessages{&Mission::MissionMessageEn,   &Mission::MissionMessageKo,
                                               &Mission::MissionMessageHant, &Mission::MissionMessageHans,
                                               &Mission::MissionMessageJa,   &Mission::MissionMessageFr};

using GameOver = GameBalanceDataManager::GameOverMessageData;
// Serves both the getter that takes an index number and the one that draws at random.
const LanguageFields<GameOver> kGameOverMessages{&GameOver::GameOverMessageEn,   &GameOver::GameOverMessageKo,
                                                 &GameOver::GameOverMessageHant, &GameOver::GameOverMessageHans,
                                                 &GameOver::GameOverMessageJa,   &GameOver::GameOverMessageFr};

using Tip = GameBalanceDataManager::GameTipMessageData;
// Also used by two getters, so a change of order here shows up in indexed and random tips alike.
const LanguageFields<Tip> kTipMessages{&Tip::GameTipMessageEn,   &Tip::GameTipMessageKo, &Tip::GameTipMessageHant,
                                       &Tip::GameTipMessageHans, &Tip::GameTipMessageJa, &Tip::GameTipMessageFr};

}  // namespace

// Passes this manager to the table, which does the writing. Nothing is cleared here first, so a
// caller that wants to start from empty lists has to call ClearAllList itself.
void GameBalanceDataManager::MakeGameBalanceData() {
    GameBalanceTable::Write(*this);
}

// The lists hold different record types, so the lambda takes auto& and is instantiated for each. A
// new list is cleared here only if ForEachList visits it.
void GameBalanceDataManager::ClearAllList() {
    ForEachList([](auto& list) { list.Clear(); });
}

// Returns a copy of the struct, so assigning to a member of the result leaves _data as it was.
// SetGameBalanceDataStruct is the way back in.
GameBalanceDataManager::GameBalanceDataStruct GameBalanceDataManager::GetGameBalanceDataStruct() const {
    return _data;
}

// Replaces the data as a whole instead of merging it. The parameter is taken by value, so a caller
// can move a struct in and avoid a copy.
void GameBalanceDataManager::SetGameBalanceDataStruct(GameBalanceDataStruct gameBalanceDataStruct) {
    _data = std::move(gameBalanceDataStruct);
    // Has to follow the assignment, so that EnsureList deals with the lists as the new data left
    // them. Run earlier, its work could be overwritten by the incoming struct.
    ForEachList([](auto& list) { list.EnsureList(); });
}

// Takes the levels of one type as a complete list; there is no setter here for a single level. The
// shared pointer is moved along to the record, so the levels are not copied on the way.
void GameBalanceDataManager::SetEnemyMoveBalance(int enemyMoveType, SharedList<EnemyMoveData> enemyMoveDataList) {
    _enemyMoveBalanceList.Write(MakeTypeRecord(&EnemyMoveBalance::EnemyMoveType, &EnemyMoveBalance::EnemyMoveDataList,
                                               enemyMoveType, std::move(enemyMoveDataList)));
}

// The braces wrap the type number as a search key, and the member pointer tells the list where the
// levels are. The level travels as a separate argument because it belongs to the nested records.
GameBalanceDataManager::EnemyMoveData GameBalanceDataManager::GetEnemyMoveData(int enemyMoveType, int level) const {
    return _enemyMoveBalanceList.GetLevelFromEvery(&EnemyMoveBalance::EnemyMoveDataList, {enemyMoveType}, level);
}

// The key pointer and the list pointer both name EnemyBoundBalance. When adapting this for a new
// record type, change the two together.
void GameBalanceDataManager::SetEnemyBoundBalance(int enemyBoundType, SharedList<EnemyBoundData> enemyBoundDataList) {
    _enemyBoundBalanceList.Write(MakeTypeRecord(&EnemyBoundBalance::EnemyBoundType,
                                                &EnemyBoundBalance::EnemyBoundDataList, enemyBoundType,
                                                std::move(enemyBoundDataList)));
}

GameBalanceDataManager::EnemyBoundData GameBalanceDataManager::GetEnemyBoundData(int enemyBoundType, int level) const {
    return _enemyBoundBalanceList.GetLevelFromEvery(&EnemyBoundBalance::EnemyBoundDataList, {enemyBoundType}, level);
}

// The element type of the list has to match the list member of the record, so passing another
// enemy's levels is a compile error.
void GameBalanceDataManager::SetEnemyElevatorBalance(int enemyElevatorType,
                                                     SharedList<EnemyElevatorData> enemyElevatorDataList) {
    _enemyElevatorBalanceList.Write(MakeTypeRecord(&EnemyElevatorBalance::EnemyElevatorType,
                                                   &EnemyElevatorBalance::EnemyElevatorDataList, enemyElevatorType,
                                                   std::move(enemyElevatorDataList)));
}

// The level record comes back by value. To change the stored figures, write the type again through
// SetEnemyElevatorBalance.
GameBalanceDataManager::EnemyElevatorData GameBalanceDataManager::GetEnemyElevatorData(int enemyElevatorType,
                                                                                       int level) const {
    return _enemyElevatorBalanceList.GetLevelFromEvery(&EnemyElevatorBalance::EnemyElevatorDataList,
                                                       {enemyElevatorType}, level);
}

void GameBalanceDataManager::SetEnemyThrowBalance(int enemyThrowType, SharedList<EnemyThrowData> enemyThrowDataList) {
    _enemyThrowBalanceList.Write(MakeTypeRecord(&EnemyThrowBalance::EnemyThrowType,
                                                &EnemyThrowBalance::EnemyThrowDataList, enemyThrowType,
                                                std::move(enemyThrowDataList)));
}

// One lookup brings back both ObjectAttackDamage and ObjectBulletAttackDamage for the level, so
// callers need no second call for the bullet.
GameBalanceDataManager::EnemyThrowData GameBalanceDataManager::GetEnemyThrowData(int enemyThrowType, int level) const {
    return _enemyThrowBalanceList.GetLevelFromEvery(&EnemyThrowBalance::EnemyThrowDataList, {enemyThrowType}, level);
}

void GameBalanceDataManager::SetEnemyGhostBalance(int enemyGhostType, SharedList<EnemyGhostData> enemyGhostDataList) {
    _enemyGhostBalanceList.Write(MakeTypeRecord(&EnemyGhostBalance::EnemyGhostType,
                                                &EnemyGhostBalance::EnemyGhostDataList, enemyGhostType,
                                                std::move(enemyGhostDataList)));
}

// The type number has meaning only within this list. Type 1 here and type 1 in GetEnemyFlyingData
// are looked up in different lists and give unrelated records.
GameBalanceDataManager::EnemyGhostData GameBalanceDataManager::GetEnemyGhostData(int enemyGhostType, int level) const {
    return _enemyGhostBalanceList.GetLevelFromEvery(&EnemyGhostBalance::EnemyGhostDataList, {enemyGhostType}, level);
}

// Stores the record in its own list; ghost and flying levels have the same fields but are distinct
// types, so they cannot be exchanged.
void GameBalanceDataManager::SetEnemyFlyingBalance(int enemyFlyingType,
                                                   SharedList<EnemyFlyingData> enemyFlyingDataList) {
    _enemyFlyingBalanceList.Write(MakeTypeRecord(&EnemyFlyingBalance::EnemyFlyingType,
                                                 &EnemyFlyingBalance::EnemyFlyingDataList, enemyFlyingType,
                                                 std::move(enemyFlyingDataList)));
}

GameBalanceDataManager::EnemyFlyingData GameBalanceDataManager::GetEnemyFlyingData(int enemyFlyingType,
                                                                                   int level) const {
    return _enemyFlyingBalanceList.GetLevelFromEvery(&EnemyFlyingBalance::EnemyFlyingDataList, {enemyFlyingType},
                                                     level);
}

// Bosses follow the same path as the other enemies, with a type number and a list of levels; this
// class gives them no special treatment.
void GameBalanceDataManager::SetEnemyBossBalance(int enemyBossType, SharedList<EnemyBossData> enemyBossDataList) {
    _enemyBossBalanceList.Write(MakeTypeRecord(&EnemyBossBalance::EnemyBossType, &EnemyBossBalance::EnemyBossDataList,
                                               enemyBossType, std::move(enemyBossDataList)));
}

GameBalanceDataManager::EnemyBossData GameBalanceDataManager::GetEnemyBossData(int enemyBossType, int level) const {
    return _enemyBossBalanceList.GetLevelFromEvery(&EnemyBossBalance::EnemyBossDataList, {enemyBossType}, level);
}

// Broken traps and damaged traps have separate lists and record types, so a trap's number must go
// to the setter of its own kind.
void GameBalanceDataManager::SetBrokenTrapBalance(int brokenTrapType, SharedList<BrokenTrapData> brokenTrapDataList) {
    _brokenTrapBalanceList.Write(MakeTypeRecord(&BrokenTrapBalance::BrokenTrapType,
                                                &BrokenTrapBalance::BrokenTrapDataList, brokenTrapType,
                                                std::move(brokenTrapDataList)));
}

GameBalanceDataManager::BrokenTrapData GameBalanceDataManager::GetBrokenTrapData(int brokenTrapType, int level) const {
    return _brokenTrapBalanceList.GetLevelFromEvery(&BrokenTrapBalance::BrokenTrapDataList, {brokenTrapType}, level);
}

void GameBalanceDataManager::SetDamagedTrapBalance(int damagedTrapType,
                                                   SharedList<DamagedTrapData> damagedTrapDataList) {
    _damagedTrapBalanceList.Write(MakeTypeRecord(&DamagedTrapBalance::DamagedTrapType,
                                                 &DamagedTrapBalance::DamagedTrapDataList, damagedTrapType,
                                                 std::move(damagedTrapDataList)));
}

// Takes a damagedTrapType, which is a plain int. A brokenTrapType passed by mistake compiles and
// searches the wrong list.
GameBalanceDataManager::DamagedTrapData GameBalanceDataManager::GetDamagedTrapData(int damagedTrapType,
                                                                                   int level) const {
    return _damagedTrapBalanceList.GetLevelFromEvery(&DamagedTrapBalance::DamagedTrapDataList, {damagedTrapType},
                                                     level);
}

// Signs are stored like enemies and traps, by type and level, although they are neither.
void GameBalanceDataManager::SetSignsObjectBalance(int signsObjectType,
                                                   SharedList<SignsObjectData> signsObjectDataList) {
    _signsObjectBalanceList.Write(MakeTypeRecord(&SignsObjectBalance::SignsObjectType,
                                                 &SignsObjectBalance::SignsObjectDataList, signsObjectType,
                                                 std::move(signsObjectDataList)));
}

GameBalanceDataManager::SignsObjectData GameBalanceDataManager::GetSignsObjectData(int signsObjectType,
                                                                                   int level) const {
    return _signsObjectBalanceList.GetLevelFromEvery(&SignsObjectBalance::SignsObjectDataList, {signsObjectType},
                                                     level);
}

// Food has no levels, so the record is filled directly instead of through MakeTypeRecord.
void GameBalanceDataManager::SetFoodBalance(int foodType, float foodEnergy, int objectScore) {
    FoodBalance record;
    record.FoodType = foodType;
    record.FoodEnergy = foodEnergy;
    record.ObjectScore = objectScore;
    _foodBalanceList.Write(std::move(record));
}

// The type number is the whole key; no level is involved.
GameBalanceDataManager::FoodBalance GameBalanceDataManager::GetFoodBalance(int foodType) const {
    return _foodBalanceList.Get({foodType});
}

// Value and score are separate ints in a row: (2, 50, 100) stores coin type 2 with a value of 50
// and a score of 100.
void GameBalanceDataManager::SetCoinBalance(int coinType, int coinValue, int objectScore) {
    CoinBalance record;
    record.CoinType = coinType;
    record.CoinValue = coinValue;
    record.ObjectScore = objectScore;
    _coinBalanceList.Write(std::move(record));
}

GameBalanceDataManager::CoinBalance GameBalanceDataManager::GetCoinBalance(int coinType) const {
    return _coinBalanceList.Get({coinType});
}

// Describes the pick-up, not the weapon. It is keyed by bullet weapon type in its own list, while
// SetBulletWeaponBalance stores weapons by index number in another.
void GameBalanceDataManager::SetItemBulletWeaponBalance(int bulletWeaponType, int bulletWeaponValue, int objectScore) {
    ItemBulletWeaponBalance record;
    record.BulletWeaponType = bulletWeaponType;
    record.BulletWeaponValue = bulletWeaponValue;
    record.ObjectScore = objectScore;
    _itemBulletWeaponBalanceList.Write(std::move(record));
}

GameBalanceDataManager::ItemBulletWeaponBalance GameBalanceDataManager::GetItemBulletWeaponBalance(
    int bulletWeaponType) const {
    return _itemBulletWeaponBalanceList.Get({bulletWeaponType});
}

// Combines figures that hold for the whole character with a list of its levels. The two equipped
// weapon numbers are stored without looking the weapons up, so this setter does not depend on the
// weapons having been written first.
void GameBalanceDataManager::SetGameCharacterBalance(int indexNumber, int resistantType, int abilityType,
                                                     int maxLevelInfo, int equippedBlowWeaponIndexNumber,
                                                     int equippedBulletWeaponIndexNumber,
                                                     SharedList<GameCharacterLevelData> gameCharacterLevelDataList) {
    GameCharacterBalance record;
    record.IndexNumber = indexNumber;
    record.ResistantType = resistantType;
    record.AbilityType = abilityType;
    record.MaxLevelInfo = maxLevelInfo;
    record.EquippedBlowWeaponIndexNumber = equippedBlowWeaponIndexNumber;
    record.EquippedBulletWeaponIndexNumber = equippedBulletWeaponIndexNumber;
    record.GameCharacterLevelDataList = std::move(gameCharacterLevelDataList);
    _gameCharacterBalanceList.Write(std::move(record));
}

// The result includes the level list as a shared pointer. A plain copy of a record copies only
// that pointer, so treat the levels reached through it as possibly the stored ones and do not edit
// them.
GameBalanceDataManager::GameCharacterBalance GameBalanceDataManager::GetGameCharacterBalance(int indexNumber) const {
    return _gameCharacterBalanceList.Get({indexNumber});
}

// Characters and weapons use GetLevelFromFirst, whereas enemies, traps and signs use
// GetLevelFromEvery. Keep the two apart when copying a getter.
GameBalanceDataManager::GameCharacterLevelData GameBalanceDataManager::GetGameCharacterLevelData(int indexNumber,
                                                                                                 int level) const {
    return _gameCharacterBalanceList.GetLevelFromFirst(&GameCharacterBalance::GameCharacterLevelDataList, {indexNumber},
                                                       level);
}

// maxLevelInfo is stored as given and is not worked out from the list. Passing 20 with a list of
// ten levels records 20, so the caller must keep the two in agreement.
void GameBalanceDataManager::SetBlowWeaponBalance(int indexNumber, int maxLevelInfo,
                                                  SharedList<BlowWeaponLevelData> blowWeaponLevelDataList) {
    BlowWeaponBalance record;
    record.IndexNumber = indexNumber;
    record.MaxLevelInfo = maxLevelInfo;
    record.BlowWeaponLevelDataList = std::move(blowWeaponLevelDataList);
    _blowWeaponBalanceList.Write(std::move(record));
}

GameBalanceDataManager::BlowWeaponBalance GameBalanceDataManager::GetBlowWeaponBalance(int indexNumber) const {
    return _blowWeaponBalanceList.Get({indexNumber});
}

// Needs the weapon's index number as well as the level, since each weapon has its own level list.
GameBalanceDataManager::BlowWeaponLevelData GameBalanceDataManager::GetBlowWeaponLevelData(int indexNumber,
                                                                                           int level) const {
    return _blowWeaponBalanceList.GetLevelFromFirst(&BlowWeaponBalance::BlowWeaponLevelDataList, {indexNumber}, level);
}

// Despite its name, the bulletWeaponBalanceList parameter holds the levels of one weapon. The
// similarly named member with the leading underscore is the store of all weapon records.
void GameBalanceDataManager::SetBulletWeaponBalance(int indexNumber, int bulletShootType, int maxLevelInfo,
                                                    SharedList<BulletWeaponLevelData> bulletWeaponBalanceList) {
    BulletWeaponBalance record;
    record.IndexNumber = indexNumber;
    record.BulletShootType = bulletShootType;
    record.MaxLevelInfo = maxLevelInfo;
    // The parameter goes into the record here; the member list is touched only by the Write below.
    record.BulletWeaponLevelDataList = std::move(bulletWeaponBalanceList);
    _bulletWeaponBalanceList.Write(std::move(record));
}

GameBalanceDataManager::BulletWeaponBalance GameBalanceDataManager::GetBulletWeaponBalance(int indexNumber) const {
    return _bulletWeaponBalanceList.Get({indexNumber});
}

// Level figures alone come back. BulletShootType and MaxLevelInfo belong to the weapon as a whole
// and are read through GetBulletWeaponBalance.
GameBalanceDataManager::BulletWeaponLevelData GameBalanceDataManager::GetBulletWeaponLevelData(int indexNumber,
                                                                                               int level) const {
    return _bulletWeaponBalanceList.GetLevelFromFirst(&BulletWeaponBalance::BulletWeaponLevelDataList, {indexNumber},
                                                      level);
}

// For a record that is already complete. The overload below builds one from loose texts and ends
// in the same Write.
void GameBalanceDataManager::SetGameItemMessageData(GameItemMessageData gameItemMessageData) {
    _gameItemMessageDataList.Write(std::move(gameItemMessageData));
}

// Name and message alternate, language by language. All twelve texts have the same type, so a
// swapped pair compiles and shows up only as wrong text in the game.
void GameBalanceDataManager::SetGameItemMessageData(int itemType, Text gameItemNameEn, Text gameItemMessageEn,
                                                    Text gameItemNameKo, Text gameItemMessageKo, Text gameItemNameHant,
                                                    Text gameItemMessageHant, Text gameItemNameHans,
                                                    Text gameItemMessageHans, Text gameItemNameJa,
                                                    Text gameItemMessageJa, Text gameItemNameFr,
                                                    Text gameItemMessageFr) {
    GameItemMessageData record;
    record.ItemType = itemType;
    record.GameItemNameEn = std::move(gameItemNameEn);
    record.GameItemMessageEn = std::move(gameItemMessageEn);
    record.GameItemNameKo = std::move(gameItemNameKo);
    record.GameItemMessageKo = std::move(gameItemMessageKo);
    record.GameItemNameHant = std::move(gameItemNameHant);
    record.GameItemMessageHant = std::move(gameItemMessageHant);
    record.GameItemNameHans = std::move(gameItemNameHans);
    record.GameItemMessageHans = std::move(gameItemMessageHans);
    record.GameItemNameJa = std::move(gameItemNameJa);
    record.GameItemMessageJa = std::move(gameItemMessageJa);
    record.GameItemNameFr = std::move(gameItemNameFr);
    record.GameItemMessageFr = std::move(gameItemMessageFr);
    _gameItemMessageDataList.Write(std::move(record));
}

// No text can mean an unknown item, an unknown language code or a field left without text; the
// result does not tell these apart.
GameBalanceDataManager::Text GameBalanceDataManager::GetGameItemName(int itemType,
                                                                     std::string_view languageCode) const {
    return PickLanguage(_gameItemMessageDataList.FindFirst({itemType}), languageCode, kItemNames);
}

// Finds the record just as GetGameItemName does and differs only in the field table, so a name and
// a message for the same item come from the same record.
GameBalanceDataManager::Text GameBalanceDataManager::GetGameItemMessage(int itemType,
                                                                        std::string_view languageCode) const {
    return PickLanguage(_gameItemMessageDataList.FindFirst({itemType}), languageCode, kItemMessages);
}

void GameBalanceDataManager::SetGameItemPurchaseBalance(GameItemPurchaseBalance gameItemPurchaseBalance) {
    _gameItemPurchaseBalanceList.Write(std::move(gameItemPurchaseBalance));
}

// The discount flag and the previous value are stored independently. An itemValue of 3 with an
// itemPreviousValue of 5 does not set isDiscount; the caller must pass it.
void GameBalanceDataManager::SetGameItemPurchaseBalance(int itemType, int itemPurchaseType, int valueType,
                                                        float itemValue, float itemPreviousValue, bool isDiscount,
                                                        int itemCountType, int itemCount, int bonusCountType,
                                                        int bonusCount) {
    GameItemPurchaseBalance record;
    record.ItemType = itemType;
    record.ItemPurchaseType = itemPurchaseType;
    record.ValueType = valueType;
    record.ItemValue = itemValue;
    record.ItemPreviousValue = itemPreviousValue;
    record.IsDiscount = isDiscount;
    record.ItemCountType = itemCountType;
    record.ItemCount = itemCount;
    record.BonusCountType = bonusCountType;
    record.BonusCount = bonusCount;
    _gameItemPurchaseBalanceList.Write(std::move(record));
}

// The key has two parts, item type first and purchase type second. Both are ints, so {1, 2} and
// {2, 1} both compile but ask for different offers.
GameBalanceDataManager::GameItemPurchaseBalance GameBalanceDataManager::GetGameItemPurchaseBalance(
    int itemType, int itemPurchaseType) const {
    return _gameItemPurchaseBalanceList.Get({itemType, itemPurchaseType});
}

void GameBalanceDataManager::SetMissionInfoData(MissionInfoData missionInfoData) {
    _missionInfoDataList.Write(std::move(missionInfoData));
}

// Four of the last arguments are ints in a row: mission type, condition, compensation type and
// compensation number. The condition is stored as a bare number, with no check against the type.
void GameBalanceDataManager::SetMissionInfoData(int indexNumber, bool isCumulative, int missionType,
                                                int missionCondition, int compensationType, int compensationNumber) {
    MissionInfoData record;
    record.IndexNumber = indexNumber;
    record.IsCumulative = isCumulative;
    record.MissionType = missionType;
    record.MissionCondition = missionCondition;
    record.CompensationType = compensationType;
    record.CompensationNumber = compensationNumber;
    _missionInfoDataList.Write(std::move(record));
}

// Returns the rules and the compensation only. The wording is in a separate list, read with
// GetMissionName and GetMissionMessage.
GameBalanceDataManager::MissionInfoData GameBalanceDataManager::GetMissionInfoData(int indexNumber) const {
    return _missionInfoDataList.Get({indexNumber});
}

void GameBalanceDataManager::SetMissionMessageData(MissionMessageData missionMessageData) {
    _missionMessageDataList.Write(std::move(missionMessageData));
}

// Writes only the texts. The mission's figures need their own SetMissionInfoData call with the
// same index number, and nothing here checks that it was made.
void GameBalanceDataManager::SetMissionMessageData(int indexNumber, Text missionNameEn, Text missionMessageEn,
                                                   Text missionNameKo, Text missionMessageKo, Text missionNameHant,
                                                   Text missionMessageHant, Text missionNameHans,
                                                   Text missionMessageHans, Text missionNameJa, Text missionMessageJa,
                                                   Text missionNameFr, Text missionMessageFr) {
    MissionMessageData record;
    record.IndexNumber = indexNumber;
    record.MissionNameEn = std::move(missionNameEn);
    record.MissionMessageEn = std::move(missionMessageEn);
    record.MissionNameKo = std::move(missionNameKo);
    record.MissionMessageKo = std::move(missionMessageKo);
    record.MissionNameHant = std::move(missionNameHant);
    record.MissionMessageHant = std::move(missionMessageHant);
    record.MissionNameHans = std::move(missionNameHans);
    record.MissionMessageHans = std::move(missionMessageHans);
    record.MissionNameJa = std::move(missionNameJa);
    record.MissionMessageJa = std::move(missionMessageJa);
    record.MissionNameFr = std::move(missionNameFr);
    record.MissionMessageFr = std::move(missionMessageFr);
    _missionMessageDataList.Write(std::move(record));
}

// An index number with no message record gives no text rather than an error, even if the mission
// has figures in the other list.
GameBalanceDataManager::Text GameBalanceDataManager::GetMissionName(int indexNumber,
                                                                    std::string_view languageCode) const {
    return PickLanguage(_missionMessageDataList.FindFirst({indexNumber}), languageCode, kMissionNames);
}

// The language code must match an entry of LanguageCodes exactly; the lookup is the same as for
// the name.
GameBalanceDataManager::Text GameBalanceDataManager::GetMissionMessage(int indexNumber,
                                                                       std::string_view languageCode) const {
    return PickLanguage(_missionMessageDataList.FindFirst({indexNumber}), languageCode, kMissionMessages);
}

void GameBalanceDataManager::SetGameOverMessageData(GameOverMessageData gameOverMessageData) {
    _gameOverMessageDataList.Write(std::move(gameOverMessageData));
}

// One message for each language and no names, so the languages follow each other directly, unlike
// the paired order of the item and mission setters.
void GameBalanceDataManager::SetGameOverMessageData(int indexNumber, Text gameOverMessageEn, Text gameOverMessageKo,
                                                    Text gameOverMessageHant, Text gameOverMessageHans,
                                                    Text gameOverMessageJa, Text gameOverMessageFr) {
    GameOverMessageData record;
    record.IndexNumber = indexNumber;
    record.GameOverMessageEn = std::move(gameOverMessageEn);
    record.GameOverMessageKo = std::move(gameOverMessageKo);
    record.GameOverMessageHant = std::move(gameOverMessageHant);
    record.GameOverMessageHans = std::move(gameOverMessageHans);
    record.GameOverMessageJa = std::move(gameOverMessageJa);
    record.GameOverMessageFr = std::move(gameOverMessageFr);
    _gameOverMessageDataList.Write(std::move(record));
}

// Picks a particular message by index number; the overload without a number draws one instead.
GameBalanceDataManager::Text GameBalanceDataManager::GetGameOverMessage(int indexNumber,
                                                                        std::string_view languageCode) const {
    return PickLanguage(_gameOverMessageDataList.FindFirst({indexNumber}), languageCode, kGameOverMessages);
}

// The draw comes before the language check, so a random number is used up even when the code turns
// out to be unknown. A drawn record without text in that language gives no text and is not drawn
// again. An empty list also gives no text.
GameBalanceDataManager::Text GameBalanceDataManager::GetGameOverMessage(std::string_view languageCode) const {
    return PickLanguage(DrawRecord(_gameOverMessageDataList), languageCode, kGameOverMessages);
}

void GameBalanceDataManager::SetGameTipMessageData(GameTipMessageData gameTipMessageData) {
    _gameTipMessageDataList.Write(std::move(gameTipMessageData));
}

// Stores a tip under its index number. The number matters only to the indexed getter, because the
// random one goes by position in the list.
void GameBalanceDataManager::SetGameTipMessageData(int indexNumber, Text gameTipMessageEn, Text gameTipMessageKo,
                                                   Text gameTipMessageHant, Text gameTipMessageHans,
                                                   Text gameTipMessageJa, Text gameTipMessageFr) {
    GameTipMessageData record;
    record.IndexNumber = indexNumber;
    record.GameTipMessageEn = std::move(gameTipMessageEn);
    record.GameTipMessageKo = std::move(gameTipMessageKo);
    record.GameTipMessageHant = std::move(gameTipMessageHant);
    record.GameTipMessageHans = std::move(gameTipMessageHans);
    record.GameTipMessageJa = std::move(gameTipMessageJa);
    record.GameTipMessageFr = std::move(gameTipMessageFr);
    _gameTipMessageDataList.Write(std::move(record));
}

// Repeatable: the same number and language give the same tip as long as the list is unchanged.
GameBalanceDataManager::Text GameBalanceDataManager::GetGameTipMessage(int indexNumber,
                                                                       std::string_view languageCode) const {
    return PickLanguage(_gameTipMessageDataList.FindFirst({indexNumber}), languageCode, kTipMessages);
}

// Each record in the list has the same chance. If a tip were stored in two records, it would come
// up twice as often as the others.
GameBalanceDataManager::Text GameBalanceDataManager::GetGameTipMessage(std::string_view languageCode) const {
    return PickLanguage(DrawRecord(_gameTipMessageDataList), languageCode, kTipMessages);
}
