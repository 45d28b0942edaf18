/*
 * Checks the camera's conversions between world, screen and viewport against values worked out by
 * hand, on screens of several shapes. The parameterized fixture gives its engine a headless
 * renderer first and then a tagged camera, so the same test body runs for each row of width,
 * height and orthographic size. The other tests build their own engine to check lookup by tag, the
 * aspect used without a renderer, and how the culling mask treats layer bits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Vector3;

// A screen in pixels with the orthographic size, which is half the height of the view in world
// units.
struct ScreenCase {
    int width;
    int height;
    float size;
};

class CameraConversionTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // The renderer joins the systems before the camera is used, because the aspect comes from its
    // screen. A failed assertion here keeps the test body from running, so the body may use the
    // camera unchecked.
    void SetUp() override {
        std::string error;
        auto renderer = engine::Renderer::CreateHeadless(host, GetParam().width, GetParam().height, error);
        ASSERT_NE(renderer, nullptr) << error;
        host.Systems().Add(std::move(renderer));
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        // Off the origin on both axes, so a conversion that leaves out the camera's position
        // fails.
        object->GetTransform().SetPosition({3.0f, -1.5f, -10.0f});
        camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = GetParam().size;
    }

    engine::Engine host;
    engine::Camera* camera = nullptr;
};

TEST_P(CameraConversionTest, WorldScreenAndViewportAgree) {
    const ScreenCase& screen = GetParam();
    // Both numbers are cast first: integer division would turn 1280 / 720 into 1.
    float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    EXPECT_FLOAT_EQ(camera->Aspect(), aspect);
    // For 1024 x 768 with size 1.2 the view is 2.4 high and 2.4 * 4 / 3 = 3.2 wide.
    EXPECT_FLOAT_EQ(camera->WorldViewSize().x, 2.0f * screen.size * aspect);
    EXPECT_FLOAT_EQ(camera->WorldViewSize().y, 2.0f * screen.size);

    // The camera's own position is the middle of the screen; the view's corners are the screen's.
    Vector3 middle = camera->WorldToScreenPoint({3.0f, -1.5f, 0.0f});
    EXPECT_NEAR(middle.x, screen.width / 2.0f, 1e-3);
    EXPECT_NEAR(middle.y, screen.height / 2.0f, 1e-3);
    // The z of a screen point is the distance in front of the camera, here 0 - (-10) = 10, not the
    // world z.
    EXPECT_NEAR(middle.z, 10.0f, 1e-5);
    // On 1280 x 720 with size 1 this is about (4.78, -0.5) and must land on (1280, 720), so screen
    // y grows upward. Its z of 2 must not change x or y.
    Vector3 topRight{3.0f + screen.size * aspect, -1.5f + screen.size, 2.0f};
    Vector3 corner = camera->WorldToScreenPoint(topRight);
    EXPECT_NEAR(corner.x, static_cast<float>(screen.width), 1e-2);
    EXPECT_NEAR(corner.y, static_cast<float>(screen.height), 1e-2);
    Vector3 viewport = camera->WorldToViewportPoint(topRight);
    EXPECT_NEAR(viewport.x, 1.0f, 1e-5);
    EXPECT_NEAR(viewport.y, 1.0f, 1e-5);
    // In the other direction z = 10 is again a distance from the camera, giving world z = -10 + 10
    // = 0.
    Vector3 bottomLeft = camera->ViewportToWorldPoint({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(bottomLeft.x, 3.0f - screen.size * aspect, 1e-4);
    EXPECT_NEAR(bottomLeft.y, -1.5f - screen.size, 1e-4);
    EXPECT_NEAR(bottomLeft.z, 0.0f, 1e-5);

    // Round trips, and the pixel scale of the screen.
    for (Vector3 world : {Vector3{0.0f, 0.0f, 0.0f}, Vector3{-7.25f, 4.5f, 1.0f}, Vector3{12.0f, -3.0f, 5.0f}}) {
        // All the points lie outside the view, whose half width stays below 1.8 around x = 3, so a
        // conversion that clamped to the screen would not bring them back.
        Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-3);
        EXPECT_NEAR(back.y, world.y, 1e-3);
        EXPECT_NEAR(back.z, world.z, 1e-4);
    }
    // 720 / 2 = 360 pixels to the unit in the first case, 768 / 2.4 = 320 in the second.
    EXPECT_FLOAT_EQ(camera->PixelsPerWorldUnit(), screen.height / (2.0f * screen.size));
}

// 16:9, 4:3 and 3:2 with the orthographic sizes the game's camera sizer picks for them.
INSTANTIATE_TEST_SUITE_P(Screens, CameraConversionTest,
                         ::testing::Values(ScreenCase{1280, 720, 1.0f}, ScreenCase{1024, 768, 1.2f},
                                           ScreenCase{1080, 720, 1.07f}));

TEST(CameraTest, FindsTheTaggedCamerasAndFollowsTheScreenSize) {
    engine::Engine host;
    std::string error;
    host.Systems().Add(engine::Renderer::CreateHeadless(host, 1024, 768, error));
    engine::GameObject* main = engine::GameObject::Create("Main");
    main->SetTag(engine::Camera::MainCameraTag);
    auto* mainCamera = main->AddComponent<engine::Camera>();
    engine::GameObject* parallax = engine::GameObject::Create("Parallax");
    parallax->SetTag(engine::Camera::ParallaxCameraTag);
    auto* parallaxCamera = parallax->AddComponent<engine::Camera>();
    EXPECT_EQ(engine::Camera::Main(), mainCamera);
    // The tag is spelled out here, though it was set from the constant, so the constant's text is
    // checked as well.
    EXPECT_EQ(engine::Camera::FindWithTag("ParallaxCamera"), parallaxCamera);
    EXPECT_FLOAT_EQ(mainCamera->Aspect(), 1024.0f / 768.0f);
    main->SetActive(false);
    // An inactive object's camera is not found, and the parallax camera does not step in for it.
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

TEST(CameraTest, WithoutARendererTheScreenIsTheDefaultOne) {
    engine::Engine host;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.0f / 720.0f);
}

// A set bit shows its layer, so Culls(n) is true where bit n is clear. Bit 31 is the sign bit of
// the int mask and must work like the others. A layer past 31 has no bit, so it is culled even by
// -1, where all bits are set.
TEST(CameraTest, TheCullingMaskPicksLayers) {
    engine::Engine host;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->cullingMask = (1 << 10) | (1 << 31);
    EXPECT_FALSE(camera->Culls(10));
    EXPECT_FALSE(camera->Culls(31));
    EXPECT_TRUE(camera->Culls(0));
    camera->cullingMask = -1;
    EXPECT_FALSE(camera->Culls(0));
    EXPECT_TRUE(camera->Culls(32));
}

}  // namespace
