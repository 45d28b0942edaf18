#pragma once

#include "engine/Component.h"

class HealingPotionItemManager : public engine::Component {};
