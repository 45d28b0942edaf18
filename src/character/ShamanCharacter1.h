#pragma once

#include "character/ShamanCommonCharacter.h"

// The shaman of the game's character templates; it adds nothing to the common character.
class ShamanCharacter1 : public ShamanCommonCharacter {};
