/*
 * Turns one purchase row into what a product button shows. The derived button passes the item
 * number and its pictures, and the row number comes from InitButton, which has to run first. The
 * value type then decides both the currency icon and how the price is written.
 */
#include "PaymentItemButton.h"

#include <cstdio>
#include <string>

#include "PanelSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"

namespace {

// The ruby item priced in won, which is shown without decimals.
constexpr int WonRubies = 100002;

// The shortest decimal form of a price: 0.99, 4.99, 29.99.
std::string ShortestPrice(float price) {
    char text[32];
    // Adds digits until the text reads back as the same float. For 4.99, one and two digits both
    // give "5", and three give "4.99". Nine significant digits are enough to restore a float
    // exactly.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(price));
        if (std::stof(text) == price) break;
    }
    return text;
}

}  // namespace

void PaymentItemButton::ShowProduct(int item, const char* const iconNames[5], const char* lightName) {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const int index = PaymentItemIndexNumber;
    const GameBalanceDataManager::GameItemPurchaseBalance row = balance->GetGameItemPurchaseBalance(item, index);
    // Without a bonus the label is hidden; otherwise a count of 10 reads "+10%" for type 2 and
    // "+10" for other types.
    if (row.BonusCount <= 0) {
        PanelSupport::SetShown(_paymentItemBonusLabel, false);
    } else {
        PanelSupport::SetShown(_paymentItemBonusLabel, true);
        PanelSupport::SetText(_paymentItemBonusLabel,
                              "+" + PanelSupport::CountText(row.BonusCount) + (row.BonusCountType == 2 ? "%" : ""));
    }
    // Guards the array: a row outside 1 to 5 keeps the sprite it has.
    if (index >= 1 && index <= 5) PanelSupport::SetSprite(_paymentItemIconSprite, iconNames[index - 1]);
    PanelSupport::SetSprite(_paymentItemLightDecoSprite, lightName);
    PanelSupport::SetText(_paymentItemCountLabel, PanelSupport::CountText(row.ItemCount));
    const int valueType = row.ValueType;
    if (valueType == 1) PanelSupport::SetSprite(_paymentItemValueTypeIconSprite, "Img_GameMoney1");
    if (valueType == 2) PanelSupport::SetSprite(_paymentItemValueTypeIconSprite, "Img_GameCoin1");
    if (valueType == 3) {
        PanelSupport::SetSprite(_paymentItemValueTypeIconSprite,
                                item == WonRubies ? "Img_WonIcon1" : "Img_DollarIcon1");
    }
    const float price = row.ItemValue;
    const bool decimalPrice = valueType == 3 && item != WonRubies;
    PanelSupport::SetText(_paymentItemValueLabel,
                          decimalPrice ? ShortestPrice(price) : PanelSupport::CountText(static_cast<long long>(price)));
}
