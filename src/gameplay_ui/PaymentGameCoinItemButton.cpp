/*
 * Shows one coin product and reports a press on it. The item number is fixed at 2, and the row
 * within it comes from InitButton, which must therefore run before the product is shown.
 */
#include "PaymentGameCoinItemButton.h"

#include <string_view>

#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"

namespace {

// Ordered by row number: row 1 takes the first picture and row 5 the last.
constexpr const char* const Icons[5] = {"Img_CoinItem1", "Img_CoinItem2", "Img_CoinItem3", "Img_CoinItem4",
                                        "Img_CoinItem5"};

}  // namespace

void PaymentGameCoinItemButton::SetPaymentGameCoinItemButton() {
    ItemIndexNumber = 2;
    ShowProduct(2, Icons, "Img_Light_Yellow1");
}

void PaymentGameCoinItemButton::OnClickPaymentGameCoinItemButton() {
    PaymentGameCoinItemButtonEvent.Raise(this, CodePressed);
}

void PaymentGameCoinItemButton::Register(engine::ComponentRegistry& registry) {
    PaymentItemButton::AddFields(registry.Register<PaymentGameCoinItemButton>("PaymentGameCoinItemButton"))
        .Method("OnClickPaymentGameCoinItemButton", &PaymentGameCoinItemButton::OnClickPaymentGameCoinItemButton);
}
