#pragma once

// What the coin and ruby product buttons share: one purchase row shown with its bonus, picture,
// count, currency and price.

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Handle.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

class PaymentItemButton : public engine::Component {
public:
    static constexpr int CodePressed = 1001;

    HeldInt ItemIndexNumber;
    HeldInt PaymentItemIndexNumber;

    int PaymentItemType() const { return _paymentItemType; }

    // The fields scene data sets on either kind of product button.
    template <typename T>
    static engine::ComponentFields<T> AddFields(engine::ComponentFields<T> fields) {
        return fields.Field("_paymentItemType", &PaymentItemButton::_paymentItemType, 1, 5)
            .Field("_paymentItemBonusLabel", &PaymentItemButton::_paymentItemBonusLabel)
            .Field("_paymentItemIconSprite", &PaymentItemButton::_paymentItemIconSprite)
            .Field("_paymentItemLightDecoSprite", &PaymentItemButton::_paymentItemLightDecoSprite)
            .Field("_paymentItemCountLabel", &PaymentItemButton::_paymentItemCountLabel)
            .Field("_paymentItemValueLabel", &PaymentItemButton::_paymentItemValueLabel)
            .Field("_paymentItemValueTypeIconSprite", &PaymentItemButton::_paymentItemValueTypeIconSprite);
    }

protected:
    void InitButton() { PaymentItemIndexNumber = _paymentItemType; }
    // Shows the row of (item, purchase index) with the pictures of this kind of product.
    void ShowProduct(int item, const char* const iconNames[5], const char* lightName);

private:
    int _paymentItemType = 1;
    engine::Handle<engine::UiLabel> _paymentItemBonusLabel;
    engine::Handle<engine::UiSprite> _paymentItemIconSprite;
    engine::Handle<engine::UiSprite> _paymentItemLightDecoSprite;
    engine::Handle<engine::UiLabel> _paymentItemCountLabel;
    engine::Handle<engine::UiLabel> _paymentItemValueLabel;
    engine::Handle<engine::UiSprite> _paymentItemValueTypeIconSprite;
};
