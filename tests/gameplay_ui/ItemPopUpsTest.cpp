/*
 * Tests the two item pop-ups: the one that lists item slots before a stage and the one that sells
 * an item in several options. The fixtures subscribe to the event of the pop-up itself and to the
 * separate event that relays presses on its slots or options, keeping the two in different lists
 * so a test can tell which one fired. Data is put into userData or balance first, a fill call then
 * copies it to the labels, and frames are run where an animation has to finish. The last fixture
 * measures laid-out rectangles instead of texts.
 */
#include <string>
#include <tuple>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/ItemPurchaseButton.h"
#include "gameplay_ui/SelectItemInfoPopUpContainer.h"
#include "gameplay_ui/ShopItemButton.h"

namespace {

using panel_test::PanelTest;

// A missing object gives a text that names its path, so a comparison fails with a readable message
// instead of ending the run. An object that exists must carry a UiLabel.
std::string Text(engine::GameObject& root, const std::string& path) {
    engine::GameObject* found = root.FindChild(path);
    return found != nullptr ? found->GetComponent<engine::UiLabel>()->Text() : "<missing " + path + ">";
}

// Holds the item pop-up with two recorders: codes for the pop-up as a whole, and slotCodes for
// presses, paired with the slot that was pressed so tests can compare by pointer.
class ItemInfoPopUpTest : public PanelTest {
protected:
    ItemInfoPopUpTest() {
        popUp = Make<ItemInfoPopUpContainer>("ItemInfoPopUpContainer");
        root = &popUp->GetGameObject();
        Record(popUp->ItemInfoPopUpContainerEvent, codes);
        popUp->ItemInfoPopUpContainerShopItemButtonEvent.Subscribe(
            [this](ItemInfoPopUpContainer*, ShopItemButton* slot, int code) { slotCodes.emplace_back(slot, code); });
        popUp->InitItemInfoPopUpContainer();
    }
    // Slots count from 1, as in the object names Slot1 to Slot6. For 0 the index wraps to a huge
    // value, and at() throws instead of reading outside the list.
    ShopItemButton& Slot(int i) { return *popUp->ShopItemButtons().at(static_cast<std::size_t>(i - 1)); }
    std::string Badge(int i) { return Text(*root, "Slot" + std::to_string(i) + "/BadgeLabel"); }

