/*
 * Collects a set's objects, measures their terrain, places the set against its neighbour and then
 * follows the character to switch visibility. The steps build on each other: Awake reads the
 * screen size, SetPatternObjectList fills the list that SetPatternSetSize measures, and
 * ReadyPatternSetPosition needs that size and offset for both this set and the one in front.
 * Events from the objects come back through PatternObjectStateEvent, which relays them or spawns
 * pooled drops; the drops stay listed until they report that they are gone.
 */
#include "stage/PatternObjectSet.h"

#include <array>
#include <string_view>

#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "stage/GameStageSet.h"
#include "stage/KZDropObject.h"
#include "stage/PatternObject.h"
#include "stage/PoolManager.h"

namespace {

constexpr std::string_view GoldCoin = "DropCoinObject_GoldCoin1";
constexpr std::string_view Banana1 = "DropFoodObject_Banana1";
constexpr std::string_view Banana3 = "DropFoodObject_Banana3";
constexpr std::string_view GoldEgg = "DropFoodObject_GoldEgg1";
constexpr std::string_view Grapes = "DropFoodObject_Grapes1";
constexpr std::string_view GreenApple = "DropFoodObject_GreenApple1";
constexpr std::string_view Melon = "DropFoodObject_Melon1";
constexpr std::string_view Pineapple = "DropFoodObject_Pineapple1";
constexpr std::string_view RedApple = "DropFoodObject_RedApple1";
constexpr std::string_view Strawberry = "DropFoodObject_Strawberry1";
constexpr std::string_view BulletWeapon = "DropItemObject_BulletWeapon1";
constexpr std::string_view Key4 = "DropKeyCollectionObject_Key4";

constexpr int RandomSide = KZDropObject::DropEitherSide;

// Relies on Range leaving out its upper bound, since N itself would index past the end.
template <std::size_t N>
std::string_view Draw(const std::array<std::string_view, N>& names) {
    return names[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

}  // namespace

void PatternObjectSet::Awake() {
    _thisGameObject = &GetGameObject();
    _screenCenterPosition = {0.0f, 0.0f};
    if (engine::Camera* camera = engine::Camera::Main()) {
        _screenSize = camera->WorldViewSize();
    } else {
        engine::Log::Error("PatternObjectSet \"" + GetGameObject().Name() +
                           "\": no main camera to measure the screen by");
    }
}

// Undoes the offsets used in placing the set. On a screen 10 wide, terrain from 0 to 30 has offset
// -15 and a first position of -5, and this returns -5 + 5 + 15 - 15 = 0.
engine::Vector2 PatternObjectSet::PatternSetOriginalPosition() const {
    engine::Vector3 p = GetTransform().Position();
    return {p.x + _screenSize.x * 0.5f - _patternSetCenterPosition.x - _patternSetSize.x * 0.5f,
            p.y + _screenSize.y * 0.5f - _patternSetCenterPosition.y - _patternSetSize.y * 0.5f};
}

void PatternObjectSet::SetActivePatternObjectSet(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void PatternObjectSet::SetPatternObjectList() {
    _patternObjectList.clear();
    // The callback holds a handle, not a bare pointer, so an object that raises its event after
    // the set is gone reaches nobody.
    engine::Handle<PatternObjectSet> self = this;
    UserDataManager* userData = Managers::UserData();
    for (PatternObject* object : GetGameObject().GetComponentsInChildren<PatternObject>(false)) {
        _patternObjectList.emplace_back(object);
        object->PatternObjectStateEvent.Subscribe([self](PatternObject* sender, int state) {
            if (self) self->PatternObjectStateEvent(sender, state);
        });
        if (object->IsAchievementElement()) userData->GameStageTotalAchievementElementCount += 1;
    }
    // This only forgets the drops; it does not send them back to the pool.
    _dropObjectList.clear();
}

void PatternObjectSet::SetPatternSetSize() {
    bool any = false;
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    for (const auto& handle : _patternObjectList) {
        PatternObject* object = handle.Get();
        if (object == nullptr || !object->IsTerrain()) continue;
        engine::Vector3 l = object->GetTransform().LocalPosition();
        engine::Vector2 s = object->SpriteSize();
        engine::Vector2 c = object->SpriteCenter();
        float objectLeft = l.x - s.x + c.x, objectRight = l.x + s.x + c.x;
        float objectBottom = l.y - s.y + c.y, objectTop = l.y + s.y + c.y;
        // The first terrain object seeds the bounds, which keeps the origin out of them: pieces
        // spanning 5 to 8 and 8 to 12 give a width of 7, not 12.
        if (!any) {
            left = objectLeft, right = objectRight, bottom = objectBottom, top = objectTop;
            any = true;
            continue;
        }
        left = std::min(left, objectLeft);
        right = std::max(right, objectRight);
        bottom = std::min(bottom, objectBottom);
        top = std::max(top, objectTop);
    }
    float width = right - left;
    float centreX = left + width * 0.5f;
    // Terrain no wider than the screen is treated as one full screen centred on it. With a screen
    // of 10, terrain 6 wide centred at 2 is stored as width 10 and offset 0, not 6 and -2.
    if (isFullScreenSizeWidth && width <= _screenSize.x) {
        width = _screenSize.x;
        centreX = _screenCenterPosition.x;
    }
    float height = top - bottom;
    float centreY = bottom + height * 0.5f;
    if (isFullScreenSizeHeight && height <= _screenSize.y) {
        height = _screenSize.y;
        centreY = _screenCenterPosition.y;
    }
    _patternSetSize = {width, height};
    // What is stored is the way from the terrain's centre to the screen's centre, so its sign is
    // reversed: terrain centred at 15 gives -15. The placement formulas count on that sign.
    _patternSetCenterPosition = {_screenCenterPosition.x - centreX, _screenCenterPosition.y - centreY};
}

void PatternObjectSet::ReadyPatternSetPosition(PatternObjectSet* front, int stageSetCreateMode) {
    const engine::Vector2 screen = _screenSize;
    const engine::Vector2 c = _patternSetCenterPosition;
    const engine::Vector2 s = _patternSetSize;
    engine::Transform& transform = GetTransform();
    const float z = transform.Position().z;
    const float firstX = s.x * 0.5f + c.x - screen.x * 0.5f;
    // Layout modes 1 to 3 map to the enum's 0 to 2. Any other number keeps the earlier mode, which
    // FrameLateUpdate uses to choose its axis.
    if (stageSetCreateMode >= 1 && stageSetCreateMode <= 3) {
        _currentPatternObjectSetCreateMode = static_cast<PatternObjectSetCreateMode>(stageSetCreateMode - 1);
    }
    // The first set puts its left terrain edge on the left edge of a screen centred at 0.
    if (front == nullptr) {
        transform.SetPosition({firstX, 0.0f, z});
        return;
    }
    const engine::Vector3 f = front->GetTransform().Position();
    const engine::Vector2 cf = front->_patternSetCenterPosition;
    const engine::Vector2 sf = front->_patternSetSize;
    using Layout = GameStageSet::StageSetCreateMode;
    switch (static_cast<Layout>(stageSetCreateMode)) {
        case Layout::HORIZONTAL:
            // Makes this set's left edge meet the front's right edge. If the front is 30 wide at
            // -5 with offset -15, a set 20 wide with offset -10 goes to -10 + 10 + 15 - 5 + 15 =
            // 25, where the front ends.
            transform.SetPosition({c.x + s.x * 0.5f + sf.x * 0.5f + f.x - cf.x, 0.0f, z});
            break;
        case Layout::VERTICAL_UP:
            transform.SetPosition({firstX, c.y + s.y * 0.5f + sf.y * 0.5f + f.y - cf.y, z});
            break;
        case Layout::VERTICAL_DOWN:
            // The top edge goes half a screen below the front's position, which is the front's
            // bottom edge when that set is one screen high with offset 0.
            transform.SetPosition({firstX, c.y + f.y - screen.y * 0.5f - s.y * 0.5f, z});
            break;
        default:
            break;
    }
}

void PatternObjectSet::FrameUpdate(float deltaTime, engine::Vector3 characterPosition) {
    // Indexing, with the size read again each turn, keeps the walk valid if an object's update
    // changes the list.
    for (std::size_t i = 0; i < _patternObjectList.size(); ++i) {
        PatternObject* object = _patternObjectList[i].Get();
        if (object == nullptr) continue;
        if (object->patternObjectType == PatternObject::PatternObjectType::ENEMY_THROW ||
            object->patternObjectType == PatternObject::PatternObjectType::ENEMY_GHOST) {
            object->FrameUpdate(deltaTime, characterPosition);
        }
    }
}

void PatternObjectSet::FrameLateUpdate(float deltaTime, engine::Vector3 characterPosition) {
    (void)deltaTime;
    const bool horizontal = _currentPatternObjectSetCreateMode == PatternObjectSetCreateMode::HORIZONTAL;
    const float c = horizontal ? characterPosition.x : characterPosition.y;
    const float w = horizontal ? _screenSize.x : _screenSize.y;
    const engine::Vector2 original = PatternSetOriginalPosition();
    const float o = horizontal ? original.x : original.y;
    const float l = horizontal ? _patternSetSize.x : _patternSetSize.y;
    // The margins bring a set in early and let it go late. With a screen of 10, a length of 30 and
    // an origin of 0, it is in view from -25 up to but not including 40.
    const bool inView = c + w >= o - l * 0.5f && c - w < o + l;
    if (_isVisible && !inView) {
        // The hooks run only on a change and before the flag flips, so IsVisible still gives the
        // old answer inside them.
        OnPatternObjectSetInvisible();
        _isVisible = false;
    } else if (!_isVisible && inView) {
        OnPatternObjectSetVisible();
        _isVisible = true;
    }
}

void PatternObjectSet::PatternObjectStateEvent(PatternObject* patternObject, int state) {
    if (state < FirstObjectCode) {
        PatternObjectSetEvent.Raise(this, patternObject, state);
        return;
    }
    // A relayed code may come without an object, but a drop needs one for its position.
    if (patternObject == nullptr) return;
    if ((state >= DropCoinCode && state <= DropHighFoodCode) || state == DropBossCode)
        SpawnDrops(*patternObject, state);
}

void PatternObjectSet::SpawnDrops(PatternObject& raiser, int code) {
    const int direction = raiser.DropItemDirection().value_or(RandomSide);
    switch (code) {
        case DropCoinCode:
            SpawnDrop(raiser, GoldCoin, direction);
            return;
        case DropCoinOrPickUpCode:
            SpawnDrop(raiser, Draw(std::array{GoldCoin, Strawberry, Grapes, BulletWeapon}), direction);
            return;
        case DropFruitCode: {
            // Six of the seven equal rolls name a fruit directly and the seventh draws again, so
            // green apple, strawberry and red apple each come 5 times in 28, grapes, pineapple and
            // melon 4 times, and the banana once.
            const int index = engine::Random::Range(0, 7);
            static constexpr std::array first{GreenApple, Strawberry, Grapes, Pineapple, RedApple, Melon};
            std::string_view name = index < 6 ? first[static_cast<std::size_t>(index)]
                                              : Draw(std::array{GreenApple, Strawberry, RedApple, Banana1});
            SpawnDrop(raiser, name, direction);
            return;
        }
        case DropLargeFruitCode:
            SpawnDrop(raiser, Draw(std::array{Banana1, Pineapple, Melon}), direction);
            return;
        case DropHighFoodCode:
            SpawnDrop(raiser, Draw(std::array{Banana3, GoldEgg, Banana1}), direction);
            return;
        case DropBossCode: {
            // The boss's drops use fixed directions instead of the raiser's choice. The key comes
            // first and the first failed spawn ends the list, so a short pool costs the later
            // fruit and coins; a full run gives seven pick-ups.
            if (!SpawnDrop(raiser, Key4, 0)) return;
            if (!SpawnDrop(raiser, Banana3, 2)) return;
            struct Fruit {
                std::string_view name;
                int direction;
            };
            static constexpr std::array<Fruit, 6> fruit{
                {{GreenApple, 1}, {Strawberry, 1}, {Grapes, 3}, {Pineapple, 3}, {RedApple, 3}, {Melon, 3}}};
            for (int i = 0; i < 2; ++i) {
                // Each draw is independent, so the same fruit can come twice.
                const Fruit& drawn = fruit[static_cast<std::size_t>(engine::Random::Range(0, 6))];
                if (!SpawnDrop(raiser, drawn.name, drawn.direction)) return;
            }
            for (int i = 0; i < 3; ++i) {
                if (!SpawnDrop(raiser, GoldCoin, RandomSide)) return;
            }
            return;
        }
        default:
            return;  // 900003: the roll gave nothing
    }
}

bool PatternObjectSet::SpawnDrop(PatternObject& raiser, std::string_view pooledName, int direction) {
    engine::GameObject* object = PoolManager::Spawn(pooledName);
    if (object == nullptr) return false;
    KZDropObject* drop = object->GetComponent<KZDropObject>();
    if (drop == nullptr) {
        engine::Log::Error("pooled \"" + std::string(pooledName) + "\" is not a dropped pick-up");
        // The object has already left the pool, so it must be handed back before giving up.
        PoolManager::Despawn(object);
        return false;
    }
    const engine::Vector3 r = raiser.GetTransform().Position();
    const engine::Vector2 rc = raiser.SpriteCenter();
    const engine::Vector2 rs = raiser.SpriteSize();
    const engine::Vector2 ds = drop->SpriteSize();
    drop->ResetDropObject({r.x - rc.x, r.y - rc.y - rs.y * 0.5f - ds.y * 0.5f, r.z}, direction);
    engine::Handle<PatternObjectSet> self = this;
    drop->DropObjectEvent.Subscribe([self](KZDropObject* sender, int state) {
        if (self) self->DropObjectEvent(sender, state);
    });
    _dropObjectList.emplace_back(drop);
    return true;
}

void PatternObjectSet::DropObjectEvent(KZDropObject* dropObject, int state) {
    if (state != KZDropObject::GoneState) return;
    // Entries whose pick-up no longer exists are swept out along with the sender.
    std::erase_if(_dropObjectList,
                  [dropObject](const engine::Handle<KZDropObject>& drop) { return !drop || drop.Get() == dropObject; });
}
