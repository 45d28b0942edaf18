#pragma once

// The kinds of pick-up that placed pick-ups and drops share, their balance keys and look-ups.

#include "core/Held.h"
#include "engine/kernel/FieldValue.h"

enum class CoinObjectType { None = 0, GoldCoin1 = 1, GoldCoin3 = 2 };
enum class FoodObjectType {
    None = 0,
    Banana1 = 1,
    Banana3 = 2,
    Strawberry1 = 3,
    GreenApple1 = 4,
    GoldEgg1 = 5,
    RedApple1 = 6,
    Melon1 = 7,
    Grapes1 = 8,
    Pineapple1 = 9,
};
enum class BulletWeaponObjectType { None = 0, BulletWeapon1 = 1, BulletWeapon2 = 2 };

template <>
struct engine::EnumMembers<CoinObjectType>
    : engine::ContiguousEnumMembers<CoinObjectType, CoinObjectType::None, CoinObjectType::GoldCoin3> {};
template <>
struct engine::EnumMembers<FoodObjectType>
    : engine::ContiguousEnumMembers<FoodObjectType, FoodObjectType::None, FoodObjectType::Pineapple1> {};
template <>
struct engine::EnumMembers<BulletWeaponObjectType>
    : engine::ContiguousEnumMembers<BulletWeaponObjectType, BulletWeaponObjectType::None,
                                    BulletWeaponObjectType::BulletWeapon2> {};

namespace PickUpKinds {

// The balance record's key of a kind; 0 for a kind without one.
int BalanceKeyOf(CoinObjectType type);
int BalanceKeyOf(FoodObjectType type);
int BalanceKeyOf(BulletWeaponObjectType type);

// Copy a kind's value and score from the balance store. Nothing changes, and false is returned,
// when the kind has no key or there is no balance service.
bool ReadBalance(CoinObjectType type, int& coinValue, HeldInt& objectScore);
bool ReadBalance(FoodObjectType type, float& foodEnergy, HeldInt& objectScore);
bool ReadBalance(BulletWeaponObjectType type, int& bulletWeaponValue, HeldInt& objectScore);
// The one score of every key; false without a balance service.
bool ReadKeyScore(HeldInt& objectScore);

// The key sprite of a colour code (1001 yellow, 1002 blue, 1003 red, 1004 green); null otherwise.
const char* KeySpriteOf(int keyIndexNumber);

}  // namespace PickUpKinds
