#pragma once
#include <play/GameManager.h>
