#pragma once

#include "mainmenu/Part.h"

#include <vector>

// The pieces the main screen is made of, in the order they are made. The application composes
// them, so the main screen knows none of the areas that plug into it.
std::vector<mainmenu::PartFactory> mainScreenParts();
