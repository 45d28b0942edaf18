#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../src/app/GameSession.h"
#include "character/ShamanCommonCharacter.h"
#include "core/DataStreamManager.h"
#include "core/UserDataManager.h"
#include "engine/audio/SoundOutput.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "objects/StagePatternObjectGateTrap.h"
#include "objects/StagePatternObjectMaskTile.h"
#include "objects/StagePatternObjectPointObject.h"
#include "objects/StagePatternObjectSignsObject.h"
#include "stage/StagePatternObjectSet.h"
#include "support/TempFolder.h"
#include "support/core/SaveFolderGame.h"

// Things stand on what they stand on: the game run in a stage, and at every sampled frame the
// lowest drawn pixel of the resting character, signs, gates and flags on the screen measured
// against the top of the ground under them, by the rectangles the renderer reports. In the same
// run, nothing of the stage's terrain and objects that overlaps the character is drawn over it.
namespace {

namespace fs = std::filesystem;

constexpr double FrameSeconds = 1.0 / 60.0;
// Pixels of the art (240 to a world unit), whatever the screen.
constexpr float ArtPixelsPerUnit = 240.0f;
constexpr float FeetSlackPixels = 2.0f;
// Farther than this above or below any ground, a thing is not standing on it.
constexpr float StandingReach = 0.25f;

bool StandsOn(const std::string& tag) {
    static const std::set<std::string> tags = {"GROUND",        "PLATFORM1",     "PLATFORM2",  "PLATFORM3",
                                               "STATIC_OBJECT", "BROKEN_OBJECT", "GATE_OBJECT"};
    return tags.count(tag) > 0;
}

// Rows of the frame, from its stored bottom up, in which no pixel is at least half opaque (a shadow
// or a soft edge does not hold anything up).
int ClearRowsAtTheBottom(engine::Renderer& renderer, const engine::Component* owner) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(owner);
    const engine::Atlas* atlas = sprite != nullptr ? sprite->CurrentAtlas() : nullptr;
    const engine::AtlasFrame* frame = sprite != nullptr ? sprite->CurrentFrame() : nullptr;
    if (frame == nullptr || atlas == nullptr) return 0;
    for (int row = 0; row < frame->h; ++row) {
        const int y = frame->y + frame->h - 1 - row;
        if (y < 0 || y >= atlas->Height()) return row;
        for (int x = frame->x; x < frame->x + frame->w && x < atlas->Width(); ++x) {
            if (renderer.AtlasPixelAt(*atlas, x, y).a >= 128.0f / 255.0f) return row;
        }
    }
    return frame->h;
}

bool Resting(const engine::GameObject& object) {
    if (const auto* character = object.GetComponent<ShamanCommonCharacter>()) {
        const auto state = character->CurrentCharacterState();
        return state == ShamanCommonCharacter::CharacterState::Wait;
    }
    // An opened gate sinks into the ground on purpose.
    if (const auto* gate = object.GetComponent<StagePatternObjectGateTrap>()) {
        return gate->CurrentState() == StagePatternObjectGateTrap::StateMachine::Idle;
    }
    return object.GetComponent<StagePatternObjectSignsObject>() != nullptr ||
           object.GetComponent<StagePatternObjectPointObject>() != nullptr;
}

// A piece of a pattern set (terrain, platforms, pick-ups, enemies and other objects); mask tiles are
// drawn in front of the character on purpose.
bool PartOfTheStage(const engine::GameObject& object) {
    return object.GetComponent<StagePatternObjectMaskTile>() == nullptr &&
           object.GetComponentInParent<StagePatternObjectSet>() != nullptr;
}

// Overlap of two drawn rectangles by more than a soft edge, in both directions.
bool Overlap(const engine::Renderer::DrawnQuad& a, const engine::Renderer::DrawnQuad& b) {
    constexpr float Edge = 2.0f;
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > Edge &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > Edge;
}

// Runs the stage and looks at every `every`-th frame.
class FeetFrontend : public GameFrontend {
public:
    FeetFrontend(const RunOptions& options, int every) : _options(options), _every(every) {}

