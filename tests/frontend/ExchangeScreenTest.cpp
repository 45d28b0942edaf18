/*
 * Runs one layout check for six combinations of screen size and language. The test walks from the
 * information page through the login to the exchange page, using the fixture's taps and a prepared
 * reply, and calls CheckPage once each page has settled. CheckPage turns world rectangles into
 * pixels with the interface camera, so that cards, labels and touch areas can be compared with the
 * screen size and with a finger's width. It also looks at one drawn pixel and saves a screenshot.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ExchangeTestSupport.h"
#include "engine/ui/UiWidget.h"
#include "support/TempFolder.h"

// The three pages of the coin exchange drawn headless at the three screen shapes, in both
// languages: each page is drawn, and every control and text of it lies on screen, inside its card,
// with room for a finger. With TV_EXCHANGE_SHOTS set, the pictures are also kept there.
namespace {

// One test parameter. The language is used as the player's language code and also becomes part of
// the test name and the picture's file name.
struct Shape {
    int width;
    int height;
    const char* language;
};

class ExchangeScreenTest : public exchange_test::ExchangeTest, public ::testing::WithParamInterface<Shape> {
protected:
    // A width above zero makes the base fixture create the headless renderer and the camera, which
    // ScreenRect and CheckPage rely on. The language is set after the panel has been built but
    // before its first page is opened.
    ExchangeScreenTest() : ExchangeTest(GetParam().width, GetParam().height) {
        if (userData != nullptr) userData->LanguageCode = GetParam().language;
    }

    // Two opposite corners are enough because the fixture's camera is not rotated, so an upright
    // rectangle stays upright on the screen.
    engine::UiRect ScreenRect(const engine::UiRect& world) const {
        const engine::Vector3 low = camera->WorldToScreenPoint({world.min.x, world.min.y, 0.0f});
        const engine::Vector3 high = camera->WorldToScreenPoint({world.max.x, world.max.y, 0.0f});
        return {{low.x, low.y}, {high.x, high.y}};
    }
    static bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
        // Half a pixel of tolerance absorbs rounding in the conversion: an edge at -0.4 still
        // counts as inside a screen that starts at 0, one at -0.6 does not.
        constexpr float slack = 0.5f;
        return inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
               inner.max.x <= outer.max.x + slack && inner.max.y <= outer.max.y + slack;
    }

    // The page's card, its controls and its texts, checked against the screen and the card.
    void CheckPage(engine::Component* page, const std::string& name) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(page->GetGameObject().ActiveInHierarchy());
        const Shape shape = GetParam();
        const engine::UiRect screen{{0.0f, 0.0f}, {static_cast<float>(shape.width), static_cast<float>(shape.height)}};
        auto* card = Find(page->GetGameObject(), "Card")->GetComponent<engine::UiWidget>();
        ASSERT_NE(card, nullptr);
        const engine::UiRect cardRect = ScreenRect(card->WorldRect());
        EXPECT_TRUE(Inside(cardRect, screen));
        // A finger's 60 pixels at 1280 x 720, as the interface scales to other heights.
        const float finger = 60.0f * shape.height / 720.0f;
        engine::GameObject& root = page->GetGameObject();
        // Controls and labels are looked for among the page's direct children, so one placed
        // deeper in the tree is not measured here.
        for (std::size_t index = 0; index < root.ChildCount(); ++index) {
            engine::GameObject* object = root.Child(index);
            if (!object->ActiveInHierarchy()) continue;
            SCOPED_TRACE(object->Name());
            if (auto* touchable = object->GetComponent<engine::UiTouchable>()) {
                engine::UiRect area;
                ASSERT_TRUE(touchable->WorldArea(area));
                const engine::UiRect onScreen = ScreenRect(area);
                EXPECT_TRUE(Inside(onScreen, screen));
                // At a height of 720 the finger is 60 pixels, at 768 it is 60 * 768 / 720 = 64.
                // The half pixel again allows for rounding.
                EXPECT_GE(onScreen.Width(), finger - 0.5f);
                EXPECT_GE(onScreen.Height(), finger - 0.5f);
            }
            // A label without text draws nothing, so its place does not matter.
            if (auto* label = object->GetComponent<engine::UiLabel>(); label != nullptr && !label->Text().empty()) {
                EXPECT_TRUE(Inside(ScreenRect(label->WorldRect()), cardRect)) << label->Text();
            }
        }
        // If the middle of the card still has the camera's background colour, nothing was drawn
        // there, however well the rectangles fit.
        const engine::Vector3 middle = camera->WorldToScreenPoint(card->GetTransform().Position());
        EXPECT_FALSE(renderer->PixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y)) == Backdrop);
        std::string error;
        // For example "login-1024x768-Ko.png"; size and language keep the pictures of different
        // shapes apart in a shared folder.
        const std::string file = name + "-" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + "-" +
                                 shape.language + ".png";
        ASSERT_TRUE(renderer->SaveScreenshot(folder.Path() / file, error)) << error;
        if (const char* keep = std::getenv("TV_EXCHANGE_SHOTS")) {
            ASSERT_TRUE(renderer->SaveScreenshot(std::filesystem::path(keep) / file, error)) << error;
        }
    }

    support::TempFolder folder;
};

TEST_P(ExchangeScreenTest, EachPageFitsTheScreenAndItsCard) {
    // Stops here when no renderer could be created, since CheckPage uses it without a check of its
    // own.
    ASSERT_NE(renderer, nullptr);
    panel->PopUpExchangeInfoContainer();
    RunFrames(20);
    CheckPage(info, "information");

    ASSERT_TRUE(TapIn(info, "Next"));
    RunFrames(20);
    Type(login, "IdInput", "mira");
    Type(login, "PwInput", "s3cret");
    RunFrames(2);
    CheckPage(login, "login");

    ASSERT_TRUE(TapIn(login, "Login"));
    RunFrames(2);
    ASSERT_EQ(http.Posts().size(), 1u);
    // The count changes between the request and its reply, and the reply names the same 1234567,
    // because a reply for another count would not open the exchange page. Seven digits also give
    // the labels a long text to fit.
    userData->SetGameItem(exchange_test::CoinItem, 1234567);
    http.Reply(0, 200, LoginReply(200, "mira", 1234567, 1000000, "tok-123"));
    RunFrames(20);
    Type(main, "AmountInput", "2500");
    RunFrames(2);
    CheckPage(main, "exchange");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ExchangeScreenTest,
                         ::testing::Values(Shape{1280, 720, "En"}, Shape{1024, 768, "En"}, Shape{1080, 720, "En"},
                                           Shape{1280, 720, "Ko"}, Shape{1024, 768, "Ko"}, Shape{1080, 720, "Ko"}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs each to be unique; the first shape becomes
                             // "1280x720En".
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    info.param.language;
                         });

}  // namespace
