#pragma once
#include "core/Held.h"
