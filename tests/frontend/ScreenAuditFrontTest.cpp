/*
 * Walks through the front end in one screen shape per test and collects what the audit finds,
 * failing only at the end so that one run reports every screen it reached. SetUp() makes the run;
 * the test then sets each language in turn and calls its group's routine, which loads scenes,
 * opens panels through their own handlers or events, and hands each to Audit(). The run, the audit
 * and the findings are shared by both languages, so every routine has to load its scene anew. A
 * separate test checks the audit's own rules on an interface built by hand.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "FrontScreenRun.h"
#include "core/Constant.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "frontend/CreditsUIContainer.h"
#include "frontend/ExchangeInfoContainer.h"
#include "frontend/ExchangeLoginContainer.h"
#include "frontend/ExchangeMainContainer.h"
#include "frontend/ExchangeUIPanel.h"
#include "frontend/LogoSceneUIManager.h"
#include "frontend/MapSelectMainUIMapContainer.h"
#include "frontend/MapSelectMainUIPanel.h"
#include "frontend/SettingUIContainer.h"
#include "frontend/SettingUIPanel.h"
#include "frontend/StageInfoInMapContainer.h"
#include "frontend/StageInfoPopUpContainer.h"
#include "frontend/StageInfoUIPanel.h"
#include "frontend/TitleSceneUIManager.h"
#include "gameplay_ui/AlertUIPanel.h"
#include "gameplay_ui/ExitUIPanel.h"
#include "gameplay_ui/IndicatorIconUIPanel.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/SelectItemInfoPopUpPanel.h"
#include "gameplay_ui/ShopItemButton.h"
#include "gameplay_ui/ToastUIPanel.h"
#include "support/ScreenAudit.h"

// Every scene of the front end and every panel, pop-up and dialog they open, drawn headless in each
// screen shape and both languages in the state a player sees it, and checked by what the renderer
// reports: text on the screen and on its card and readable against what lies behind it, buttons big
// enough and on the screen. The pictures are kept on contact sheets under build/screen-audit/.
namespace {

using front_screens::FrontScreenRun;
using screen_audit::Finding;

// One screen size in pixels; the name becomes part of the screen names, the picture files and the
// test names.
struct Shape {
    int width;
    int height;
    const char* name;
};
// The tests refer to these by index, so a new shape also needs its index in the list of values at
// the end of the file. The names go into test names, where GoogleTest accepts only letters, digits
// and underscores.
const Shape Shapes[] = {{1280, 720, "1280x720"}, {1024, 768, "1024x768"}, {1080, 720, "1080x720"}};
const char* const Languages[] = {"En", "Ko"};

// The screens are audited in three groups, each a test of its own so that they run side by side.
enum class Group { LogoAndTitle, MapAndShop, MapPanels };
// Used in both the test's name and its contact sheet's file name, so each group needs a text of
// its own; with equal ones, two tests would write the same sheet.
const char* GroupName(Group group) {
    switch (group) {
        case Group::LogoAndTitle:
            return "title";
        case Group::MapAndShop:
            return "map";
        case Group::MapPanels:
            return "panels";
    }
    return "";
}

// The parameter is an index into Shapes and the group to audit. Every combination gets its own
// fixture, and so its own run and findings.
class ScreenAuditFrontTest : public ::testing::TestWithParam<std::tuple<int, Group>> {
protected:
    const Shape& TheShape() const { return Shapes[std::get<0>(GetParam())]; }

    void SetUp() override {
        run = std::make_unique<FrontScreenRun>(TheShape().width, TheShape().height);
        ASSERT_NE(run->renderer, nullptr);
        run->renderer->SetDrawing(false);  // the audit draws the frames it looks at
    }

    // Loads the scene in the current language and lets it settle.
    void Load(const std::string& scene, int frames) {
        const std::optional<std::string> failed = run->Load(scene);
        ASSERT_FALSE(failed) << *failed;
        run->RunFrames(frames);
    }

    template <typename T>
    T* Find(bool includeInactive = true) {
        // Inactive objects are included by default because most panels stay hidden until they are
        // opened. A miss is recorded but null is still returned, so callers must check before they
        // use it.
        T* found = engine::SceneManager::FindObjectOfType<T>(includeInactive);
        EXPECT_NE(found, nullptr);
        return found;
    }

    // Settles the screen, audits what lies below `root` and keeps its picture.
    void Audit(engine::Component* root, const std::string& screen, int frames = 40) {
        // Leaves this method alone when the panel is missing; the routine that called it goes on
        // to its next step.
        ASSERT_NE(root, nullptr) << screen;
        run->RunFrames(frames);
        engine::Camera* camera = run->InterfaceCamera();
        ASSERT_NE(camera, nullptr) << screen;
        // Made at the first screen, when a loaded scene can supply a camera. It is then kept
        // through later loads so that all pictures end up on one contact sheet.
        if (audit == nullptr) audit = std::make_unique<screen_audit::ScreenAudit>(*run->renderer, *camera);
        // A scene load brings a new interface camera, so the kept audit is pointed at the current
        // one before every check.
        audit->UseCamera(*camera);
        // Gives names such as "LogoScene 1280x720 En", which tell a finding's shape and language
        // in the report.
        const std::string name = screen + " " + TheShape().name + " " + run->userData->LanguageCode;
        // Adds to the shared list and does not fail here, so the remaining screens are still
        // audited.
        audit->Check(root->GetGameObject(), name, findings);
        audit->Keep(name);
        // With TV_AUDIT_SHOTS set, each screen is also kept there at full size.
        if (const char* folder = std::getenv("TV_AUDIT_SHOTS")) {
            // Spaces become hyphens: "TitleScene loading 1280x720 En" is written as
            // "TitleScene-loading-1280x720-En.png".
            std::string file = name + ".png";
            std::replace(file.begin(), file.end(), ' ', '-');
            std::string error;
            EXPECT_TRUE(run->renderer->SaveScreenshot(std::filesystem::path(folder) / file, error)) << error;
        }
    }

    void AuditLogoAndTitle();
    void AuditMapAndShop();
    void AuditMapPanels();
    void OpenMap();

    std::unique_ptr<FrontScreenRun> run;
    std::unique_ptr<screen_audit::ScreenAudit> audit;
    std::vector<Finding> findings;
};

// The order follows a start of the game: logo, title while loading, title waiting for a touch,
// then the two dialogs over it. The quit dialog is put away before the alert appears, so that the
// two are not drawn together.
void ScreenAuditFrontTest::AuditLogoAndTitle() {
    Load("LogoScene", 30);
    Audit(Find<LogoSceneUIManager>(), "LogoScene", 0);

    // Only one frame is run here, since the frames that carry the title through its drop are run
    // inside the audit call below.
    Load("TitleScene", 1);
    auto* title = Find<TitleSceneUIManager>();
    ASSERT_NE(title, nullptr);
    // The drop takes two seconds; loading then fills the bar under the busy indicator.
    Audit(title, "TitleScene loading", 150);
    // Loading takes no fixed number of frames, so the prompt is polled frame by frame. The limit
    // of 900 keeps the test from hanging if the prompt does not appear.
    for (int frame = 0; frame < 900 && !title->GetGameObject().FindChild("TouchScreenText")->ActiveSelf(); ++frame) {
        run->RunFrames(1);
    }
    Audit(title, "TitleScene touch to start", 120);

    auto* exit = Find<ExitUIPanel>();
    ASSERT_NE(exit, nullptr);
    exit->AppearExitUIPanel();
    Audit(exit, "TitleScene quit dialog");
    exit->DisappearExitUIPanel();

    auto* alert = Find<AlertUIPanel>();
    ASSERT_NE(alert, nullptr);
    alert->AppearAlertUIPanel(static_cast<int>(AlertUIPanel::AlertType::Data_Error));
    Audit(alert, "TitleScene data-error alert");
}

// The map with stages 1 to 9 cleared and stage 10 the next to play: pages with cleared, current and
// locked stages.
void ScreenAuditFrontTest::OpenMap() {
    for (int stage = 1; stage <= 9; ++stage) {
        // The records differ by stage, so that each cleared stage has its own numbers: stage 9
        // gets 9000, 69 and 39.
        run->userData->CreateStagePlayInfo(stage);
        run->userData->SetCompleteStage(stage);
        run->userData->SetRecordInfoData(stage, 1000 * stage, 60.0f + stage, 30.0f + stage);
    }
    // Stage 10 gets its play information but is not marked complete, which makes it the stage to
    // play next.
    run->userData->CreateStagePlayInfo(10);
    run->userData->SetStageCollectionsInfoList(9, 0);
    run->userData->LastStageLevel = 10;
    // Hand-over 0 lets the map open without a pop-up. Like all the user data here, it has to be in
    // place before the scene loads.
    run->userData->MapSelectSceneData = 0;
    run->userData->SetGameItem(8101, 2);
    Load("MapSelectScene", 5);
}

void ScreenAuditFrontTest::AuditMapAndShop() {
    OpenMap();
    if (HasFatalFailure()) return;
    auto* map = Find<MapSelectMainUIPanel>();
    ASSERT_NE(map, nullptr);
    // The page of the next stage to play, the one after it and the one before.
    auto shown = [&] { return static_cast<int>(map->CurrentMapContainer()->MapIndexNumber.Get()); };
    const int opening = shown();
    Audit(map, "MapSelectScene page " + std::to_string(shown()));
    map->OnClickMapChangeRightArrowButton();
    Audit(map, "MapSelectScene page " + std::to_string(shown()));
    // Two turns to the left undo the turn to the right and go one page further. With page 2 as the
    // opening page the sequence is 3, 2, 1.
    for (int turn = 0; turn < 2; ++turn) {
        map->OnClickMapChangeLeftArrowButton();
        run->RunFrames(30);
    }
    // If the turns end on the opening page there is no page before it to show, and a second
    // picture of the same page is not taken.
    if (shown() != opening) Audit(map, "MapSelectScene page " + std::to_string(shown()));
    // Goes back to the opening page, because the stages touched below are looked up on whichever
    // page is current. It stops as soon as that page is reached.
    for (int turn = 0; turn < 3 && shown() != opening; ++turn) {
        map->OnClickMapChangeRightArrowButton();
        run->RunFrames(30);
    }

    auto* stageInfo = Find<StageInfoUIPanel>();
    ASSERT_NE(stageInfo, nullptr);
    // Nothing is clicked if the page does not hold the stage, so stages 1 and 10 both have to be
    // on the opening page.
    for (StageInfoInMapContainer* node : map->CurrentMapContainer()->Stages()) {
        if (node->StageIndexNumber.Get() == 1) node->OnClickStage();
    }
    Audit(stageInfo, "StageInfoUIPanel cleared stage");
    stageInfo->StageInfo()->OnClickStageInfoPopUpContainerCloseButton();
    run->RunFrames(30);
    for (StageInfoInMapContainer* node : map->CurrentMapContainer()->Stages()) {
        if (node->StageIndexNumber.Get() == 10) node->OnClickStage();
    }
    Audit(stageInfo, "StageInfoUIPanel next stage");
    // Moves on from the stage information to the item pop-up, whose slots are used for the rest of
    // this routine.
    stageInfo->StageInfo()->OnClickStageInfoPopUpContainerGameReadyButton();
    Audit(stageInfo, "StageInfoUIPanel items");

    auto* purchase = Find<SelectItemInfoPopUpPanel>();
    ASSERT_NE(purchase, nullptr);
    auto slot = [&](int item) -> ShopItemButton* {
        for (ShopItemButton* button : stageInfo->ItemInfo()->ShopItemButtons())
            if (button->ItemIndexNumber == item) return button;
        return nullptr;
    };
    // None of these is held at this point, so each slot opens the purchase pop-up. Item 8101 is
    // left out because OpenMap() grants two of it.
    for (int item : {8001, 5001, 8103}) {
        ShopItemButton* button = slot(item);
        ASSERT_NE(button, nullptr) << item;
        button->OnClickShopItemButton();
        Audit(purchase, "SelectItemInfoPopUpPanel purchase " + std::to_string(item));
        engine::GameObject* close = FrontScreenRun::Below(purchase->GetGameObject(), "Close");
        ASSERT_NE(close, nullptr);
        // Closes with a tap on the button itself instead of calling its handler, so the button
        // also has to be reachable where it is drawn.
        ASSERT_TRUE(run->Tap(*close));
        run->RunFrames(30);
    }
    // A buff held is selected and explained in the balloon; Stamina Up has the longest explanation.
    run->userData->SetGameItem(8103, 1);
    // Both are held now, 8101 from OpenMap() and 8103 from the line above. The balloon is audited
    // through the same panel as the purchase pop-up.
    for (int item : {8101, 8103}) {
        ShopItemButton* buff = slot(item);
        ASSERT_NE(buff, nullptr) << item;
        buff->OnClickShopItemButton();
        Audit(purchase, "SelectItemInfoPopUpPanel buff balloon " + std::to_string(item));
        buff->OnClickShopItemButton();
        run->RunFrames(5);
    }
    run->userData->SetGameItem(8103, 0);  // the next language's pass buys it again
}

void ScreenAuditFrontTest::AuditMapPanels() {
    OpenMap();
    if (HasFatalFailure()) return;
    auto* map = Find<MapSelectMainUIPanel>();
    ASSERT_NE(map, nullptr);

    auto* settings = Find<SettingUIPanel>();
    ASSERT_NE(settings, nullptr);
    run->userData->IsThanksReward = false;
    // Raising the map's own event with a button's code sends it through the scene's routing, so
    // the panel is opened the way a press would open it.
    map->MapSelectMainUIPanelEvent.Raise(map, nullptr, nullptr, MapSelectMainUIPanel::CodeSetting);
    Audit(settings, "SettingUIPanel settings");
    settings->Settings()->OnClickSettingUIContainerCreditsButton();
    Audit(settings, "SettingUIPanel credits");
    settings->Credits()->OnClickCreditsUIContainerCloseButton();
    // Each closing is given time to finish, so the panel audited next is not drawn together with
    // one still on its way out.
    run->RunFrames(30);
    settings->Settings()->OnClickSettingUIContainerCloseButton();
    run->RunFrames(30);

    auto* exchange = Find<ExchangeUIPanel>();
    ASSERT_NE(exchange, nullptr);
    map->MapSelectMainUIPanelEvent.Raise(map, nullptr, nullptr, MapSelectMainUIPanel::CodeGameCoin);
    Audit(exchange, "ExchangeUIPanel information");
    // The exchange is a sequence of pages: information, then login, then the exchange itself,
    // which needs an accepted login.
    exchange->InfoContainer()->OnClickExchangeInfoContainerNextButton();
    Audit(exchange, "ExchangeUIPanel login");
    auto* toasts = Find<ToastUIPanel>();
    ASSERT_NE(toasts, nullptr);
    // The longest toasts of the exchange, over its login page.
    for (int code : {5501, 6302}) {
        // The event is raised with the code directly, without a real failure behind it. The audit
        // that follows runs just 20 frames, so that it looks while the toast is still up.
        exchange->ExchangeUIPanelEvent.Raise(exchange, code);
        Audit(toasts, "ToastUIPanel exchange " + std::to_string(code), 20);
    }
    run->RunFrames(90);  // the toast's second is over
    // A login the platform accepts opens the exchange page.
    ExchangeLoginContainer* login = exchange->LoginContainer();
    for (const auto& [input, text] : {std::pair{"IdInput", "mira"}, std::pair{"PwInput", "s3cret"}}) {
        engine::GameObject* field = FrontScreenRun::Below(login->GetGameObject(), input);
        ASSERT_NE(field, nullptr) << input;
        // The field is tapped before the text is entered, as a player would do it, which also
        // proves that the tap can reach it.
        ASSERT_TRUE(run->Tap(*field)) << input;
        field->GetComponent<engine::UiInput>()->OnTextInput(text);
    }
    run->RunFrames(2);
    Audit(exchange, "ExchangeUIPanel login filled in", 2);
    // The number of requests so far is also the index of the one the button is about to send. The
    // run is shared by both languages, so this index need not be 0.
    const std::size_t post = run->http.Posts().size();
    login->OnClickExchangeLoginContainerLoginButton();
    run->RunFrames(2);
    // Exactly one new request must have gone out, or the reply below would be addressed to the
    // wrong one or to none.
    ASSERT_EQ(run->http.Posts().size(), post + 1);
    // The same amount as the reply's IngameCoin, so that the coins held and the coins reported by
    // the server agree. Seven digits also put a wide number on the page.
    run->userData->SetGameItem(2, 1234567);
    run->http.Reply(post, 200,
                    "{\"ConnectStatus\":200,\"UserID\":\"mira\",\"StoredCoin\":1000000,\"IngameCoin\":1234567,"
                    "\"GameCorrectDoneSyncTime\":0,\"SessionToken\":\"tok-123\"}");
    run->RunFrames(20);
    engine::GameObject* amount = FrontScreenRun::Below(exchange->MainContainer()->GetGameObject(), "AmountInput");
    ASSERT_NE(amount, nullptr);
    ASSERT_TRUE(run->Tap(*amount));
    // An amount well below both the 1000000 stored coins and the 1234567 held ones.
    amount->GetComponent<engine::UiInput>()->OnTextInput("2500");
    Audit(exchange, "ExchangeUIPanel exchange");
    exchange->MainContainer()->OnClickExchangeMainContainerCloseButton();
    run->RunFrames(30);

    auto* indicator = Find<IndicatorIconUIPanel>();
    ASSERT_NE(indicator, nullptr);
    indicator->AppearIndicatorIconUIPanel();
    Audit(indicator, "IndicatorIconUIPanel on the map");
    // The indicator is taken down first, so that the quit dialog is audited without it.
    indicator->DisappearIndicatorIconUIPanel();

    auto* exit = Find<ExitUIPanel>();
    ASSERT_NE(exit, nullptr);
    exit->AppearExitUIPanel();
    // The dialog can stay open, as the next language's pass loads the map scene again.
    Audit(exit, "ExitUIPanel on the map");
}

TEST_P(ScreenAuditFrontTest, EverySceneAndPanelFitsAndReads) {
    const Group group = std::get<1>(GetParam());
    for (const char* language : Languages) {
        // Set before the group's routine loads its scenes, so that they start in this language.
        run->userData->LanguageCode = language;
        switch (group) {
            case Group::LogoAndTitle:
                AuditLogoAndTitle();
                break;
            case Group::MapAndShop:
                AuditMapAndShop();
                break;
            case Group::MapPanels:
                AuditMapPanels();
                break;
        }
        // A fatal failure inside a routine only ends that routine. Stopping here avoids auditing
        // further screens from a half-finished state.
        if (HasFatalFailure()) return;
    }
    std::ostringstream report;
    for (const Finding& finding : findings) {
        report << "  " << finding.screen << ": " << finding.item << ": " << finding.rule << " " << finding.detail
               << "\n";
    }
    // The audit exists only once a screen has been looked at, and the sheet is written through it.
    ASSERT_NE(audit, nullptr);
    // Relative to the folder the test is started in. Group and shape make the name unique, for
    // example "frontend-map-1024x768.png", so tests running side by side do not write the same
    // file.
    const std::filesystem::path sheet = std::filesystem::current_path() / "build" / "screen-audit" /
                                        (std::string("frontend-") + GroupName(group) + "-" + TheShape().name + ".png");
    std::string error;
    EXPECT_TRUE(audit->WriteContactSheet(sheet, error)) << error;
    // Checked after the sheet is written, so the pictures are there to look at when there are
    // findings.
    EXPECT_TRUE(findings.empty()) << report.str();
}

// The audit's rules for screens that share the interface: a card of another panel drawn over this
// screen's card is reported, and a button that catches touches anywhere on the screen is not off it.
TEST(ScreenAuditRules, AnotherPanelOverACardIsReportedAndAScreenWideCatcherIsNot) {
    // No scene is loaded: camera, interface root and panels are made here, so the overlaps are
    // known exactly.
    FrontScreenRun run(1280, 720);
    ASSERT_NE(run.renderer, nullptr);
    engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 1.5f;
    engine::GameObject* uiRoot = engine::GameObject::Create("UIRoot");
    uiRoot->AddComponent<engine::UiRoot>()->uiCamera = camera;
    // Panels hang side by side under one root, so their depth alone decides which is drawn over
    // which.
    auto panel = [&](const char* name, int depth) {
        engine::GameObject* made = engine::GameObject::Create(name, uiRoot);
        made->AddComponent<engine::UiPanel>()->depth = depth;
        return made;
    };
    auto card = [&](engine::GameObject* parent, const char* name, engine::Vector3 at) {
        engine::GameObject* made = engine::GameObject::Create(name, parent);
        made->GetTransform().SetLocalPosition(at);
        auto* sprite = made->AddComponent<engine::UiSprite>();
        sprite->atlas = "Interface";
        sprite->spriteName = "Frame_Popup1";
        sprite->type = engine::UiSpriteType::Sliced;
        sprite->SetSize(300.0f, 200.0f);
        return made;
    };
    engine::GameObject* mine = panel("Mine", 10);
    card(mine, "Card", {0.0f, 0.0f, 0.0f});
    engine::GameObject* catcher = engine::GameObject::Create("Catcher", mine);
    // Far larger than the 1280x720 screen on all sides, like a button that catches touches outside
    // a pop-up.
    catcher->AddComponent<engine::UiButton>()->size = {4000.0f, 3000.0f};
    // The cards are all 300 by 200. Moved by 100 and 50, this one overlaps the audited card by 200
    // by 150, and its depth of 20 is above the audited panel's 10.
    card(panel("Above", 20), "Over", {100.0f, 50.0f, 0.0f});
    // Overlaps the audited card by 200 by 200, even more than the other, but at depth 0 it lies
    // behind and so covers nothing.
    card(panel("Below", 0), "Under", {-100.0f, 0.0f, 0.0f});
    run.RunFrames(1);
    screen_audit::ScreenAudit audit(*run.renderer, *camera);
    std::vector<Finding> findings;
    // Only the panel "Mine" is checked; the other two matter through what they cover.
    audit.Check(*mine, "made", findings);
    auto reported = [&](const std::string& end, const std::string& rule) {
        // Compares the end of the item's name, so "Above/Over" matches whatever parents come
        // before it. The size test comes first because the subtraction would wrap around for an
        // item shorter than the wanted ending.
        return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.rule == rule && f.item.size() >= end.size() &&
                   f.item.compare(f.item.size() - end.size(), end.size(), end) == 0;
        });
    };
    EXPECT_TRUE(reported("Above/Over", "covered"));
    EXPECT_FALSE(reported("Below/Under", "covered"));
    EXPECT_FALSE(reported("Catcher", "off screen"));
}

// Three shapes with three groups make nine tests.
INSTANTIATE_TEST_SUITE_P(ShapesAndGroups, ScreenAuditFrontTest,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(Group::LogoAndTitle, Group::MapAndShop,
                                                              Group::MapPanels)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Group>>& info) {
                             // Gives names such as "title_1280x720"; they have to differ for every
                             // combination, as GoogleTest does not accept duplicates.
                             return std::string(GroupName(std::get<1>(info.param))) + "_" +
                                    Shapes[std::get<0>(info.param)].name;
                         });

}  // namespace
