// What the player owns: characters, blow and bullet weapons, item stocks.
#include <utility>
#include <vector>

#include "core/UserDataLists.h"
#include "core/UserDataManager.h"

using UserDataLists::ClampToInt;
using UserDataLists::FindByKey;
using UserDataLists::LookUp;
using UserDataLists::WriteByKey;

namespace {

// Returns the first record marked IsSelect, by value. With nothing selected the caller gets a
// default record rather than an error, so a play can start without a bullet weapon.
template <typename Record>
Record CurrentSelected(const std::vector<Record>& list) {
    for (const Record& record : list) {
        if (record.IsSelect) return record;
    }
    return Record{};
}

// Characters and both weapon kinds share select, purchase and upgrade.
template <typename Record>
bool SelectOwned(std::vector<Record>& list, int indexNumber) {
    const Record* found = FindByKey(list, &Record::IndexNumber, indexNumber);
    // The check comes before the loop so that a refused choice, unknown or not owned, leaves the
    // earlier selection as it was.
    if (!found || !found->IsPurchase) return false;
    const HeldInt wanted = indexNumber;
    // One pass marks the wanted record and clears the others, which is what keeps a single index
    // number selected. Setting the flag on the found record alone would leave the old choice
    // selected too.
    for (Record& record : list) record.IsSelect = record.IndexNumber.SameValue(wanted);
    return true;
}

// Marks a record as owned. Gives 99 when the index number has no record, 0 when it is owned
// already and 1 when it has just become owned. No coins are taken here, so the price is the
// caller's business.
template <typename Record>
int Purchase(std::vector<Record>& list, int indexNumber) {
    Record* found = FindByKey(list, &Record::IndexNumber, indexNumber);
    if (!found) return 99;
    if (found->IsPurchase) return 0;
    found->IsPurchase = true;
    return 1;
}

// Raises the level by one. Gives 99 for no record, 2 for one not owned, 0 at MaxLevel and 1 when
// raised. From MaxLevel - 1 a call reaches MaxLevel and gives 1; the next gives 0 and changes
// nothing.
template <typename Record>
int Upgrade(std::vector<Record>& list, int indexNumber) {
    Record* found = FindByKey(list, &Record::IndexNumber, indexNumber);
    if (!found) return 99;
    if (!found->IsPurchase) return 2;
    if (found->Level >= UserDataManager::MaxLevel) return 0;
    found->Level = found->Level + 1;
    return 1;
}

// Works for both weapon types because they share these four field names; renaming a field in one
// of them breaks the build here.
template <typename Weapon>
Weapon MakeWeapon(int indexNumber, bool isPurchase, bool isSelect, int level) {
    Weapon weapon;
    weapon.IndexNumber = indexNumber;
    weapon.IsPurchase = isPurchase;
    weapon.IsSelect = isSelect;
    weapon.Level = level;
    return weapon;
}

}  // namespace

// ---- characters ----

std::vector<UserDataManager::GameCharacter>& UserDataManager::GetGameCharacterList() {
    // This is the live list, not a copy: what a caller changes through it lands in the stored
    // records without the checks made by the select, purchase and upgrade methods.
    return *_characterList;
}

UserDataManager::GameCharacter UserDataManager::GetCurrentGameCharacter() const {
    return CurrentSelected(*_characterList);
}

UserDataManager::GameCharacter UserDataManager::GetGameCharacter(int indexNumber) const {
    return LookUp(*_characterList, &GameCharacter::IndexNumber, indexNumber);
}

void UserDataManager::SetGameCharacter(const GameCharacter& gc) {
    WriteByKey(*_characterList, &GameCharacter::IndexNumber, gc);
}

// Level and isSelect are stored as given. The MaxLevel limit sits in Upgrade and the clearing of
// other selections in SelectOwned, so a caller that passes isSelect as true must see to the other
// characters itself.
void UserDataManager::SetGameCharacter(int indexNumber, bool isPurchase, bool isSelect, int level,
                                       int equippedBlowWeaponIndexNumber, int equippedBulletWeaponIndexNumber) {
    GameCharacter gc;
    gc.IndexNumber = indexNumber;
    gc.IsPurchase = isPurchase;
    gc.IsSelect = isSelect;
    gc.Level = level;
    gc.EquippedBlowWeaponIndexNumber = equippedBlowWeaponIndexNumber;
    gc.EquippedBulletWeaponIndexNumber = equippedBulletWeaponIndexNumber;
    SetGameCharacter(gc);
}

bool UserDataManager::SetSelectGameCharacter(int indexNumber) {
    return SelectOwned(*_characterList, indexNumber);
}

