/*
 * Fills one purchase button from the balance row found by two keys, the item passed in and the
 * button's own option number. InitItemPurchaseButton must run before SetItemPurchaseButton,
 * because it copies the registered option number into the field that the lookup reads.
 * SetItemPurchaseButton can then be called again to show another item. A press only raises the
 * event; the listener reads the two index fields to know what was chosen.
 */
#include "ItemPurchaseButton.h"

#include <string>

#include "PanelSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"

namespace {

// "+30%" for a share of the health, "+10" for a number of items.
std::string Quantity(int count, int countType) {
    return "+" + PanelSupport::CountText(count) + (countType == 2 ? "%" : "");
}

}  // namespace

void ItemPurchaseButton::InitItemPurchaseButton() {
    ItemPurchaseIndexNumber = _itemPurchaseType;
    PanelSupport::SetShown(_itemPurchaseBonusBalloonContainer, false);
}

void ItemPurchaseButton::SetItemPurchaseButton(int itemIndexNumber) {
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    ItemIndexNumber = itemIndexNumber;
    const GameBalanceDataManager::GameItemPurchaseBalance row =
        balance->GetGameItemPurchaseBalance(itemIndexNumber, ItemPurchaseIndexNumber);
    PanelSupport::SetText(_itemPurchaseCountLabel, Quantity(row.ItemCount, row.ItemCountType));
    // A value type other than 1 or 2 leaves the picture as it was.
    if (row.ValueType == 1) PanelSupport::SetSprite(_itemPurchaseValueSprite, "Img_GameMoney1");
    if (row.ValueType == 2) PanelSupport::SetSprite(_itemPurchaseValueSprite, "Img_GameCoin1");
    const float price = row.ItemValue;
    // The cast drops any fraction, so a price of 9.9 is shown as 9.
    PanelSupport::SetText(_itemPurchaseValueLabel, PanelSupport::CountText(static_cast<long long>(price)));
    engine::UiLabel* priceLabel = _itemPurchaseValueLabel.Get();
    engine::UiSprite* currency = _itemPurchaseValueSprite.Get();
    // Puts the currency picture 20 units left of a price text centred on its label: a price at x
    // 50 that prints 60 wide gives 50 - 30 - 20 = 0. It has to follow SetText, since a longer
    // price pushes the picture further left.
    if (priceLabel != nullptr && currency != nullptr) {
        engine::Vector3 at = currency->GetTransform().LocalPosition();
        at.x = priceLabel->GetTransform().LocalPosition().x - 0.5f * priceLabel->PrintedSize().x - 20.0f;
        currency->GetTransform().SetLocalPosition(at);
    }
    // Hidden explicitly, since the button may still show the bonus of the item it displayed
    // before.
    if (row.BonusCount <= 0) {
        PanelSupport::SetShown(_itemPurchaseBonusBalloonContainer, false);
    } else {
        PanelSupport::SetShown(_itemPurchaseBonusBalloonContainer, true);
        PanelSupport::SetText(_itemPurchaseBonusBalloonLabel, Quantity(row.BonusCount, row.BonusCountType));
    }
}

void ItemPurchaseButton::OnClickItemPurchaseButton() {
    ItemPurchaseButtonEvent.Raise(this, CodePressed);
}

void ItemPurchaseButton::Register(engine::ComponentRegistry& registry) {
    registry.Register<ItemPurchaseButton>("ItemPurchaseButton")
        .Field("_itemPurchaseType", &ItemPurchaseButton::_itemPurchaseType, 1, 5)
        .Field("_itemPurchaseCountLabel", &ItemPurchaseButton::_itemPurchaseCountLabel)
        .Field("_itemPurchaseValueLabel", &ItemPurchaseButton::_itemPurchaseValueLabel)
        .Field("_itemPurchaseValueSprite", &ItemPurchaseButton::_itemPurchaseValueSprite)
        .Field("_itemPurchaseBonusBalloonContainer", &ItemPurchaseButton::_itemPurchaseBonusBalloonContainer)
        .Field("_itemPurchaseBonusBalloonLabel", &ItemPurchaseButton::_itemPurchaseBonusBalloonLabel)
        .Method("OnClickItemPurchaseButton", &ItemPurchaseButton::OnClickItemPurchaseButton);
}
