#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempFolder.h"

// The interface demonstration (tests/e2e/ui-demo) run by the game binary with scripted presses, and
// its last frame checked by the pixels that show each press took effect.
namespace {

namespace fs = std::filesystem;
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface LoadRgba(const fs::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (loaded == nullptr) return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return {rgba, SDL_FreeSurface};
}

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb PixelAt(const SDL_Surface& surface, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    const std::uint8_t* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

bool Near(Rgb a, Rgb b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class UiDemoRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path source = fs::current_path();
        fs::copy(source / "assets" / "config", assets.Path() / "config", fs::copy_options::recursive);
        fs::copy(source / "assets" / "balance", assets.Path() / "balance", fs::copy_options::recursive);
        fs::create_directories(assets.Path() / "atlases");
        fs::create_directories(assets.Path() / "scenes");
        for (const char* file : {"Interface.png", "Interface.json"}) {
            fs::copy_file(source / "assets" / "atlases" / file, assets.Path() / "atlases" / file);
        }
        // The demonstration stands in for the first scene.
        fs::copy_file(source / "tests" / "e2e" / "ui-demo" / "UiDemoScene.json",
                      assets.Path() / "scenes" / "LogoScene.json");
        script = source / "tests" / "e2e" / "ui-demo" / "presses.txt";
    }

    support::TempFolder assets;
    int PlayAndCheck(const fs::path& script);

    support::TempFolder data;
    fs::path script;
};

// Plays the script and checks the last frame: the dialog open, the toggle picked, the amount typed.
// Gives the number of the amount's yellow pixels.
int UiDemoRunTest::PlayAndCheck(const fs::path& script) {
    fs::path shot = data.Path() / "demo.png";
    std::string command = "TV_ASSETS_DIR='" + assets.Path().string() + "' '" TOLLVALE_BIN "' --headless --frames 90" +
                          " --data-dir '" + (data.Path() / "run").string() + "' --input '" + script.string() +
                          "' --screenshot '" + shot.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Surface frame = LoadRgba(shot);
    if (frame == nullptr || frame->w != 1280 || frame->h != 720) {
        ADD_FAILURE() << "no 1280x720 screenshot: " << IMG_GetError();
        return 0;
    }
    Surface atlas = LoadRgba(fs::current_path() / "assets" / "atlases" / "Interface.png");
    if (atlas == nullptr) {
        ADD_FAILURE() << "no interface atlas";
        return 0;
    }
    std::ifstream description(fs::current_path() / "assets" / "atlases" / "Interface.json");
    nlohmann::json frames = nlohmann::json::parse(description, nullptr, false)["frames"];
    EXPECT_TRUE(frames.is_object());
    // The colour in the middle of a frame of the atlas the demonstration draws with.
    auto centre = [&](const char* name) {
        const nlohmann::json& f = frames[name];
        return PixelAt(*atlas, f["x"].get<int>() + f["w"].get<int>() / 2, f["y"].get<int>() + f["h"].get<int>() / 2);
    };
    // Interface pixels are screen pixels here, the origin in the middle, y up.
    auto at = [&](int x, int y) { return PixelAt(*frame, 640 + x, 360 - y); };

    EXPECT_TRUE(Near(at(250, 0), centre("Frame_Popup1")))
        << "the Open press popped the dialog up, and the covered Hide press was swallowed";
    EXPECT_TRUE(Near(at(120, 70), centre("Img_Toggle_On"))) << "the pressed toggle is on";
    EXPECT_TRUE(Near(at(-120, 70), centre("Img_Toggle_Off"))) << "the one that started on went off";
    int yellow = 0;
    for (int y = -60; y < -20; ++y) {
        for (int x = -150; x < 150; ++x) {
            Rgb c = at(x, y);
            yellow += (c.r > 200 && c.g > 200 && c.b < 80) ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 150) << "the typed digits show in the amount input";
    // The gauge behind the dimming layer: its fill reaches 60 % of the bar only.
    Rgb fillColour = centre("Img_HUD_HealthGauge_Fill");
    Rgb dimmed{fillColour.r * 55 / 100, fillColour.g * 55 / 100, fillColour.b * 55 / 100};
    EXPECT_TRUE(Near(at(-420 - 148 + 60, 200), dimmed, 10));
    EXPECT_FALSE(Near(at(-420 - 148 + 250, 200), dimmed, 10));
    return yellow;
}

TEST_F(UiDemoRunTest, ScriptedPressesOpenTheDialogPickAToggleAndTypeAnAmount) {
    PlayAndCheck(script);
}

TEST_F(UiDemoRunTest, AScriptedTextIsTypedIntoTheFocusedInput) {
    // The same presses without the keys, once as they are (the input keeps its "0") and once with
    // the amount typed as one text, of which the input takes the digits.
    auto without = [&](const fs::path& copy, const std::string& added) {
        std::ifstream in(script);
        std::ofstream out(copy);
        std::string line;
        while (std::getline(in, line)) {
            if (line.find(" key ") == std::string::npos) out << line << "\n";
        }
        out << added;
        return copy;
    };
    const int untyped = PlayAndCheck(without(data.Path() / "untyped.txt", ""));
    const int typed = PlayAndCheck(without(data.Path() / "typed.txt", "52 text 42a7\n"));
    EXPECT_GT(typed, 2 * untyped) << "three digits show where one did";
}

}  // namespace