    std::unique_ptr<engine::Renderer> MakeRenderer(engine::Engine& host, std::string& error) override {
        return engine::Renderer::CreateHeadless(host, _options.width, _options.height, error);
    }

    int RunFrames(engine::Engine& host, engine::Device&, engine::SoundOutput& sound) override {
        engine::Renderer* renderer = host.Systems().Find<engine::Renderer>();
        if (renderer == nullptr) return 1;
        std::vector<engine::Renderer::DrawnQuad> drawn;
        for (std::int64_t frame = 1; frame <= _options.frames; ++frame) {
            const bool look = frame % _every == 0;
            renderer->ReportDrawing(look ? &drawn : nullptr);
            drawn.clear();
            host.RunFrame(FrameSeconds);
            sound.Update(FrameSeconds);
            if (host.TakeSceneLoadError()) return 1;
            if (look) Look(host, drawn, frame);
        }
        renderer->ReportDrawing(nullptr);
        return 0;
    }

    bool Silent() const override { return true; }

    std::vector<std::string> faults;
    std::vector<std::string> drawnOver;
    int measured = 0;

private:
    void Look(engine::Engine& host, const std::vector<engine::Renderer::DrawnQuad>& drawn, std::int64_t frame) {
        engine::Renderer& renderer = *host.Systems().Find<engine::Renderer>();
        engine::GameObject* cameraObject = engine::GameObject::FindWithTag("MainCamera");
        const auto* camera = cameraObject != nullptr ? cameraObject->GetComponent<engine::Camera>() : nullptr;
        if (camera == nullptr) return;
        const float pixels = camera->PixelsPerWorldUnit();
        const float height = static_cast<float>(_options.height);
        const engine::Vector3 eye = camera->GetTransform().Position();
        std::map<const engine::GameObject*, float> lowest;  // screen y, down
        std::map<const engine::GameObject*, float> highest;
        // The ground's top is where its drawn grass begins; ground pieces carry no collider of their own
        // in the pattern sets, so the collider under a piece's middle is measured.
        for (const engine::Renderer::DrawnQuad& quad : drawn) {
            if (quad.owner == nullptr) continue;
            const engine::GameObject& object = quad.owner->GetGameObject();
            if (object.Tag() == "GROUND" && object.GetComponent<engine::BoxCollider>() == nullptr) {
                float& top = highest.try_emplace(&object, height).first->second;
                top = std::min(top, quad.y);
            }
            if (!Resting(object)) continue;
            const auto* sprite = dynamic_cast<const engine::Sprite*>(quad.owner);
            const engine::AtlasFrame* frame = sprite != nullptr ? sprite->CurrentFrame() : nullptr;
            const float rowPixels = frame != nullptr && frame->h > 0 ? quad.h / static_cast<float>(frame->h) : 0.0f;
            float& bottom = lowest.try_emplace(&object, 0.0f).first->second;
            bottom = std::max(
                bottom, quad.y + quad.h - rowPixels * static_cast<float>(ClearRowsAtTheBottom(renderer, quad.owner)));
        }
        // The character's own sprite first, then whatever of the stage is drawn after it on top of it.
        const engine::Renderer::DrawnQuad* character = nullptr;
        for (const engine::Renderer::DrawnQuad& quad : drawn) {
            if (character == nullptr) {
                if (quad.owner != nullptr &&
                    quad.owner->GetGameObject().GetComponent<ShamanCommonCharacter>() != nullptr) {
                    character = &quad;
                }
                continue;
            }
            if (quad.owner == nullptr || !PartOfTheStage(quad.owner->GetGameObject()) || !Overlap(*character, quad))
                continue;
            char line[200];
            std::snprintf(line, sizeof line, "frame %lld: %s is drawn over the character",
                          static_cast<long long>(frame), quad.owner->GetGameObject().Name().c_str());
            drawnOver.emplace_back(line);
        }
        engine::PhysicsWorld& world = engine::PhysicsWorld::Of(host);
        const auto groundUnder = [&](const engine::GameObject* object, float x, float y) {
            for (const engine::RaycastHit& hit : world.RaycastAll(engine::Vector2{x, y + StandingReach},
                                                                  engine::Vector2{0.0f, -1.0f}, 2.0f * StandingReach)) {
                const engine::BoxCollider& collider = hit.Collider();
                if (collider.IsTrigger() || &collider.GetGameObject() == object || !StandsOn(collider.Tag())) continue;
                const engine::Bounds bounds = collider.WorldBounds();
                return bounds.center.y + bounds.extents.y;
            }
            return NAN;
        };
        // The grass of a ground piece begins where the collider under it begins: that is where things stand.
        for (const auto& [object, top] : highest) {
            if (top <= 0.0f || top >= height) continue;
            const float drawnTop = eye.y + (height / 2.0f - top) / pixels;
            const engine::Vector3 at = object->GetTransform().Position();
            const float ground = groundUnder(object, at.x, drawnTop);
            if (std::isnan(ground)) continue;
            ++measured;
            const float off = (drawnTop - ground) * ArtPixelsPerUnit;
            if (std::fabs(off) > FeetSlackPixels) {
                char line[200];
                std::snprintf(line, sizeof line,
                              "frame %lld: ground %s at x %.2f: its grass begins %+.0f px from the top",
                              static_cast<long long>(frame), object->Name().c_str(), at.x, off);
                faults.emplace_back(line);
            }
        }
        for (const auto& [object, bottom] : lowest) {
            if (bottom <= 0.0f || bottom >= height) continue;
            const float feet = eye.y + (height / 2.0f - bottom) / pixels;
            const engine::Vector3 at = object->GetTransform().Position();
            const float ground = groundUnder(object, at.x, feet);
            if (std::isnan(ground)) continue;
            ++measured;
            const float off = (feet - ground) * ArtPixelsPerUnit;
            if (std::fabs(off) > FeetSlackPixels) {
                char line[200];
                std::snprintf(line, sizeof line,
                              "frame %lld: %s at x %.2f: lowest pixel %+.0f px from the ground's top",
                              static_cast<long long>(frame), object->Name().c_str(), at.x, off);
                faults.emplace_back(line);
            }
        }
    }