int UserDataManager::SetPurchaseGameCharacter(int indexNumber) {
    return Purchase(*_characterList, indexNumber);
}

int UserDataManager::SetUpgradeGameCharacterLevel(int indexNumber) {
    return Upgrade(*_characterList, indexNumber);
}

namespace {

// Puts a weapon into one slot of a character; slot is a pointer to member, so both weapon kinds
// share the rules. Gives 99 for no such character, 2 for not owned, 3 for not selected, 0 when
// that weapon is fitted already and 1 when changed. The weapon number is not looked up in the
// weapon lists, so the caller answers for it.
int FitWeapon(std::vector<UserDataManager::GameCharacter>& list, int indexNumber,
              HeldInt UserDataManager::GameCharacter::*slot, int weaponIndexNumber) {
    UserDataManager::GameCharacter* found = FindByKey(list, &UserDataManager::GameCharacter::IndexNumber, indexNumber);
    if (!found) return 99;
    // Ownership is tested before selection, so a character that is neither owned nor selected
    // gives 2, not 3.
    if (!found->IsPurchase) return 2;
    if (!found->IsSelect) return 3;
    if ((found->*slot).Get() == weaponIndexNumber) return 0;
    found->*slot = weaponIndexNumber;
    return 1;
}

}  // namespace

int UserDataManager::ChangeBlowWeaponGameCharacter(int indexNumber, int equippedBlowWeaponIndexNumber) {
    return FitWeapon(*_characterList, indexNumber, &GameCharacter::EquippedBlowWeaponIndexNumber,
                     equippedBlowWeaponIndexNumber);
}

int UserDataManager::ChangeBulletWeaponGameCharacter(int indexNumber, int equippedBulletWeaponIndexNumber) {
    return FitWeapon(*_characterList, indexNumber, &GameCharacter::EquippedBulletWeaponIndexNumber,
                     equippedBulletWeaponIndexNumber);
}

// ---- blow weapons ----

std::vector<UserDataManager::BlowWeapon>& UserDataManager::GetBlowWeaponList() {
    return *_blowWeaponList;
}

UserDataManager::BlowWeapon UserDataManager::GetCurrentBlowWeapon() const {
    return CurrentSelected(*_blowWeaponList);
}

UserDataManager::BlowWeapon UserDataManager::GetBlowWeapon(int indexNumber) const {
    return LookUp(*_blowWeaponList, &BlowWeapon::IndexNumber, indexNumber);
}

void UserDataManager::SetBlowWeapon(const BlowWeapon& bw) {
    WriteByKey(*_blowWeaponList, &BlowWeapon::IndexNumber, bw);
}

void UserDataManager::SetBlowWeapon(int indexNumber, bool isPurchase, bool isSelect, int level) {
    SetBlowWeapon(MakeWeapon<BlowWeapon>(indexNumber, isPurchase, isSelect, level));
}

bool UserDataManager::SetSelectBlowWeapon(int indexNumber) {
    return SelectOwned(*_blowWeaponList, indexNumber);
}

int UserDataManager::SetPurchaseBlowWeapon(int indexNumber) {
    return Purchase(*_blowWeaponList, indexNumber);
}

int UserDataManager::SetUpgradeBlowWeaponLevel(int indexNumber) {
    return Upgrade(*_blowWeaponList, indexNumber);
}

// ---- bullet weapons ----

std::vector<UserDataManager::BulletWeapon>& UserDataManager::GetBulletWeaponList() {
    return *_bulletWeaponList;
}

UserDataManager::BulletWeapon UserDataManager::GetCurrentBulletWeapon() const {
    return CurrentSelected(*_bulletWeaponList);
}

UserDataManager::BulletWeapon UserDataManager::GetBulletWeapon(int indexNumber) const {
    return LookUp(*_bulletWeaponList, &BulletWeapon::IndexNumber, indexNumber);
}

void UserDataManager::SetBulletWeapon(const BulletWeapon& bw) {
    WriteByKey(*_bulletWeaponList, &BulletWeapon::IndexNumber, bw);
}

void UserDataManager::SetBulletWeapon(int indexNumber, bool isPurchase, bool isSelect, int level) {
    SetBulletWeapon(MakeWeapon<BulletWeapon>(indexNumber, isPurchase, isSelect, level));
}

bool UserDataManager::SetSelectBulletWeapon(int indexNumber) {
    return SelectOwned(*_bulletWeaponList, indexNumber);
}

int UserDataManager::SetPurchaseBulletWeapon(int indexNumber) {
    return Purchase(*_bulletWeaponList, indexNumber);
}

