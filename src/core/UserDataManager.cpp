#include "core/UserDataManager.h"