    const RunOptions& _options;
    int _every;
};

class StageFeetTest : public ::testing::TestWithParam<int> {
protected:
    void WriteSave(const fs::path& data, int stage) {
        SaveFolderGame game(data);
        ASSERT_EQ(game.Load(), DataStreamManager::LoadNoFile);
        game.UserData().MakeUserData();
        for (int level = 2; level <= stage; ++level) game.UserData().CreateStagePlayInfo(level);
        game.UserData().LastStageLevel = stage;
        game.UserData().SelectStageLevel = stage;
        ASSERT_EQ(game.Save(), DataStreamManager::SaveDone);
    }

    support::TempFolder folder;
};

TEST_P(StageFeetTest, ThingsStandOnTheGroundAndTheCharacterIsDrawnInFront) {
    const int stage = GetParam();
    char name[16];
    std::snprintf(name, sizeof name, "stage%02d.txt", stage);
    const fs::path script = fs::current_path() / "tests" / "e2e" / "stages" / name;
    if (!fs::exists(script)) GTEST_SKIP() << "no recorded play " << script;
    WriteSave(folder.Path() / "data", stage);
    if (HasFatalFailure()) return;
    RunOptions options;
    options.headless = true;
    options.frames = 1800;
    options.seed = 1;
    options.dataDir = folder.Path() / "data";
    options.inputScript = script;
    options.scene = "MainGameScene";
    FeetFrontend frontend(options, 30);
    ASSERT_EQ(GameSession::Run(options, fs::current_path() / "assets", frontend), 0);
    EXPECT_GT(frontend.measured, 0) << "nothing standing was seen";
    std::ostringstream report;
    for (const std::string& fault : frontend.faults) report << "  stage " << stage << ", " << fault << "\n";
    EXPECT_TRUE(frontend.faults.empty()) << report.str();
    std::ostringstream over;
    for (const std::string& fault : frontend.drawnOver) over << "  stage " << stage << ", " << fault << "\n";
    EXPECT_TRUE(frontend.drawnOver.empty()) << over.str();
}

INSTANTIATE_TEST_SUITE_P(Stages, StageFeetTest, ::testing::Values(1, 4, 5, 10, 15, 20));

}  // namespace
