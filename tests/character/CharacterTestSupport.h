#pragma once

// A small stage for the shaman: the engine on the shipped assets, the services with the starter
// save and the built-in balance, a main camera, the character from its template and a driver that
// calls it the way the game manager does (input, then FrameUpdate; FrameLateUpdate in the late pass).
// Colliders are added with their tags as fixtures need them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "character/CharacterComponents.h"
#include "character/ShamanCharacterBubbleMode.h"
#include "character/ShamanCommonCharacter.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteClip.h"
#include "stage/KZDropObject.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactReport.h"
#include "stage/StageComponents.h"
#include "support/FakePlatform.h"
#include "support/LogCapture.h"
#include "support/core/ServiceHolder.h"

namespace charactertest {

using State = ShamanCommonCharacter::CharacterState;
inline constexpr float Frame = 1.0f / 60.0f;

// Calls the character as the game manager does each frame.
class CharacterDriver : public engine::Component {
public:
    using Input = std::function<void(ShamanCommonCharacter&, float)>;
    ShamanCommonCharacter* character = nullptr;
    Input input;
    bool lateRide = true;

protected:
    void Update() override {
        float dt = engine::Time::DeltaTime();
        if (input) input(*character, dt);
        character->FrameUpdate(dt);
    }
    void LateUpdate() override {
        if (lateRide) character->FrameLateUpdate(engine::Time::DeltaTime());
    }
};

struct ObjectReport {
    PatternObject* object;
    int code;
    ShamanContactReport report;
};

class CharacterStage : public ::testing::Test {
protected:
    CharacterStage() {
        const char* assets = std::getenv("TV_ASSETS_DIR");
        _engine.SetAssetsRoot(assets != nullptr ? assets : "assets");
        engine::BoxCollider::Register(_engine.Registry());
        engine::RenderComponents::Register(_engine.Registry());
        StageComponents::Register(_engine.Registry());
        CharacterComponents::Register(_engine.Registry());
        // Sprites and clips read the shipped atlases; nothing is drawn.
        _engine.Systems().Add(std::make_unique<engine::AtlasCache>(_engine));
        _engine.Systems().Add(std::make_unique<engine::SpriteClipCache>(_engine));
    }

    // The services with the starter save and the built-in balance (character 1001, level 1).
    void MakeServices() {
        static const GameBalanceDataManagerAccess balanceAccess;
        support::Services<GameBalanceDataManager> services =
            support::MakeServices<GameBalanceDataManager>(balanceAccess);
        UserData = services.userData;
        Balance = services.balance;
        UserData->MakeUserData();
        Balance->MakeGameBalanceData();
    }

    void MakeCamera(engine::Vector3 position = {0.0f, 0.0f, -10.0f}, float orthographicSize = 1.2f) {
        CameraObject = engine::GameObject::Create("Main Camera");
        CameraObject->SetTag(engine::Camera::MainCameraTag);
        CameraObject->GetTransform().SetPosition(position);
        CameraObject->AddComponent<engine::Camera>()->orthographicSize = orthographicSize;
    }

    // Services (unless made already), camera, the character at `position`, subscribed and
    // initialised, limits far apart.
    void MakeCharacter(engine::Vector3 position) {
        if (UserData == nullptr) MakeServices();
        if (CameraObject == nullptr) MakeCamera();
        engine::Template found = ShamanCommonCharacter::FindCharacterTemplate(1001);
        ASSERT_TRUE(found);
        engine::GameObject* made = found.Instantiate(position);
        ASSERT_NE(made, nullptr);
        Character = made->GetComponent<ShamanCommonCharacter>();
        ASSERT_NE(Character, nullptr);
        Character->ShamanCharacterStateEvent.Subscribe(
            [this](ShamanCommonCharacter*, int code) { States.push_back(code); });
        Character->ShamanCharacterSpeedEvent.Subscribe(
            [this](ShamanCommonCharacter*, float speed) { Speeds.push_back(speed); });
        Character->ShamanCharacterGetObjectEvent.Subscribe([this](const ShamanContactReport& report) {
            Objects.push_back({report.po, report.code, report});
        });
        Character->ShamanCharacterGetDropObjectEvent.Subscribe([this](const ShamanContactReport& report) {
            Drops.push_back({report.dropObject, report.code});
        });
        Character->Initialize();
        Character->CharacterMoveLimitedPositionX(100.0f, -100.0f);
        Driver = engine::GameObject::Create("Driver")->AddComponent<CharacterDriver>();
        Driver->character = Character;
    }

