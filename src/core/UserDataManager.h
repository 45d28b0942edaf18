#pragma once

#include "engine/Component.h"

class UserDataManager : public engine::Component {};
