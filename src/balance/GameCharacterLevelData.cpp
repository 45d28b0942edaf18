/*
 * Fills a level record in one call, overwriting all eight of its fields, so nothing from an
 * earlier fill stays behind; the values are passed on as given, with no range check here.
 */
#include "balance/GameCharacterLevelData.h"

void GameCharacterLevelData::SetGameCharacterLevelData(int level, float healthGaugeAmount, float characterDefense,
                                                       float jumpSpeed, float highJumpSpeed,
                                                       float maxCharacterMoveSpeed, float weightMoveSpeedValue,
                                                       int maxBulletWeaponAmount) {
    Level = level;
    HealthGaugeAmount = healthGaugeAmount;
    CharacterDefense = characterDefense;
    JumpSpeed = jumpSpeed;
    HighJumpSpeed = highJumpSpeed;
    MaxCharacterMoveSpeed = maxCharacterMoveSpeed;
    WeightMoveSpeedValue = weightMoveSpeedValue;
    MaxBulletWeaponAmount = maxBulletWeaponAmount;
}