    // The character with its feet on a top at `top`.
    void MakeCharacterOn(float x, float top) {
        MakeCharacter({x, top + 1.0f, 0.0015f});
        Place({x, StandY(top), 0.0015f});
    }

    // Puts the character into a state and runs the frame in which its routine takes over.
    void Enter(State state) {
        Set(state);
        Run(1);
    }
    void Set(State state);

    // A collider with a tag; `owner` adds a component (a stand-in) to its object before it wakes.
    engine::GameObject* Box(const std::string& tag, engine::Vector2 center, engine::Vector2 size,
                            const std::function<void(engine::GameObject&)>& owner = {}) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetActive(false);
        object->SetTag(tag);
        object->GetTransform().SetPosition({center.x, center.y, 0.0f});
        object->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1.0f});
        if (owner) owner(*object);
        object->SetActive(true);
        return object;
    }
    // Ground whose top is at `top`, from x0 to x1.
    engine::GameObject* Ground(float x0, float x1, float top, const std::string& tag = "GROUND") {
        return Box(tag, {(x0 + x1) * 0.5f, top - 0.5f}, {x1 - x0, 1.0f});
    }

    void Run(int frames, float dt = Frame) {
        for (int i = 0; i < frames; ++i) _engine.RunFrame(dt);
    }
    // Runs frames until the condition holds (at most `limit`); the number of frames run.
    int RunUntil(const std::function<bool()>& done, int limit = 600, float dt = Frame) {
        for (int i = 1; i <= limit; ++i) {
            _engine.RunFrame(dt);
            if (done()) return i;
        }
        return -1;
    }

    State CharacterState() const { return Character->CurrentCharacterState(); }
    engine::Vector3 Position() const { return Character->GetTransform().Position(); }
    void Place(engine::Vector3 position) { Character->GetTransform().SetPosition(position); }
    float HalfWidth() const { return Character->SpriteSize().x; }
    float HalfHeight() const { return Character->SpriteSize().y; }
    // The height at which the character stands on a top.
    float StandY(float top) const { return top + Character->SpriteSize().y - Character->SpriteCenter().y; }
    engine::Sprite& CharacterSprite() const { return *Character->GetGameObject().GetComponent<engine::Sprite>(); }
    engine::SpriteAnimator& Animator() const {
        return *Character->GetGameObject().GetComponent<engine::SpriteAnimator>();
    }
    int CountState(int code) const {
        int count = 0;
        for (int state : States) count += state == code ? 1 : 0;
        return count;
    }

    support::FakePlatform Host;
    support::LogCapture Log;
    engine::Engine _engine;
    UserDataManager* UserData = nullptr;
    GameBalanceDataManager* Balance = nullptr;
    engine::GameObject* CameraObject = nullptr;
    ShamanCommonCharacter* Character = nullptr;
    CharacterDriver* Driver = nullptr;
    std::vector<int> States;
    std::vector<float> Speeds;
    std::vector<ObjectReport> Objects;
    std::vector<std::pair<KZDropObject*, float>> Drops;
};

// The setters by state, as the game manager and the character's own rules reach them.
inline void CharacterStage::Set(State state) {
    switch (state) {
        case State::Wait:
            Character->SetCharacterStateWait();
            break;
        case State::Run:
            Character->SetCharacterStateRun();
            break;
        case State::Down:
            Character->DownAction();
            break;
        case State::UndergroundDropEntree:
            Character->SetCharacterStateUndergroundDropEntree();
            break;
        case State::Crash1:
            Character->SetCharacterStateCrash1();
            break;
        case State::Crash2:
            Character->SetCharacterStateCrash2();
            break;
        case State::Dead1:
            Character->SetCharacterStateDead1();
            break;
        case State::Dead2:
            Character->SetCharacterStateDead2();
            break;
        case State::Dead3:
            Character->SetCharacterStateDead3();
            break;
        case State::Revive:
            Character->SetCharacterStateRevive();
            break;
        case State::GameOver:
            Character->SetCharacterStateGameOver();
            break;
        default:
            FAIL() << "no setter in the fixture for state " << static_cast<int>(state);
    }
}

}  // namespace charactertest
