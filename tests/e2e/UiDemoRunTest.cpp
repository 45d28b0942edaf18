#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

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
        fs::create_directories(assets.Path() / "atlases");
        fs::create_directories(assets.Path() / "scenes");
        for (const char* file : {"Interface.png", "Interface.json"}) {
            fs::copy_file(source / "assets" / "atlases" / file, assets.Path() / "atlases" / file);
        }
        // The demonstration stands in for the first scene.
        fs::copy_file(source / "tests" / "e2e" / "ui-demo" / "UiDemoScene.json", assets.Path() / "scenes" / "LogoScene.json");
        script = source / "tests" / "e2e" / "ui-demo" / "presses.txt";
    }

    support::TempFolder assets;
    support::TempFolder data;
    fs::path script;
};

TEST_F(UiDemoRunTest, ScriptedPressesOpenTheDialogPickAToggleAndTypeAnAmount) {
    fs::path shot = data.Path() / "demo.png";
    std::string command = "TV_ASSETS_DIR='" + assets.Path().string() + "' '" TOLLVALE_BIN "' --headless --frames 90" +
                          " --data-dir '" + (data.Path() / "run").string() + "' --input '" + script.string() +
                          "' --screenshot '" + shot.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    Surface frame = LoadRgba(shot);
    ASSERT_NE(frame, nullptr) << IMG_GetError();
    ASSERT_EQ(frame->w, 1280);
    ASSERT_EQ(frame->h, 720);
    Surface atlas = LoadRgba(fs::current_path() / "assets" / "atlases" / "Interface.png");
    ASSERT_NE(atlas, nullptr);
    std::ifstream description(fs::current_path() / "assets" / "atlases" / "Interface.json");
    nlohmann::json frames = nlohmann::json::parse(description, nullptr, false)["frames"];
    ASSERT_TRUE(frames.is_object());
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
    EXPECT_TRUE(Near(at(-120, 70), centre("Img_Toggle_Off")))
        << "the one that started on went off";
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
}

}  // namespace
