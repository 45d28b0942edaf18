#pragma once

// The pooled effects the character and its bullet show: the hit burst and the floating damage number.

#include <string>

#include "engine/kernel/Vector2.h"

namespace CharacterEffects {
// A pooled "EffectObjectDamagedType1" at that x and y, at the effect's own depth.
void SpawnHitBurst(engine::Vector2 at);
// A pooled "FontEffectObjectDamagedType1_2" with the text at that x and y, at the effect's own depth.
void ShowDamageNumber(engine::Vector2 at, const std::string& text);
// The whole-number text of a damage shown over the character.
std::string DamageText(float damage);
}  // namespace CharacterEffects

namespace engine {
class BoxCollider;
}  // namespace engine

namespace CharacterEffects {
// A close blow or a bone bullet travelling toward +x (or -x) meets a collider with one of the five
// enemy tags it strikes: the enemy is crashed (21 toward +x, 11 toward -x, 0 for the jumping and
// rising ones) and damaged; the boss only from behind. False when the tag is none of them; true for
// an enemy tag, and `found` tells whether the enemy's component was there.
bool StrikeEnemy(const engine::BoxCollider& collider, bool towardPlusX, float damage, bool& found);
// The hidden egg ("USEFUL_OBJECT" of kind Tamago): crashed with 0 and damaged. False for anything else.
bool StrikeEgg(const engine::BoxCollider& collider, float damage);
}  // namespace CharacterEffects