    ItemInfoPopUpContainer* popUp = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<int> codes;
    std::vector<std::pair<ShopItemButton*, int>> slotCodes;
};

TEST_F(ItemInfoPopUpTest, SlotsTakeTheirItemsAndBadges) {
    EXPECT_FALSE(root->ActiveSelf());
    ASSERT_EQ(popUp->ShopItemButtons().size(), 6u);
    EXPECT_EQ(Slot(1).ItemIndexNumber, 8901);
    EXPECT_EQ(Slot(2).ItemIndexNumber, 5001) << "the current bullet weapon 4001's ammunition";
    EXPECT_EQ(Slot(3).ItemIndexNumber, 8001);
    EXPECT_EQ(Badge(1), "3") << "the heal slot counts the recharging potions";
    EXPECT_EQ(Badge(2), "10");
    EXPECT_EQ(Badge(4), "+") << "none held";
    EXPECT_EQ(Find(*root, "Slot1/Bg")->GetComponent<engine::UiSprite>()->SpriteName(), "Btn_Item_Red");
}

TEST_F(ItemInfoPopUpTest, ABuffIsSelectedOnlyWhenHeldAndCountsAsSpent) {
    popUp->PopUpNoAnimation();
    ShopItemButton& power = Slot(4);
    // With none held, the press is still reported, as 2001, but does not select the slot.
    ASSERT_TRUE(Tap(power.GetGameObject()));
    EXPECT_FALSE(power.IsSelectItem);
    userData->SetGameItem(8101, 2);
    // The stock is changed behind the pop-up, so the badge is refreshed by hand before it is read.
    power.SetItemCountBadge();
    EXPECT_EQ(Badge(4), "2");
    ASSERT_TRUE(Tap(power.GetGameObject()));
    EXPECT_TRUE(power.IsSelectItem);
    // The badge shows what would remain: 2 held less the 1 selected. Pressing again deselects it
    // and the badge returns to 2.
    EXPECT_EQ(Badge(4), "1");
    EXPECT_EQ(Find(*root, "Slot4/Bg")->GetComponent<engine::UiSprite>()->SpriteName(), "Btn_Item_Select");
    EXPECT_TRUE(Find(*root, "Slot4/Light")->ActiveSelf());
    EXPECT_TRUE(popUp->IsSelectShopItemButton(8101));
    ASSERT_TRUE(Tap(power.GetGameObject()));
    EXPECT_EQ(Badge(4), "2");
    ASSERT_TRUE(Tap(Slot(3).GetGameObject()));
    // In order: the refused press, the selection (1001), the deselection (1002), and the press on
    // slot 3, which gives 2001 like the refused one. Slots are compared by address, so the list
    // also proves which slot spoke.
    const std::vector<std::pair<ShopItemButton*, int>> expected{
        {&power, 2001}, {&power, 1001}, {&power, 1002}, {&Slot(3), 2001}};
    EXPECT_EQ(slotCodes, expected);
}

TEST_F(ItemInfoPopUpTest, FillingRaisesLowHealthAndOpeningAnimatesTheGauge) {
    userData->CharacterHealthGauge = 1.0f;
    userData->SelectStageLevel = 4;
    popUp->SetItemInfoPopUpContainer();
    // Filling the pop-up changes user data as well as labels: health of 1 is lifted to the minimum
    // the balance sets.
    EXPECT_EQ(userData->CharacterHealthGauge, static_cast<float>(balance->GamePlayHealthGaugeBarMinAmount));
    EXPECT_EQ(Text(*root, "Stage"), "Stage 4");
    EXPECT_EQ(Text(*root, "Explain2"), "Please equipped with a buff items.");
    // Searching backward from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the label open.
    EXPECT_EQ(Text(*root, "AmmoMax").rfind("[753416]/[-]", 0), 0u);
    userData->CharacterHealthGauge = popUp->HealthGaugeMaxAmount * 0.5f;
    popUp->PopUpAnimation();
    // Enough for the opening to reach state 1; the gauge needs the 32 frames after it to arrive at
    // one half.
    RunFrames(13);
    EXPECT_EQ(popUp->PopUpState(), 1);
    RunFrames(32);
    EXPECT_FLOAT_EQ(Find(*root, "Gauge")->GetComponent<engine::UiSprite>()->FillAmount(), 0.5f);
    ASSERT_TRUE(Tap(*Find(*root, "Close")));
    EXPECT_EQ(codes, std::vector<int>{ItemInfoPopUpContainer::CodeClose});
    RunFrames(14);
    // The press reports 301 at once, while 201 comes after the closing animation, when the pop-up
    // is also switched off.
    EXPECT_EQ(codes, (std::vector<int>{301, 201}));
    EXPECT_FALSE(root->ActiveSelf());
}

TEST_F(ItemInfoPopUpTest, ThePotionCountdownReadsMinutesAndSeconds) {
    popUp->PopUpNoAnimation();
    // Two potions leave room for a recharge. At the maximum, tested at the end, the countdown is
    // hidden.
    userData->SetGameItem(8801, 2);
    userData->ServerTimeToLocalTimeGap = -1400000000;
    popUp->LoadHealingPotionItemInfo();
    EXPECT_EQ(Text(*root, "Recharge/RechargeLabel"), "Load");
    userData->ServerTimeToLocalTimeGap = 0;
    for (const auto& [seconds, text] :
         {std::pair{59, "0:59"}, std::pair{600, "10:00"}, std::pair{125, "2:05"}, std::pair{-30, "0:00"}}) {
        // Taken from the synchronised clock right before loading, so the difference is the number
        // of seconds in the table: 125 is 2 times 60 plus 5, shown as 2:05. A time already past,
        // such as -30, stops at 0:00.
        userData->HealingPotionItemRechargeNextTime = userData->GetSyncServerTime() + seconds;
        popUp->LoadHealingPotionItemInfo();
        EXPECT_EQ(Text(*root, "Recharge/RechargeLabel"), text) << seconds;
    }
    EXPECT_TRUE(Find(*root, "Recharge")->ActiveSelf());
    userData->SetGameItem(8801, balance->HealingPotionItemMaxCount);
    popUp->LoadHealingPotionItemInfo();
    EXPECT_FALSE(Find(*root, "Recharge")->ActiveSelf());
}

// Holds the purchase pop-up. Presses on options are kept as pairs of the option's row number and
// the code, apart from the codes of the pop-up itself.
class PurchasePopUpTest : public PanelTest {
protected:
    PurchasePopUpTest() {
        popUp = Make<SelectItemInfoPopUpContainer>("SelectItemInfoPopUpContainer");
        root = &popUp->GetGameObject();
        Record(popUp->SelectItemInfoPopUpContainerEvent, codes);
        popUp->SelectItemInfoPopUpContainerItemPurchaseButtonEvent.Subscribe(
            [this](SelectItemInfoPopUpContainer*, ItemPurchaseButton* option, int code) {
                pressed.emplace_back(option->ItemPurchaseIndexNumber, code);
            });
        popUp->InitSelectItemInfoPopUpContainer();
    }
    SelectItemInfoPopUpContainer* popUp = nullptr;
    engine::GameObject* root = nullptr;
    std::vector<int> codes;
    std::vector<std::pair<int, int>> pressed;
};

TEST_F(PurchasePopUpTest, TheReviveVariantShowsTheRowsOfItsItemAndRelaysPresses) {
    // Replaces row 2 with known numbers so the texts can be checked exactly: 1200 prints as 1,200,
    // the count of 3 as +3, and the bonus of 10 as +10%.
    balance->SetGameItemPurchaseBalance(80001, 2, 2, 1200.0f, 0.0f, false, 1, 3, 2, 10);
    userData->SetGameItem(2, 2500);
    popUp->SetReviveItemInfoPopUpContainer(80001);
    // This variant is opened by item type and not from a slot, so no slot is remembered.
    EXPECT_EQ(popUp->SelectShopItemButton(), nullptr);
    EXPECT_EQ(Find(*root, "Icon")->GetComponent<engine::UiSprite>()->SpriteName(), "Img_ItemIcon_Revive");
    EXPECT_EQ(Text(*root, "Option2/Price"), "1,200");
    EXPECT_EQ(Text(*root, "Option2/Count"), "+3");
    EXPECT_TRUE(Find(*root, "Option2/Bonus")->ActiveSelf());
    EXPECT_EQ(Text(*root, "Option2/Bonus/BonusLabel"), "+10%");
    engine::GameObject* price = Find(*root, "Option2/Price");
    // The currency icon keeps a gap of 20 points to the printed price. For a price centred at 0
    // and 60 wide it would stand at -50, so a longer price pushes it further left.
    const float expectedX = price->GetTransform().LocalPosition().x -
                            0.5f * price->GetComponent<engine::UiLabel>()->PrintedSize().x - 20.0f;
    EXPECT_FLOAT_EQ(Find(*root, "Option2/Currency")->GetTransform().LocalPosition().x, expectedX);
    EXPECT_EQ(Text(*root, "Coins"), "2,500");
    EXPECT_EQ(Text(*root, "Rubies"), "0");

    popUp->PopUpAnimation();
    RunFrames(15);
    ASSERT_TRUE(Tap(*Find(*root, "Option2")));
    EXPECT_EQ(pressed, (std::vector<std::pair<int, int>>{{2, 1001}}));
    // Pressing an option is relayed through the option event alone and does not close the pop-up
    // or raise a code of its own.
    EXPECT_TRUE(codes.empty());
}

TEST_F(PurchasePopUpTest, EachPopDownTypeReportsItsOwnCodeAndTypeFourNone) {
    // The type given to the pop-down returns as its code plus 200, so a listener can tell why the
    // pop-up closed. The code is read after the closing frames have run.
    for (const auto& [type, expected] : {std::pair{1, 201}, std::pair{2, 202}, std::pair{3, 203}}) {
        codes.clear();
        popUp->SetReviveItemInfoPopUpContainer(80001);
        popUp->PopUpAnimation();
        RunFrames(15);
        popUp->PopDownAnimation(type);
        RunFrames(15);
        EXPECT_EQ(codes, std::vector<int>{expected}) << type;
        EXPECT_FALSE(root->ActiveSelf());
    }
    codes.clear();
    popUp->PopUpAnimation();
    RunFrames(15);
    // Type 4 closes in silence, for which the list was cleared first so that no earlier code can
    // be taken for its own.
    popUp->PopDownAnimation(4);
    RunFrames(15);
    EXPECT_TRUE(codes.empty());
}

// The pop-up drawn with the game's font, so that its labels measure what they print.
class PurchasePopUpLayoutTest : public PanelTest {
protected:
    PurchasePopUpLayoutTest() : PanelTest(true) {
        popUp = Make<SelectItemInfoPopUpContainer>("SelectItemInfoPopUpContainer");
        root = &popUp->GetGameObject();
        popUp->InitSelectItemInfoPopUpContainer();
        popUp->PopUpNoAnimation();
    }
    // Asks for the common widget base, so the same helper measures sprites and labels alike.
    engine::UiRect Rect(const std::string& path) {
        return Find(*root, path)->GetComponent<engine::UiWidget>()->WorldRect();
    }
    SelectItemInfoPopUpContainer* popUp = nullptr;
    engine::GameObject* root = nullptr;
};

// Each explanation is wrapped to the card; one too tall for its room under the title makes the card
// taller, with the options and balances moved down so that nothing overlaps, and a short one after
// it brings the card back.
TEST_F(PurchasePopUpLayoutTest, TheExplanationIsWrappedOnTheCardAndTheCardGrowsToHoldIt) {
    // Long on purpose in both languages: English and Korean break their lines differently, so each
    // has to overflow the room by itself.
    const std::string longEn =
        "[Buff]Character will start the game with more health stamina, and keep it through every cave "
        "and over every pit of the stage until its very last flag.";
    const std::string longKo =
        "더 많은 체력으로 게임을 시작하고 스테이지의 모든 동굴과 함정과 문을 지나 마지막 깃발에 "
        "닿을 때까지 그 체력을 끝까지 지킵니다. 모든 적을 물리치고 끝까지 힘내세요!";
    GameBalanceDataManager::GameItemMessageData row;
    row.ItemType = 90001;
    row.GameItemNameEn = "Long";
    row.GameItemMessageEn = longEn;
    row.GameItemNameKo = "긴";
    row.GameItemMessageKo = longKo;
    balance->SetGameItemMessageData(row);
    // Measured before an explanation is filled in; these are the original size and position that
    // the last lines expect to come back.
    const engine::UiRect card = Rect("Card");
    const engine::Vector3 option = Find(*root, "Option1")->GetTransform().LocalPosition();

    // Item 8103 must fit the card as it stands, and the test's own item 90001 must make it grow.
    // Going from short to long covers growth, and the item shown after the loop covers the return.
    for (const auto& [language, item, grows] : {std::tuple{"En", 8103, false}, std::tuple{"Ko", 8103, false},
                                                std::tuple{"En", 90001, true}, std::tuple{"Ko", 90001, true}}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(item));
        userData->LanguageCode = language;
        popUp->SetReviveItemInfoPopUpContainer(item);
        const engine::UiRect shown = Rect("Card");
        // One percent of slack keeps rounding from counting as growth: a card 400 high would have
        // to exceed 404.
        EXPECT_EQ(shown.Height() > card.Height() * 1.01f, grows);
        EXPECT_FLOAT_EQ(shown.Width(), card.Width());
        const engine::UiRect explanation = Rect("Explanation");
        EXPECT_GT(explanation.Height(), 0.0f);
        EXPECT_LE(explanation.max.y, Rect("Title").min.y);
        // Everything but the close button, which sits on the card's corner, lies on the card; the
        // options and their bonus balloons lie under the explanation.
        root->VisitTree([&](engine::GameObject& object) {
            auto* widget = object.GetComponent<engine::UiWidget>();
            // Skips the root, objects without a widget, and hidden ones, whose rectangles say
            // nothing about what the player sees.
            if (widget == nullptr || &object == root || !object.ActiveInHierarchy() || object.Name() == "Close") return;
            const engine::UiRect at = widget->WorldRect();
            EXPECT_TRUE(shown.Contains(at.min) && shown.Contains(at.max)) << object.Name();
            const std::string& name = object.Name();
            // Matches the option objects by the start of their name. The bonus balloon is checked
            // too, since it may reach higher than the option that carries it.
            if (name.rfind("Option", 0) == 0 || name == "BonusBg") {
                EXPECT_LT(at.max.y, explanation.min.y) << name << " under the explanation";
            }
        });
    }
    userData->LanguageCode = "En";
    // Comes straight after the longest case, so a card or option still holding its grown layout
    // would fail here.
    popUp->SetReviveItemInfoPopUpContainer(8001);
    EXPECT_FLOAT_EQ(Rect("Card").Height(), card.Height());
    EXPECT_EQ(Find(*root, "Option1")->GetTransform().LocalPosition(), option);
}

}  // namespace
