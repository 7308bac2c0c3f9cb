#pragma once

#include "kit/GameNames.h"

// The game's tags and save entries as the shooter kit is given them.
const kit::GameNames& kit_names();
