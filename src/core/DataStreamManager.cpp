#include "core/DataStreamManager.h"
