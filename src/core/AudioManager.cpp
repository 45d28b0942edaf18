#include "core/AudioManager.h"
