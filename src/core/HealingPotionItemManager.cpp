#include "core/HealingPotionItemManager.h"
