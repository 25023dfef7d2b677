#pragma once

// The options moved to the player data, which keeps their file.
#include "player/GameOptions.h"
