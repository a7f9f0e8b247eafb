/*
 * Defines the presentation logging category, with debug messages off by default.
 */
#include "presentation/Categories.h"

Q_LOGGING_CATEGORY(lcPresentation, "boravia.presentation")
