/*
 * Runs the pooled visual effects through EffectSpawner and watches them until they go back. Bursts
 * throw all their cells out at once, emitters release cells over time at a point or around a
 * target, and floating numbers turn a value into glyph sprites that rise. The tests step frames at
 * 60 a second and read the cells, the shown frames and the pool state. Several of them change
 * fields or the global time scale and set them back at the end, because pooled instances and the
 * scale outlive a single effect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "engine/render/Sprite.h"
#include "objects/EffectExplosionCellSpriteObject.h"
#include "objects/EffectObjectBurstType.h"
#include "objects/EffectObjectEmitterType.h"
#include "objects/EffectObjectTwinkleType.h"
#include "objects/EffectSpawner.h"
#include "objects/FontEffectObject.h"
#include "objects/SpriteNumberText.h"

namespace {

using objectstest::ObjectsFixture;
using CellState = EffectCellSpriteObject::FSMState;

class EffectObjectTest : public ObjectsFixture {
protected:
    // Frames until the effect is given back (at most `limit`).
    int FramesUntilReturned(engine::Component* effect, int limit = 200) {
        // A result equal to the limit means the effect was not seen to return. The default of 200
        // frames is about 3.3 seconds, well past the longest lifetime tested with it, 1 second.
        int frames = 0;
        while (effect->GetGameObject().GetComponent<PoolObject>()->IsSpawned() && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    static int ShownCells(const EffectObjectBase& effect) {
        int shown = 0;
        // Hidden cells stay in the list, so the size of Cells() says nothing about what is on
        // show.
        for (const auto& cell : effect.Cells()) shown += cell->IsActiveSpriteObject() ? 1 : 0;
        return shown;
    }
};

TEST_F(EffectObjectTest, EveryEffectComesFromItsPoolAndGoesBackAfterItsLifetime) {
    struct Case {
        std::string_view name;
        float lifetime;
    };
    const Case cases[] = {{EffectSpawner::DamagedBurst, 0.5f},
                          {EffectSpawner::GainBurst, 0.5f},
                          {EffectSpawner::Smoke, 1.0f},
                          {EffectSpawner::Twinkle, 0.5f},
                          {EffectSpawner::EggTwinkle, 0.6f}};
    for (const Case& effect : cases) {
        EffectObjectBase* spawned = nullptr;
        // A burst needs just a point, while an emitter also takes an extent, so the two kinds are
        // spawned by different calls and share the checks through their base class.
        if (effect.name == EffectSpawner::DamagedBurst || effect.name == EffectSpawner::GainBurst) {
            spawned = EffectSpawner::Burst(effect.name, {1.0f, 1.0f, 0.0f});
        } else {
            spawned = EffectSpawner::Emitter(effect.name, {1.0f, 1.0f, 0.0f}, {0.2f, 0.2f});
        }
        ASSERT_NE(spawned, nullptr) << effect.name;
        EXPECT_FLOAT_EQ(spawned->GetTransform().Position().z, -0.5f) << "keeps its own depth";
        int frames = FramesUntilReturned(spawned);
        // Two and a half frames of tolerance: 0.5 seconds is 30 frames, so 28 to 32 pass.
        EXPECT_NEAR(frames / 60.0f, effect.lifetime, 2.5f / 60.0f) << effect.name;
        EXPECT_FALSE(spawned->GetGameObject().ActiveSelf()) << effect.name;
    }
}

TEST_F(EffectObjectTest, ABurstPlacesItsCellsAroundThePointAndTheyFlyOutwards) {
    auto* burst = EffectSpawner::Burst(EffectSpawner::DamagedBurst, {2.0f, 3.0f, 0.0f});
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->Cells().size(), 6u);
    std::vector<engine::Vector3> placed;
    for (const auto& entry : burst->Cells()) {
        auto* cell = static_cast<EffectExplosionCellSpriteObject*>(entry.Get());
        EXPECT_TRUE(cell->IsActiveSpriteObject());
        engine::Vector3 at = cell->GetTransform().Position();
        // The cell keeps the offset it was given, and that offset is added to the burst's centre:
        // 0.04 would put it at x 2.04.
        EXPECT_NEAR(at.x, 2.0f + cell->randomPositionX, 1e-5f);
        EXPECT_LE(std::fabs(cell->randomPositionX), 0.06f + 1e-6f);
        EXPECT_NE(cell->ThisSprite()->GetColor(), engine::Color::White()) << "a yellow shade";
        // Stored in cell order, so index i in the later loop finds the start of the same cell.
        placed.push_back(at);
    }
    Frames(10);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        auto* cell = static_cast<EffectExplosionCellSpriteObject*>(burst->Cells()[i].Get());
        engine::Vector3 now = cell->GetTransform().Position();
        // A cell whose clip has already ended is hidden and need not be in Move any more.
        if (!cell->IsActiveSpriteObject()) continue;
        EXPECT_EQ(cell->State(), CellState::Move);
        // Compares two signs. An offset of -0.03 starts the cell at x 1.97, and by now it must be
        // further left; zero counts as positive on both sides.
        EXPECT_EQ(now.x - placed[i].x >= 0.0f, cell->randomPositionX >= 0.0f) << "away from the centre";
        EXPECT_EQ(now.y - placed[i].y >= 0.0f, cell->randomPositionY >= 0.0f);
    }
    Frames(30);
    EXPECT_EQ(ShownCells(*burst), 0) << "each cell is hidden when its clip ends";
}

TEST_F(EffectObjectTest, AnExplosionCellWithNoOffsetTravelsInThePositiveDirection) {
    auto* burst = EffectSpawner::Burst(EffectSpawner::DamagedBurst, {0.0f, 0.0f, 0.0f});
    auto* cell = static_cast<EffectExplosionCellSpriteObject*>(burst->Cells()[0].Get());
    // With both ends of the range at zero, no other offset can come out. The reset follows the
    // change so that it works with the new range, and the move starts after the reset.
    cell->_minGapCreatePostion = {0.0f, 0.0f};
    cell->_maxGapCreatePostion = {0.0f, 0.0f};
    cell->ResetEffectExplosionCellSpriteObject({0.0f, 0.0f, 0.0f});
    cell->StartMoveAcation();
    Frames(8);
    EXPECT_GT(cell->GetTransform().Position().x, 0.0f);
    EXPECT_GT(cell->GetTransform().Position().y, 0.0f);
}

TEST_F(EffectObjectTest, ExplosionShadesComeFromTheirTable) {
    using Type = EffectExplosionCellSpriteObject::CellColorType;
    EXPECT_EQ(EffectExplosionCellSpriteObject::ShadeOf(Type::White, 2), engine::Color::White());
    engine::Color blue = EffectExplosionCellSpriteObject::ShadeOf(Type::Blue, 2);
    // Channels are fractions of 1, so they are scaled by 255 to compare this shade as 14, 157,
    // 251.
    EXPECT_NEAR(blue.r * 255.0f, 14.0f, 1e-3f);
    EXPECT_NEAR(blue.g * 255.0f, 157.0f, 1e-3f);
    EXPECT_NEAR(blue.b * 255.0f, 251.0f, 1e-3f);
    EXPECT_FLOAT_EQ(blue.a, 1.0f);
}

TEST_F(EffectObjectTest, ATwinkleFollowsItsTargetAndSkipsWhileEveryCellIsShown) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->GetTransform().SetPosition({5.0f, 1.0f, 0.0f});
    auto* twinkle = static_cast<EffectObjectTwinkleType*>(
        EffectSpawner::Emitter(EffectSpawner::Twinkle, target->GetTransform(), {0.1f, 0.1f}));
    ASSERT_NE(twinkle, nullptr);
    EXPECT_TRUE(twinkle->IsTargetMode());
    EXPECT_EQ(ShownCells(*twinkle), 0);
    // The target moves after the spawn but before the first emission, so a position remembered
    // from the spawn would put the cell near x 5 instead of 8.
    target->GetTransform().SetPosition({8.0f, 1.0f, 0.0f});
    Frames(8);  // the first emission at 0.1 s
    ASSERT_EQ(ShownCells(*twinkle), 1);
    for (const auto& cell : twinkle->Cells()) {
        if (!cell->IsActiveSpriteObject()) continue;
        EXPECT_NEAR(cell->GetTransform().Position().x, 8.0f, 0.1f + 1e-5f) << "reads the target's present place";
    }
    // Two cells, each twinkling about 0.42 s: the third emission waits for a free one.
    Frames(6);
    // Frame 14 is about 0.23 s, just past the second emission at 0.2 s.
    EXPECT_EQ(ShownCells(*twinkle), 2);
    // Frame 20 is about 0.33 s, so the third emission at 0.3 s is due. The first cell stays shown
    // until about 0.52 s, which leaves no cell free and the count at 2.
    Frames(6);
    EXPECT_EQ(ShownCells(*twinkle), 2);
}

TEST_F(EffectObjectTest, AtTimeScaleZeroNothingMovesEmitsOrExpires) {
    auto* smoke = EffectSpawner::Emitter(EffectSpawner::Smoke, {0.0f, 0.0f, 0.0f}, {0.3f, 0.2f});
    // 0.2 s is enough for some smoke to show and well short of its lifetime of 1 s.
    Frames(12);
    int shown = ShownCells(*smoke);
    ASSERT_GT(shown, 0);
    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    std::vector<engine::Vector3> frozen;
    for (const auto& cell : smoke->Cells()) frozen.push_back(cell->GetTransform().Position());
    // At normal scale 120 frames would be 2 s, twice the smoke's lifetime, so an effect that
    // ignored the scale would be gone by the end.
    Frames(120);
    EXPECT_TRUE(smoke->GetGameObject().GetComponent<PoolObject>()->IsSpawned());
    EXPECT_EQ(ShownCells(*smoke), shown);
    for (std::size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(smoke->Cells()[i]->GetTransform().Position(), frozen[i]);
    // The one ASSERT stands before the scale is changed, so no early return can leave the time
    // stopped.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(EffectObjectTest, DestroySpriteObjectReturnsOnlyForZero) {
    auto* burst = EffectSpawner::Burst(EffectSpawner::GainBurst, {});
    // The argument decides: 3 leaves the burst on show, while 0 puts it away at once, without a
    // frame in between.
    burst->DestroySpriteObject(3);
    EXPECT_TRUE(burst->GetGameObject().ActiveSelf());
    burst->DestroySpriteObject(0);
    EXPECT_FALSE(burst->GetGameObject().ActiveSelf());
}

TEST_F(EffectObjectTest, AFloatingNumberShowsItsDigitsRisesAndGoesBack) {
    FontEffectObject* number = EffectSpawner::Number(EffectSpawner::ScoreNumber, {1.0f, 2.0f, 0.0f}, 3000);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->Text()->ShownFrames(),
              (std::vector<std::string>{"FontScore_3", "FontScore_0", "FontScore_0", "FontScore_0"}));
    EXPECT_FLOAT_EQ(number->GetTransform().Position().z, -0.6f);
    int frames = FramesUntilReturned(number);
    // 1 / 1.5 of a second is 40 frames. In that time the number climbs 0.35 from its start at y 2,
    // which gives the 2.35 below.
    EXPECT_NEAR(frames / 60.0f, 1.0f / 1.5f, 3.5f / 60.0f);
    EXPECT_NEAR(number->GetTransform().Position().y, 2.35f, 1e-4f);

    // The first number is back in its pool by now and may be handed out again, so its four digits
    // must give way to a single one.
    FontEffectObject* shorter = EffectSpawner::Number(EffectSpawner::ScoreNumber, {0.0f, 0.0f, 0.0f}, 7);
    EXPECT_EQ(shorter->Text()->ShownFrames(), std::vector<std::string>{"FontScore_7"}) << "no digit left over";
}

TEST_F(EffectObjectTest, DamageNumbersUseTheirOwnGlyphsAndColour) {
    // Text takes a ready string, which is how a sign gets in front of the digits; the minus has a
    // glyph of its own.
    FontEffectObject* enemy = EffectSpawner::Text(EffectSpawner::EnemyDamageNumber, {}, "-25");
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Text()->ShownFrames(),
              (std::vector<std::string>{"FontDamaged1_Minus", "FontDamaged1_2", "FontDamaged1_5"}));
    FontEffectObject* character = EffectSpawner::Number(EffectSpawner::CharacterDamageNumber, {}, 12);
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->Text()->ShownFrames(), (std::vector<std::string>{"FontDamaged2_1", "FontDamaged2_2"}));
    EXPECT_EQ(FontEffectObject::ColorOf(FontEffectObject::TextColorType::Yellow),
              (engine::Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}));
}

TEST_F(EffectObjectTest, ANumberThatDoesNotRiseIsReturnedThreeFramesAfterItStarts) {
    FontEffectObject* number = EffectSpawner::Number(EffectSpawner::ScoreNumber, {}, 5);
    number->_moveDistance = 0.0f;
    // The spawn has already started the number with its usual distance, so it is reset and started
    // again for the zero to count.
    number->ResetFontEffectObject({0.0f, 0.0f, -0.6f}, "5");
    number->StartAction();
    Frames(2);
    EXPECT_TRUE(number->GetGameObject().ActiveSelf());
    Frames(1);
    EXPECT_FALSE(number->GetGameObject().ActiveSelf());
    // The instance goes back to its pool with its fields as they are, so the usual distance is
    // restored for its next use.
    number->_moveDistance = 0.35f;
}

TEST_F(EffectObjectTest, AnUnknownPooledNameShowsNothing) {
    // An unknown name gives null rather than an empty effect, so code that uses the result has to
    // check it.
    EXPECT_EQ(EffectSpawner::Burst("EffectObjectNoSuchType", {}), nullptr);
    EXPECT_EQ(EffectSpawner::Number("FontEffectObjectNoSuchType", {}, 1), nullptr);
}

}  // namespace
