/*
 * Describes what a shop offer costs and what it gives, as held values with a JSON field list; no
 * member is worked out from another here.
 */
#pragma once

#include "core/Held.h"
#include "core/JsonForm.h"

// A shop offer, keyed by the item and the tier together.
struct GameItemPurchaseBalance {
    HeldInt ItemType;
    // Offers for the same ItemType are told apart by this field, so a lookup needs both.
    HeldInt ItemPurchaseType;
    HeldInt ValueType;  // 1 rubies, 2 coins, 3 real money
    HeldFloat ItemValue;
    HeldFloat ItemPreviousValue;
    // Stored on its own and not derived from the two prices: an ItemValue below ItemPreviousValue
    // does not turn it on.
    HeldBool IsDiscount;
    HeldInt ItemCountType;  // 1 a number of items, 2 a percentage
    HeldInt ItemCount;
    HeldInt BonusCountType;
    // With ItemCount 120 and BonusCount 20 the offer gives 120, not 140.
    HeldInt BonusCount;  // shown only; ItemCount already holds it

    static auto JsonFields() {
        return JsonForm::Fields(JsonForm::Field("ItemType", &GameItemPurchaseBalance::ItemType),
                                JsonForm::Field("ItemPurchaseType", &GameItemPurchaseBalance::ItemPurchaseType),
                                JsonForm::Field("ValueType", &GameItemPurchaseBalance::ValueType),
                                JsonForm::Field("ItemValue", &GameItemPurchaseBalance::ItemValue),
                                JsonForm::Field("ItemPreviousValue", &GameItemPurchaseBalance::ItemPreviousValue),
                                JsonForm::Field("IsDiscount", &GameItemPurchaseBalance::IsDiscount),
                                JsonForm::Field("ItemCountType", &GameItemPurchaseBalance::ItemCountType),
                                JsonForm::Field("ItemCount", &GameItemPurchaseBalance::ItemCount),
                                JsonForm::Field("BonusCountType", &GameItemPurchaseBalance::BonusCountType),
                                JsonForm::Field("BonusCount", &GameItemPurchaseBalance::BonusCount));
    }
};
