#include "balance/GameBalanceDataManager.h"
