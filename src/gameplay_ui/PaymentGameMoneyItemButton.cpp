/*
 * Chooses which set of ruby products applies, shows one row of it and reports presses. The choice
 * is made again at each SetPaymentGameMoneyItemButton, so a changed language takes effect at the
 * next showing.
 */
#include "PaymentGameMoneyItemButton.h"

#include <string_view>

#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"

namespace {

// Picked by row number less one, so the order here must follow the rows.
constexpr const char* const Icons[5] = {"Img_RubyItem1", "Img_RubyItem2", "Img_RubyItem3", "Img_RubyItem4",
                                        "Img_RubyItem5"};

// The ruby products of the market and language: 200001 for market "1", else won prices for Korean.
int RubyProductItem() {
    // The string_view makes this a comparison of the text, not of two pointers. The market is
    // tested first, so in market "1" the language plays no part.
    if (std::string_view(Constant::CURRENT_MARKET) == "1") return 200001;
    return Managers::UserData()->LanguageCode == "Ko" ? 100002 : 100001;
}

}  // namespace

void PaymentGameMoneyItemButton::SetPaymentGameMoneyItemButton() {
    ItemIndexNumber = RubyProductItem();
    if (ItemIndexNumber == 0) return;
    ShowProduct(ItemIndexNumber, Icons, "Img_Light_Red1");
}

void PaymentGameMoneyItemButton::OnClickPaymentGameMoneyItemButton() {
    // An item number of 0 means no product, and the press is dropped.
    if (ItemIndexNumber != 0) PaymentGameMoneyItemButtonEvent.Raise(this, CodePressed);
}

void PaymentGameMoneyItemButton::Register(engine::ComponentRegistry& registry) {
    PaymentItemButton::AddFields(registry.Register<PaymentGameMoneyItemButton>("PaymentGameMoneyItemButton"))
        .Method("OnClickPaymentGameMoneyItemButton", &PaymentGameMoneyItemButton::OnClickPaymentGameMoneyItemButton);
}
