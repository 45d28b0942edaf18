#pragma once
#include "character/ShamanCommonCharacter.h"