int UserDataManager::SetUpgradeBulletWeaponLevel(int indexNumber) {
    return Upgrade(*_bulletWeaponList, indexNumber);
}

// ---- items ----

std::vector<UserDataManager::GameItem>& UserDataManager::GetGameItemList() {
    return *_gameItemList;
}

// The pointer leads into the vector, so a caller can change the stock in place, but it must not be
// kept across a call that may add an item. Null means the item has no record.
UserDataManager::GameItem* UserDataManager::FindItem(int itemName) {
    return FindByKey(*_gameItemList, &GameItem::ItemType, itemName);
}

const UserDataManager::GameItem* UserDataManager::FindItem(int itemName) const {
    // A const method still reaches a non-const list through the pointer member; as_const makes the
    // search treat the list as read-only.
    return FindByKey(std::as_const(*_gameItemList), &GameItem::ItemType, itemName);
}

// A missing item comes back as a default GameItem, which does not show that it was missing;
// GetGameItemCount does, with -1.
UserDataManager::GameItem UserDataManager::GetGameItem(int itemName) const {
    const GameItem* found = FindItem(itemName);
    return found ? *found : GameItem{};
}

void UserDataManager::SetGameItem(const GameItem& gi) {
    GameItem item = gi;
    // Keeps stored counts from going below zero. The -1 that GetGameItemCount gives for a missing
    // item, for example, is stored as 0 if it is written back.
    if (item.ItemCount < 0) item.ItemCount = 0;
    WriteByKey(*_gameItemList, &GameItem::ItemType, item);
}

void UserDataManager::SetGameItem(int itemName, int itemCount) {
    GameItem item;
    item.ItemType = itemName;
    item.ItemCount = itemCount;
    SetGameItem(item);
}

// Tests only that the item has a record; the count plays no part, and neither does the price.
int UserDataManager::CheckPurchaseGameItem(int itemName, int /*itemPurchaseCount*/) const {
    return FindItem(itemName) ? 1 : 99;
}

// A purchase is the same as a gain, with the same result codes. Paying for it is a separate step
// for the caller.
int UserDataManager::SetPurchaseGameItem(int itemName, int itemPurchaseCount) {
    return SetGainGameItem(itemName, itemPurchaseCount);
}

int UserDataManager::SetGainGameItem(int itemName, int itemGainCount) {
    GameItem* item = FindItem(itemName);
    if (!item) return 99;
    // A negative gain is refused with 0, so this method cannot be used to take items away. A gain
    // of 0 passes and gives 1.
    if (itemGainCount < 0) return 0;
    // The sum is made in long long because two int values can overflow: 2147483600 + 100 is
    // 2147483700, which is then held to 2147483647.
    item->ItemCount = ClampToInt(static_cast<long long>(item->ItemCount) + itemGainCount);
    return 1;
}

// Gives 99 for no record, 0 for a negative request or an empty stock, 2 for too few and 1 when the
// use can go ahead. With a stock of 5, using 5 gives 1 and using 6 gives 2.
int UserDataManager::CheckUseGameItem(int itemName, int itemUseCount) const {
    const GameItem* item = FindItem(itemName);
    if (!item) return 99;
    if (itemUseCount < 0) return 0;
    const int count = item->ItemCount;
    // Tested before the shortage, so asking for 3 from an empty stock gives 0 rather than 2, and
    // even a request for 0 gives 0 there.
    if (count <= 0) return 0;
    if (count < itemUseCount) return 2;
    return 1;
}

int UserDataManager::SetUseGameItem(int itemName, int itemUseCount) {
    const int result = CheckUseGameItem(itemName, itemUseCount);
    if (result == 1) {
        // Result 1 proves that the record exists and holds enough, so the pointer needs no null
        // test and the subtraction cannot go below zero.
        GameItem* item = FindItem(itemName);
        item->ItemCount = item->ItemCount - itemUseCount;
    }
    return result;
}

// -1 stands for no record, apart from 0 for a record with nothing left.
int UserDataManager::GetGameItemCount(int itemName) const {
    const GameItem* item = FindItem(itemName);
    return item ? item->ItemCount.Get() : -1;
}

bool UserDataManager::IsBulletItem(int itemName) {
    return itemName >= FirstBulletItem && itemName <= LastBulletItem;
}

// Only a real ammunition item gets a stock from the play, so a play without a bullet weapon (item
// 1000) or a pause record without its keys (item 0) adds no record.
void UserDataManager::StoreBulletItem(int itemName, int itemCount) {
    if (IsBulletItem(itemName)) SetGameItem(itemName, itemCount);
}
