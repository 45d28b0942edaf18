/*
 * Maps kinds of pick-up to keys of the balance store and copies a record's value and score into
 * the caller's variables. Each ReadBalance turns its enum into a key through BalanceKeyOf, where 0
 * means no record, then asks the getter for that kind. Keys are distinct within a table but not
 * between tables: 1011 is both GoldCoin1 and Banana1, so a key must go to its own getter.
 */
#include "objects/PickUpKinds.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "stage/ShamanContactTargets.h"

namespace PickUpKinds {

// The keys cannot be computed from the enum: GoldCoin3 has the value 2 but the key 1013. None
// falls to the default and gives 0.
int BalanceKeyOf(CoinObjectType type) {
    switch (type) {
        case CoinObjectType::GoldCoin1:
            return 1011;
        case CoinObjectType::GoldCoin3:
            return 1013;
        default:
            return 0;
    }
}

// Enum order and key order differ: GoldEgg1 is 5 with key 1091, RedApple1 is 6 with key 1032. A
// new kind needs a case here, or it counts as having no record.
int BalanceKeyOf(FoodObjectType type) {
    switch (type) {
        case FoodObjectType::Banana1:
            return 1011;
        case FoodObjectType::Banana3:
            return 1013;
        case FoodObjectType::Strawberry1:
            return 1021;
        case FoodObjectType::GreenApple1:
            return 1031;
        case FoodObjectType::RedApple1:
            return 1032;
        case FoodObjectType::Melon1:
            return 1041;
        case FoodObjectType::Grapes1:
            return 1051;
        case FoodObjectType::Pineapple1:
            return 1061;
        case FoodObjectType::GoldEgg1:
            return 1091;
        default:
            return 0;
    }
}

int BalanceKeyOf(BulletWeaponObjectType type) {
    switch (type) {
        case BulletWeaponObjectType::BulletWeapon1:
            return 4001;
        case BulletWeaponObjectType::BulletWeapon2:
            return 4002;
        default:
            return 0;
    }
}

// GoldCoin3, for example, becomes 1013, and that coin record fills both outputs.
bool ReadBalance(CoinObjectType type, int& coinValue, HeldInt& objectScore) {
    int key = BalanceKeyOf(type);
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    // Leaving before the lookup keeps both outputs as the caller had them.
    if (key == 0) return false;
    GameBalanceDataManager::CoinBalance record = balance->GetCoinBalance(key);
    coinValue = record.CoinValue;
    objectScore = record.ObjectScore.Get();
    return true;
}

bool ReadBalance(FoodObjectType type, float& foodEnergy, HeldInt& objectScore) {
    int key = BalanceKeyOf(type);
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (key == 0) return false;
    GameBalanceDataManager::FoodBalance record = balance->GetFoodBalance(key);
    foodEnergy = record.FoodEnergy;
    objectScore = record.ObjectScore.Get();
    return true;
}

bool ReadBalance(BulletWeaponObjectType type, int& bulletWeaponValue, HeldInt& objectScore) {
    int key = BalanceKeyOf(type);
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    if (key == 0) return false;
    GameBalanceDataManager::ItemBulletWeaponBalance record = balance->GetItemBulletWeaponBalance(key);
    bulletWeaponValue = record.BulletWeaponValue;
    objectScore = record.ObjectScore.Get();
    return true;
}

// Needs no key, because the score is a single field of the store and not part of a record.
bool ReadKeyScore(HeldInt& objectScore) {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    objectScore = balance->StageKeyCollectionsObjectScore.Get();
    return true;
}

// The result points to a string literal, so the caller never frees it, but must expect null for an
// unknown code.
const char* KeySpriteOf(int keyIndexNumber) {
    switch (keyIndexNumber) {
        case ShamanContactTargets::Gate::YellowKey:
            return "KeyCollection_YellowKey1";
        case ShamanContactTargets::Gate::BlueKey:
            return "KeyCollection_BlueKey1";
        case ShamanContactTargets::Gate::RedKey:
            return "KeyCollection_RedKey1";
        case ShamanContactTargets::Gate::GreenKey:
            return "KeyCollection_GreenKey1";
        default:
            return nullptr;
    }
}

}  // namespace PickUpKinds
