#pragma once

#include "engine/Component.h"

class DataStreamManager : public engine::Component {};
