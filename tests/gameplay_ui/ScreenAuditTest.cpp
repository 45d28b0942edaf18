/*
 * Interface templates are instantiated one after another, put into a representative state, left to
 * settle and handed to an audit that collects findings and pictures. The test parameter picks the
 * screen shape, and each run goes through the same sequence once per language, adding to one
 * shared list of findings. Afterwards the findings are sorted into known exceptions and faults, a
 * contact sheet is written, and any fault fails the test with the full report. A second test
 * builds a deliberately flawed card to show that the audit's own rules fire, and stay quiet, where
 * they should.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "PanelTestSupport.h"
#include "core/Constant.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/AlertUIPanel.h"
#include "gameplay_ui/ChangeMapPanel.h"
#include "gameplay_ui/ExitUIPanel.h"
#include "gameplay_ui/GamePauseUIPanel.h"
#include "gameplay_ui/GamePlayUIPanel.h"
#include "gameplay_ui/GameResultFailureUIPanel.h"
#include "gameplay_ui/GameResultSuccessUIPanel.h"
#include "gameplay_ui/IndicatorIconUIPanel.h"
#include "gameplay_ui/ItemInfoPopUpContainer.h"
#include "gameplay_ui/KZControllerPanel.h"
#include "gameplay_ui/MissionResultContainer.h"
#include "gameplay_ui/PaymentUIPanel.h"
#include "gameplay_ui/SelectItemInfoPopUpContainer.h"
#include "gameplay_ui/ToastUIPanel.h"
#include "gameplay_ui/UIFrameBgPanel.h"
#include "stage/KZRatioCamera.h"
#include "support/ScreenAudit.h"

// Every interface template of the game-play scene drawn headless in each screen shape and both
// languages, in the state a player sees it, and checked by what the renderer reports: text on the
// screen and on its card and readable against what lies behind it, buttons big enough and on the
// screen. The pictures are kept on one contact sheet under build/screen-audit/.
namespace {

using panel_test::PanelTest;
using screen_audit::Finding;

// The name appears in screen names, in the contact sheet's file name and in the test's name, so it
// must be unique and hold only characters allowed in all three.
struct Shape {
    int width;
    int height;
    const char* name;
};

// The aspect ratios are 16:9, 4:3 and 3:2. Tests refer to a shape by its index here, so a new
// entry also needs its index in the list of values at the end of the file.
const Shape Shapes[] = {{1280, 720, "1280x720"}, {1024, 768, "1024x768"}, {1080, 720, "1080x720"}};
const char* const Languages[] = {"En", "Ko"};

// Faults the audit still finds, each named; a finding matches when the screen starts with `screen`
// and the item path ends with `item` for that rule.
struct KnownException {
    // Matching by prefix lets one entry cover many pictures: "PaymentUIPanel" would cover both
    // payment types in every shape and language, while "PaymentUIPanel type 1 1280x720 En" names a
    // single one.
    const char* screen;
    const char* item;
    const char* rule;
    // For the reader of the list; matching goes by the other three fields.
    const char* why;
};
// While this is empty each finding counts as a fault. The array's size is part of its type, so it
// has to be raised along with each entry added.
constexpr std::array<KnownException, 0> KnownExceptions{};

// The length is compared first because the subtraction is unsigned: with a longer ending it would
// wrap to a huge position and compare would throw. This is a plain text match, not one by path
// parts, so "Ok" also matches an item named "MissionOk".
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Known(const Finding& finding) {
    for (const KnownException& known : KnownExceptions) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. All three conditions have to hold for the same entry.
        if (finding.rule == known.rule && finding.screen.rfind(known.screen, 0) == 0 &&
            EndsWith(finding.item, known.item)) {
            return true;
        }
    }
    return false;
}

// A stage-like backdrop: the sky the stages are played under.
constexpr engine::Color Sky{0.55f, 0.78f, 0.92f, 1.0f};

// One instance serves one shape; the parameter is an index into Shapes. The fixture owns the
// camera setup, while the audit is made in each test once the renderer is known to exist.
class ScreenAuditTest : public PanelTest, public ::testing::WithParamInterface<int> {
protected:
    ScreenAuditTest() : PanelTest(true, Shapes[GetParam()].width, Shapes[GetParam()].height) {
        engine::GameObject* cameraObject = engine::GameObject::Create("UICamera");
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 1.0f;
        float size = 0.0f;
        // The size is taken over only when the function reports that it has one for this screen;
        // otherwise the camera keeps the 1.0 set above.
        if (KZRatioCamera::SizeForScreen(Shapes[GetParam()].width, Shapes[GetParam()].height, size)) {
            camera->orthographicSize = size;
        }
        camera->backgroundColor = Sky;
        // Drawing and tapping share one camera, so the Ok buttons tapped on the way to later
        // screens are hit where they are drawn.
        uiRoot->GetComponent<engine::UiRoot>()->uiCamera = camera;
        tapCamera = camera;
    }

    // Creates a fresh copy of a template under the UI root and returns the wanted component, or
    // null when the template or the component is missing. It uses EXPECT because a fatal assertion
    // cannot be used in a function that returns a value; the callers therefore assert on the
    // result before they use it.
    template <typename T>
    T* Show(const std::string& folder, const std::string& name) {
        engine::Template shipped = engine::Template::Find(folder + "/" + name);
        EXPECT_TRUE(shipped) << name;
        if (!shipped) return nullptr;
        engine::GameObject* made = shipped.Instantiate(uiRoot);
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }

    // Settles the screen, audits it, keeps its picture and takes it away again.
    void Audit(engine::Component* shown, const std::string& screen, int frames = 120) {
        ASSERT_NE(shown, nullptr) << screen;
        RunFrames(frames);
        // The name tells the pictures and findings apart, for example "PaymentUIPanel type 1
        // 1280x720 En". Known exceptions are matched against its beginning, so the screen has to
        // come first.
        const std::string name = screen + " " + Shapes[GetParam()].name + " " + userData->LanguageCode;
        audit->Check(shown->GetGameObject(), name, findings);
        audit->Keep(name);
        // Each screen is taken away before the next is shown, with one frame in between, so that
        // leftovers are not drawn behind the next one and judged with it.
        engine::Object::Destroy(&shown->GetGameObject());
        RunFrames(1);
        // A screen may have been audited in slow motion, as the failure panel is; normal speed is
        // restored here so that the next one settles in its usual number of frames.
        engine::Time::SetTimeScale(1.0f);
    }

    void AuditEveryScreen();

    engine::Camera* camera = nullptr;
    std::unique_ptr<screen_audit::ScreenAudit> audit;
    // Grows over both languages and is never cleared, so the report at the end covers the whole
    // run.
    std::vector<Finding> findings;
};

// The order matters where screens depend on shared user data: stage, score, clear time and item
// counts are written before the screens that show them. The data is not reset between the two
// language passes, so a value that a screen relies on should be set here and not assumed to be
// fresh.
void ScreenAuditTest::AuditEveryScreen() {
    userData->SelectStageLevel = 1;
    userData->ReadyGamePlayData();

    GamePlayUIPanel* hud = Show<GamePlayUIPanel>("GamePlayUI", "GamePlayUIPanel");
    ASSERT_NE(hud, nullptr);
    RunFrames(1);
    // The HUD is placed with the size the camera really got, so its layout follows the shape under
    // test.
    hud->RatioCameraReposition(camera->orthographicSize);
    // Long numbers make the counters wide, which is the demanding case for text that must stay on
    // its card and on the screen.
    hud->DisplayGamePlayScoreInfo(1234567);
    hud->DisplayGamePlayCoinInfo(98765);
    hud->InitCharacterHealthGaugeBarInfo(balance->GamePlayHealthGaugeBarMaxAmount, 100.0f);
    hud->DisplayCharacterHealthGaugeBarInfo(72.0f);
    hud->InitMissionInfoData();
    hud->InitStageCollectionsInfo();
    hud->InitStageKeyCollectionsInfo();
    userData->GameStageAchievementElementCount = 11;
    userData->GameStageTotalAchievementElementCount = 11;
    hud->DisplayStageAchievementInfo();
    // With all three flags on, the item icons are audited together and not one at a time.
    userData->IsGamePlayPowerUP = true;
    userData->IsGamePlayDefenseUP = true;
    userData->IsGamePlayStaminaUP = true;
    hud->DisplayItemIconInfo();
    Audit(hud, "GamePlayUIPanel");

    KZControllerPanel* controller = Show<KZControllerPanel>("UI", "KZControllerPanel");
    ASSERT_NE(controller, nullptr);
    RunFrames(1);
    controller->RatioCameraReposition(camera->orthographicSize);
    controller->DisplayBulletItemInfo(99);
    // The enter button is switched on so that it is there for the size and position checks.
    controller->DisplayEnterButton(true);
    Audit(controller, "KZControllerPanel");

    ChangeMapPanel* curtain = Show<ChangeMapPanel>("GamePlayUI", "ChangeMapPanel");
    ASSERT_NE(curtain, nullptr);
    curtain->ChangeMapPanelStartGameEntree();
    Audit(curtain, "ChangeMapPanel");

    GamePauseUIPanel* pause = Show<GamePauseUIPanel>("GamePlayUI", "GamePauseUIPanel");
    ASSERT_NE(pause, nullptr);
    pause->InitGamePauseUIPanel();
    pause->GamePauseUIPanelAppearAction();
    Audit(pause, "GamePauseUIPanel");

    // The loop counts through the integers from the first alert to the last, so it depends on
    // these two being the ends of the range. A number in between without an enumerator would be
    // shown and audited as well.
    for (int type = static_cast<int>(AlertUIPanel::AlertType::Update);
         type <= static_cast<int>(AlertUIPanel::AlertType::Purchase_System_Recover); ++type) {
        AlertUIPanel* alert = Show<AlertUIPanel>("GamePlayUI", "AlertUIPanel");
        ASSERT_NE(alert, nullptr);
        alert->InitAlertUIPanel();
        alert->AppearAlertUIPanel(type);
        Audit(alert, "AlertUIPanel type " + std::to_string(type));
    }

    ExitUIPanel* exit = Show<ExitUIPanel>("GamePlayUI", "ExitUIPanel");
    ASSERT_NE(exit, nullptr);
    exit->InitExitUIPanel();
    exit->AppearExitUIPanel();
    Audit(exit, "ExitUIPanel");

    for (int position = 0; position <= 2; ++position) {
        ToastUIPanel* toast = Show<ToastUIPanel>("GamePlayUI", "ToastUIPanel");
        ASSERT_NE(toast, nullptr);
        toast->InitToastUIPanel();
        toast->AppearToastUIPanel(Constant::ToastMessageNotEnoughReviveString(userData->LanguageCode), 5.0f, position);
        // The toast hides itself, so it must be looked at in time: 30 frames are half a second,
        // well inside its display time of 5 seconds.
        Audit(toast, "ToastUIPanel position " + std::to_string(position), 30);
    }

    IndicatorIconUIPanel* indicator = Show<IndicatorIconUIPanel>("GamePlayUI", "IndicatorIconUIPanel");
    ASSERT_NE(indicator, nullptr);
    indicator->InitIndicatorIconUIPanel();
    indicator->AppearIndicatorIconUIPanel();
    Audit(indicator, "IndicatorIconUIPanel");

    UIFrameBgPanel* frame = Show<UIFrameBgPanel>("GamePlayUI", "UIFrameBgPanel");
    ASSERT_NE(frame, nullptr);
    frame->InitUIFrameBgPanel();
    frame->SetUIFrameBgPanel(200);
    Audit(frame, "UIFrameBgPanel");

    MissionResultContainer* mission = Show<MissionResultContainer>("GamePlayUI", "MissionResultContainer");
    ASSERT_NE(mission, nullptr);
    mission->InitMissionResultContainer();
    mission->SetMissionResultContainer();
    mission->PopUpAnimation();
    // This card comes up with an animation, so it gets 200 frames to settle and not the default
    // 120.
    Audit(mission, "MissionResultContainer", 200);

    userData->GamePlayScore = 4200;
    userData->GamePlayClearTime = 83.0f;
    GameResultSuccessUIPanel* success = Show<GameResultSuccessUIPanel>("GamePlayUI", "GameResultSuccessUIPanel");
    ASSERT_NE(success, nullptr);
    success->InitGameResultSuccessUIPanel();
    success->PopupUICommonBgSpriteAppearAction();
    // The success panel goes through two stages. The mission result comes first and needs time to
    // appear; a tap on its Ok leads on to the screen that is audited, after a longer wait of 500
    // frames.
    RunFrames(180);
    engine::GameObject* ok = success->GetGameObject().FindChild("MissionResultContainer/Ok");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(Tap(*ok));
    Audit(success, "GameResultSuccessUIPanel", 500);

    // The panel is audited once without any revive item and once with two. The count is stored
    // before the panel is created, so it is in place when the panel initialises.
    for (int revives : {0, 2}) {
        userData->SetGameItem(8001, revives);
        GameResultFailureUIPanel* failure = Show<GameResultFailureUIPanel>("GamePlayUI", "GameResultFailureUIPanel");
        ASSERT_NE(failure, nullptr);
        failure->InitGameResultFailureUIPanel();
        failure->PopupUICommonBgSpriteAppearAction();
        // The slow speed is set after the panel has begun to appear and stays on while it settles,
        // so the panel is judged under the slow motion of a lost game.
        engine::Time::SetTimeScale(0.1f);
        Audit(failure, "GameResultFailureUIPanel revives " + std::to_string(revives), 200);
    }

    // Declined: the mission result, then the game-over card with its message and the menu.
    GameResultFailureUIPanel* over = Show<GameResultFailureUIPanel>("GamePlayUI", "GameResultFailureUIPanel");
    ASSERT_NE(over, nullptr);
    over->InitGameResultFailureUIPanel();
    over->PopupUICommonBgSpriteAppearAction();
    RunFrames(180);
    // Declining is called directly, while the mission result that follows is left by a real tap.
    // The frames between the steps let each stage arrive before the next input.
    over->OnClickReviveCancelButton();
    RunFrames(120);
    engine::GameObject* missionOk = over->GetGameObject().FindChild("MissionResultContainer/Ok");
    ASSERT_NE(missionOk, nullptr);
    ASSERT_TRUE(Tap(*missionOk));
    Audit(over, "GameResultFailureUIPanel game over", 200);

    ItemInfoPopUpContainer* items = Show<ItemInfoPopUpContainer>("GamePlayUI", "ItemInfoPopUpContainer");
    ASSERT_NE(items, nullptr);
    items->InitItemInfoPopUpContainer();
    items->SetItemInfoPopUpContainer();
    // Shown without animation, so the pop-up does not depend on the settling time to reach its
    // place.
    items->PopUpNoAnimation();
    Audit(items, "ItemInfoPopUpContainer");

    SelectItemInfoPopUpContainer* purchase =
        Show<SelectItemInfoPopUpContainer>("GamePlayUI", "SelectItemInfoPopUpContainer");
    ASSERT_NE(purchase, nullptr);
    purchase->InitSelectItemInfoPopUpContainer();
    purchase->SetReviveItemInfoPopUpContainer(80001);
    purchase->PopUpNoAnimation();
    Audit(purchase, "SelectItemInfoPopUpContainer");

    // Types 1 and 2 are the ruby and the coin products, the two lists this panel can bring up.
    for (int paymentType : {1, 2}) {
        PaymentUIPanel* payment = Show<PaymentUIPanel>("GamePlayUI", "PaymentUIPanel");
        ASSERT_NE(payment, nullptr);
        payment->InitPaymentUIPanel();
        payment->AppearPaymentUIPanel(nullptr, paymentType);
        Audit(payment, "PaymentUIPanel type " + std::to_string(paymentType));
    }
}

TEST_P(ScreenAuditTest, EveryInterfaceTemplateFitsAndReads) {
    ASSERT_NE(renderer, nullptr);
    // The audit is built from references to the renderer and the camera, so it has to come after
    // the check that there is a renderer.
    audit = std::make_unique<screen_audit::ScreenAudit>(*renderer, *camera);
    renderer->SetDrawing(false);  // the audit draws the frames it looks at
    for (const char* language : Languages) {
        userData->LanguageCode = language;
        AuditEveryScreen();
        // A failed ASSERT leaves only the function it stands in. Without this check the loop would
        // go on to the next language after a template had failed to appear.
        if (HasFatalFailure()) return;
    }
    std::ostringstream report;
    int faults = 0;
    for (const Finding& finding : findings) {
        const bool known = Known(finding);
        if (!known) ++faults;
        // Known exceptions are listed beside the faults, so a failing run shows the whole picture
        // in one message.
        report << (known ? "  known: " : "  FAULT: ") << finding.screen << ": " << finding.item << ": " << finding.rule
               << " " << finding.detail << "\n";
    }
    // The path starts from the working directory and the name carries the shape, such as
    // interface-1024x768.png, so the three runs do not overwrite each other. One sheet holds both
    // languages.
    const std::filesystem::path sheet = std::filesystem::current_path() / "build" / "screen-audit" /
                                        (std::string("interface-") + Shapes[GetParam()].name + ".png");
    std::string error;
    // Not fatal, so the faults are still reported when the sheet cannot be written.
    EXPECT_TRUE(audit->WriteContactSheet(sheet, error)) << error;
    EXPECT_EQ(faults, 0) << report.str();
    // Exceptions would otherwise go unseen in a passing run. With an empty exception list nothing
    // is printed here, because each finding is then a fault.
    if (faults == 0 && !findings.empty()) std::cout << "known exceptions still found:\n" << report.str();
}

// The audit itself, on a made-up card: dark text on a dark card, text running past the card's edge,
// a button too small and one half off the screen are each reported, and a good card is not.
TEST_P(ScreenAuditTest, ReportsEachBrokenRuleOnAMadeUpCard) {
    ASSERT_NE(renderer, nullptr);
    audit = std::make_unique<screen_audit::ScreenAudit>(*renderer, *camera);
    engine::GameObject* root = engine::GameObject::Create("Made", uiRoot);
    root->AddComponent<engine::UiPanel>();
    // The third argument is a null pointer that is never read; only its type matters. It tells the
    // generic lambda which component to add, and removing the pointer from UiLabel* gives UiLabel.
    auto widget = [&](const char* name, engine::Vector3 at, auto* type) {
        engine::GameObject* object = engine::GameObject::Create(name, root);
        object->GetTransform().SetLocalPosition(at);
        return object->AddComponent<std::remove_pointer_t<decltype(type)>>();
    };
    auto* card = widget("Card", {0.0f, 0.0f, 0.0f}, static_cast<engine::UiSprite*>(nullptr));
    card->atlas = "Interface";
    card->spriteName = "Img_Curtain1";
    card->type = engine::UiSpriteType::Sliced;
    card->SetSize(400.0f, 200.0f);
    // The colour differs from that of the label "Dark" by just 0.05 in each channel, far too
    // little to read, while the white of "Light" stands out clearly.
    card->color = {0.2f, 0.15f, 0.3f, 1.0f};
    auto label = [&](const char* name, engine::Vector3 at, const char* text, engine::Color color) {
        auto* made = widget(name, at, static_cast<engine::UiLabel*>(nullptr));
        made->SetText(text);
        made->fontSize = 20;
        // The labels must lie in front of the card, since the contrast rule judges text against
        // what is behind it.
        made->depth = 2;
        made->color = color;
        return made;
    };
    label("Dark", {0.0f, 50.0f, 0.0f}, "Dark on dark", {0.25f, 0.2f, 0.35f, 1.0f});
    label("Light", {0.0f, 0.0f, 0.0f}, "Light on dark", {1.0f, 1.0f, 1.0f, 1.0f});
    // Placed near the right side of the 400 wide card, so the long line runs past its edge. It is
    // white like "Light", which leaves its length and place as what is wrong with it.
    label("Long", {150.0f, -50.0f, 0.0f}, "A line far too long for its card", {1.0f, 1.0f, 1.0f, 1.0f});
    // Each button breaks one rule. "Small" is 30 on a side and below the size limit; "Edge" is 80
    // and large enough, but sits so far left that it crosses the screen's edge in all three
    // shapes.
    for (auto [name, at, size] : {std::tuple{"Small", engine::Vector3{-100.0f, -300.0f, 0.0f}, 30.0f},
                                  std::tuple{"Edge", engine::Vector3{-470.0f, 0.0f, 0.0f}, 80.0f}}) {
        auto* sprite = widget(name, at, static_cast<engine::UiSprite*>(nullptr));
        sprite->atlas = "Interface";
        sprite->spriteName = "Btn_Close";
        sprite->SetSize(size, size);
        // The component makes the sprite a button; the button rules are about size and place on
        // the screen, and a bare picture is not meant to be pressed.
        sprite->GetGameObject().AddComponent<engine::UiButton>();
    }
    RunFrames(1);
    audit->Check(*root, "made", findings);
    // Compares whole names, not endings. That works because the widgets are direct children of the
    // audited root, so their paths are their bare names.
    auto reported = [&](const std::string& item, const std::string& rule) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding& f) { return f.item == item && f.rule == rule; });
    };
    EXPECT_TRUE(reported("Dark", "contrast"));
    // The negative checks matter as much as the positive ones: an audit that reported everything
    // would pass without them.
    EXPECT_FALSE(reported("Light", "contrast"));
    EXPECT_FALSE(reported("Light", "off card"));
    EXPECT_TRUE(reported("Long", "off card"));
    EXPECT_TRUE(reported("Small", "small button"));
    EXPECT_FALSE(reported("Edge", "small button"));
    EXPECT_TRUE(reported("Edge", "off screen"));
}

// The values are indexes into Shapes. The generator gives readable names such as Shape1280x720;
// test names may hold only letters, digits and underscores, so a shape's name must keep to these.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenAuditTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string("Shape") + Shapes[info.param].name;
                         });

}  // namespace
