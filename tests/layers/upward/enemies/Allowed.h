#pragma once
#include <vector>

#include "stage/PoolManager.h"
