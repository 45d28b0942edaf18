/*
 * Small dialogs shared by several screens are driven through their whole life: made from a
 * template, initialised into a hidden state, shown, pressed or timed, and hidden again. Their
 * texts come from the language in the user data and are checked after the dialog is shown or set
 * again, since that is when they are read. Recorded event codes show what a dialog leaves to its
 * owner, and the toast tests count frames to check its timing.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "core/Constant.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSprite.h"
#include "engine/ui/UiWidget.h"
#include "gameplay_ui/AlertUIPanel.h"
#include "gameplay_ui/ExitUIPanel.h"
#include "gameplay_ui/IndicatorIconUIPanel.h"
#include "gameplay_ui/ToastUIPanel.h"
#include "gameplay_ui/UIFrameBgPanel.h"

namespace {

using panel_test::PanelTest;

// A missing object or component gives a text that no dialog shows, so a comparison fails with a
// readable message and a missing label is not mistaken for an empty one.
std::string LabelText(engine::GameObject* object) {
    auto* label = object != nullptr ? object->GetComponent<engine::UiLabel>() : nullptr;
    return label != nullptr ? label->Text() : "<no label>";
}

class SharedDialogsTest : public PanelTest {};

// One configured alert: the type to show, its exact English text and the code its Ok button
// raises.
struct AlertCase {
    AlertUIPanel::AlertType type;
    const char* english;
    int okCode;
};

class AlertTypes : public SharedDialogsTest, public ::testing::WithParamInterface<AlertCase> {};

TEST_P(AlertTypes, ShowsTheTypesTextInBothLanguagesAndOkRaisesItsCodeWithoutClosing) {
    const AlertCase& c = GetParam();
    AlertUIPanel* alert = Make<AlertUIPanel>("AlertUIPanel");
    std::vector<int> codes;
    Record(alert->AlertUIPanelEvent, codes);
    alert->InitAlertUIPanel();
    EXPECT_FALSE(alert->GetGameObject().ActiveSelf());

    alert->AppearAlertUIPanel(static_cast<int>(c.type));
    engine::GameObject& root = alert->GetGameObject();
    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(LabelText(Find(root, "Message")), c.english);
    EXPECT_EQ(LabelText(Find(root, "OkLabel")), "OK");
    EXPECT_FALSE(Find(root, "Cancel")->ActiveSelf());
    EXPECT_FALSE(Find(root, "Close")->ActiveSelf());
    // With Cancel and Close hidden, Ok stands alone and has to be in the middle.
    EXPECT_EQ(Find(root, "Ok")->GetTransform().LocalPosition().x, 0.0f);

    userData->LanguageCode = "Ko";
    // The language is read when the alert appears, so it is shown again without being closed
    // first. The Korean text is checked just for being present and different from the English one.
    alert->AppearAlertUIPanel(static_cast<int>(c.type));
    const std::string korean = LabelText(Find(root, "Message"));
    EXPECT_FALSE(korean.empty());
    EXPECT_NE(korean, c.english);

    ASSERT_TRUE(Tap(*Find(root, "Ok")));
    // The exact comparison shows that one tap raises one code, and that showing the alert twice
    // raised none.
    EXPECT_EQ(codes, std::vector<int>{c.okCode});
    EXPECT_TRUE(root.ActiveSelf()) << "the owner decides whether the alert closes";
}

// The codes do not follow the order of the types, as 1004 after 1011 shows, so each pair has to be
// written out and cannot be computed from the type.
INSTANTIATE_TEST_SUITE_P(
    EveryConfiguredType, AlertTypes,
    ::testing::Values(
        AlertCase{AlertUIPanel::AlertType::Update, "There is an update.\nPlease execute after the update.", 1001},
        AlertCase{AlertUIPanel::AlertType::CRC_Error, "There is a problem with the data(2).\nPlease re-run.", 1002},
        AlertCase{AlertUIPanel::AlertType::Connect_Fail,
                  "There is a problem communicating with the server.\nPlease re-run.", 1003},
        AlertCase{AlertUIPanel::AlertType::Purchase_Error, "Failed to purchase the ruby.\nPlease try again.", 1011},
        AlertCase{AlertUIPanel::AlertType::Data_Error, "There is a problem with the data.\nPlease re-run.", 1004},
        AlertCase{AlertUIPanel::AlertType::Purchase_Cancel, "The payment has been canceled.", 1021},
        AlertCase{AlertUIPanel::AlertType::Purchase_System_Error,
                  "Error of purchasing system.\nIt will be recovered if re-run the game.", 2011},
        AlertCase{AlertUIPanel::AlertType::Purchase_System_Recover,
                  "Repaired the error of purchasing system.\nPrevious payment has been successfully processed.",
                  2021}));

TEST_F(SharedDialogsTest, AlertsWithoutTextKeepThePreviousTextsAndRaiseNothing) {
    AlertUIPanel* alert = Make<AlertUIPanel>("AlertUIPanel");
    std::vector<int> codes;
    Record(alert->AlertUIPanelEvent, codes);
    alert->InitAlertUIPanel();
    // A valid alert goes first, so there is a known text to keep and a code, 1021, that must not
    // be raised by mistake.
    alert->AppearAlertUIPanel(static_cast<int>(AlertUIPanel::AlertType::Purchase_Cancel));
    // For these types the message is left alone but the Ok button does nothing: although the
    // cancel text is still showing, its code is not raised, so the button follows the current type
    // and not the visible text.
    for (int type : {0, 4, 42}) {
        alert->AppearAlertUIPanel(type);
        EXPECT_EQ(LabelText(Find(alert->GetGameObject(), "Message")), "The payment has been canceled.") << type;
        alert->OnClickAlertUIPanelOKButton();
        EXPECT_TRUE(alert->GetGameObject().ActiveSelf());
    }
    EXPECT_TRUE(codes.empty());
    alert->OnClickAlertUIPanelCloseButton();
    EXPECT_FALSE(alert->GetGameObject().ActiveSelf());
}

TEST_F(SharedDialogsTest, TheQuitDialogShowsItsTextsAndExitQuitsAtOnce) {
    ExitUIPanel* dialog = Make<ExitUIPanel>("ExitUIPanel");
    dialog->InitExitUIPanel();
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    userData->LanguageCode = "Ko";
    dialog->AppearExitUIPanel();
    engine::GameObject& root = dialog->GetGameObject();
    EXPECT_EQ(LabelText(Find(root, "Message")), Constant::ExitUIPanelExitMessageLabelString("Ko"));
    EXPECT_EQ(LabelText(Find(root, "Ok/OkLabel")), Constant::ButtonTitleExitString("Ko"));
    userData->LanguageCode = "En";
    // Refreshes the texts of a dialog that is already open, so a language change does not need it
    // to be closed.
    dialog->SetExitUIPanel();
    EXPECT_EQ(LabelText(Find(root, "Message")), "Do you want to exit?");
    EXPECT_EQ(LabelText(Find(root, "Cancel/CancelLabel")), "Cancel");

    ASSERT_TRUE(Tap(*Find(root, "Cancel")));
    EXPECT_FALSE(root.ActiveSelf());
    // Cancel just hides the dialog. The quit request is looked at on the test's own device, which
    // records it, so the test keeps running after Ok.
    EXPECT_FALSE(platform.Device().QuitRequested());
    dialog->AppearExitUIPanel();
    ASSERT_TRUE(Tap(*Find(root, "Ok")));
    EXPECT_TRUE(platform.Device().QuitRequested());
}

class ToastTest : public SharedDialogsTest {
protected:
    ToastTest() {
        toast = Make<ToastUIPanel>("ToastUIPanel");
        toast->InitToastUIPanel();
        // The text, the fade and the placement all belong to this inner container, while the panel
        // around it is what gets switched off at the end.
        container = Find(toast->GetGameObject(), "ToastContainer");
    }
    // Frames until the panel hides itself (at most `limit`), or -1.
    int FramesUntilHidden(int limit) {
        // Frames are counted from 1, so a panel that hides during the first frame gives 1. The -1
        // for a panel that never hides fails the lower bounds in the tests.
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1);
            if (!toast->GetGameObject().ActiveSelf()) return frame;
        }
        return -1;
    }

    ToastUIPanel* toast = nullptr;
    engine::GameObject* container = nullptr;
};

// Shown for its display time and faded over half a second more, on real time: a pause or the
// slow motion of a lost game does not hold it up.
TEST_F(ToastTest, StaysForItsDisplayTimeThenFadesOutEvenWhileTheGameIsStopped) {
    EXPECT_FALSE(toast->GetGameObject().ActiveSelf());
    // The same toast is used again at normal speed, stopped and in slow motion. Each round has to
    // start fully opaque, so the fade of the round before must have been undone.
    for (float timeScale : {1.0f, 0.0f, 0.1f}) {
        engine::Time::SetTimeScale(timeScale);
        toast->AppearToastUIPanel("Not enough revive items.", 1.0f, 0);
        EXPECT_EQ(LabelText(Find(*container, "ToastMessage")), "Not enough revive items.");
        // One second is 60 frames, so after 59 the fade must not have begun.
        RunFrames(59);
        EXPECT_EQ(container->GetComponent<engine::UiWidget>()->Alpha(), 1.0f) << "still fully shown at " << timeScale;
        // About one frame of display and 30 frames of fading remain, roughly 31 in all; the bounds
        // of 28 and 33 leave room for rounding.
        const int hiddenAfter = FramesUntilHidden(60);
        EXPECT_GE(hiddenAfter, 28) << timeScale;
        EXPECT_LE(hiddenAfter, 33) << timeScale;
        EXPECT_FALSE(container->ActiveSelf());
    }
}

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndGetsItsOwnTime) {
    toast->AppearToastUIPanel("first", 1.0f, 1);
    EXPECT_EQ(container->GetTransform().LocalPosition().y, 140.0f);
    // Ten frames before the first toast would start to fade, so a timer left running from it would
    // show up in the count below.
    RunFrames(50);
    toast->AppearToastUIPanel("second", 0.5f);
    EXPECT_EQ(LabelText(Find(*container, "ToastMessage")), "second");
    EXPECT_EQ(container->GetTransform().LocalPosition().y, 140.0f) << "no placement named: it stays";
    // Half a second of display and half a second of fading make 60 frames. With the first toast's
    // timer still in charge it would be about 40, below the lower bound.
    const int hiddenAfter = FramesUntilHidden(120);
    EXPECT_GE(hiddenAfter, 58);
    EXPECT_LE(hiddenAfter, 63);
    toast->AppearToastUIPanel("third", 2.0f, 0);
    EXPECT_EQ(container->GetTransform().LocalPosition().y, 0.0f);
    // Placement 3 is not known to the toast, so it stays at the height the third one was given.
    toast->AppearToastUIPanel("fourth", 2.0f, 3);
    EXPECT_EQ(container->GetTransform().LocalPosition().y, 0.0f);
    // Hides the panel at once, without waiting for the display time or the fade.
    toast->DisappearToastUIPanel();
    EXPECT_FALSE(toast->GetGameObject().ActiveSelf());
}

TEST_F(SharedDialogsTest, TheBusyIndicatorDoesNotCountAndTheFrameBackgroundGetsItsDepthBack) {
    IndicatorIconUIPanel* indicator = Make<IndicatorIconUIPanel>("IndicatorIconUIPanel");
    indicator->InitIndicatorIconUIPanel();
    EXPECT_FALSE(indicator->IsShown());
    indicator->AppearIndicatorIconUIPanel();
    indicator->AppearIndicatorIconUIPanel();
    EXPECT_TRUE(Find(indicator->GetGameObject(), "IndicatorIconContainer")->ActiveSelf());
    // One call undoes both calls above. A counting indicator would still be showing here.
    indicator->DisappearIndicatorIconUIPanel();
    EXPECT_FALSE(indicator->IsShown());
    EXPECT_FALSE(Find(indicator->GetGameObject(), "IndicatorIconContainer")->ActiveSelf());
    for (auto [language, picture] :
         {std::pair{"Ko", "Img_IndicatorText_ko"}, std::pair{"En", "Img_IndicatorText_en"}}) {
        // The picture is chosen each time the indicator appears, so the language is set before the
        // call.
        userData->LanguageCode = language;
        indicator->AppearIndicatorIconUIPanel();
        EXPECT_EQ(Find(indicator->GetGameObject(), "IconText")->GetComponent<engine::UiSprite>()->SpriteName(),
                  picture);
        indicator->DisappearIndicatorIconUIPanel();
    }

    UIFrameBgPanel* frame = Make<UIFrameBgPanel>("UIFrameBgPanel");
    auto* panel = frame->GetGameObject().GetComponent<engine::UiPanel>();
    // Read before initialisation, as this is the value that has to come back at the end.
    const int sceneDepth = panel->Depth();
    frame->InitUIFrameBgPanel();
    EXPECT_FALSE(frame->GetGameObject().ActiveSelf());
    frame->SetUIFrameBgPanel(20000);
    // Set twice on purpose: removing must bring back the scene's depth and not the 20000 of the
    // first call, so the second call may not overwrite the remembered value.
    frame->SetUIFrameBgPanel(40000);
    EXPECT_TRUE(frame->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->Depth(), 40000);
    frame->RemoveUIFrameBgPanel();
    EXPECT_EQ(panel->Depth(), sceneDepth);
    EXPECT_FALSE(frame->GetGameObject().ActiveSelf());
}


}  // namespace
