/*
 * Renders ten enemy templates into one headless 640 by 360 frame and checks one pixel at each
 * spawn position. A temporary assets root links to the real atlases and enemy templates, and the
 * renderer and component types are in place before the first template is instantiated. The spawn
 * positions are kept and later projected through the same camera, so placing and checking cannot
 * drift apart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/EnemyComponents.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "stage/StageComponents.h"

namespace {

// The shipped enemy templates drawn by the headless renderer: each shows its picture where it stands
// (set TV_ENEMY_SHOT to a PNG path to look at the frame).
TEST(EnemyLookTest, EveryEnemyTemplateDrawsWhereItStands) {
    enginetest::TempAssets assets;
    const char* shipped = std::getenv("TV_ASSETS_DIR");
    const std::filesystem::path root = shipped != nullptr ? shipped : "assets";
    // The target is made absolute because a relative symlink is resolved from the link's own
    // directory, not from the working directory.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(root / "atlases"), assets.Root() / "atlases");
    std::filesystem::create_directories(assets.Root() / "templates");
    std::filesystem::create_directory_symlink(std::filesystem::absolute(root / "templates" / "Enemies"),
                                              assets.Root() / "templates" / "Enemies");
    engine::Engine host;
    host.SetAssetsRoot(assets.Root());
    std::string error;
    auto renderer = engine::Renderer::CreateHeadless(host, 640, 360, error);
    ASSERT_NE(renderer, nullptr) << error;
    engine::Renderer* drawing = engine::RenderComponents::Install(host, std::move(renderer), error);
    ASSERT_NE(drawing, nullptr) << error;
    engine::RenderComponents::Register(host.Registry());
    engine::BoxCollider::Register(host.Registry());
    StageComponents::Register(host.Registry());
    EnemyComponents::Register(host.Registry());

    auto* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* lens = camera->AddComponent<engine::Camera>();
    // Half the view is 1.5 units high, so 360 pixels cover 3 units. That is 120 pixels a unit and
    // about 5.3 units across, wide enough for columns from -2 to 2.
    lens->orthographicSize = 1.5f;
    lens->backgroundColor = {0.0f, 0.0f, 1.0f, 1.0f};

    const std::vector<std::string> names = {"Monkey1",  "Monkey2",   "MonkeyThrow1", "MonkeyThrow2", "BossMonkey3",
                                            "Piranha1", "Fireball1", "Spider1",      "MonkeyGhost1", "MonkeyGhost2"};
    std::vector<engine::Vector3> places;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Two rows of five: index 7 lands at x = -2 + 7 % 5 = 0 and y = -0.7.
        const engine::Vector3 at = {-2.0f + static_cast<float>(i % 5), i < 5 ? 0.6f : -0.7f, 0.0f};
        engine::Template found = engine::Template::Find("Enemies/" + names[i]);
        ASSERT_TRUE(found) << names[i];
        found.Instantiate(at);
        places.push_back(at);
    }
    for (int i = 0; i < 3; ++i) host.RunFrame(1.0 / 60.0);
    if (const char* shot = std::getenv("TV_ENEMY_SHOT")) {
        EXPECT_TRUE(drawing->SaveScreenshot(shot, error)) << error;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const engine::Vector3 screen = lens->WorldToScreenPoint(places[i]);
        // Screen y counts up from the bottom, pixel rows down from the top: y 0.6 projects to 180
        // + 72 = 252, which is row 108.
        const engine::Color seen = drawing->PixelAt(static_cast<int>(screen.x), 360 - static_cast<int>(screen.y));
        EXPECT_FALSE(seen.r == 0.0f && seen.g == 0.0f && seen.b == 1.0f) << names[i] << " is not drawn at its place";
    }
}

}  // namespace
