#pragma once

#include "engine/Component.h"

class AudioManager : public engine::Component {};
