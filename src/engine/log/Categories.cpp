/*
 * Defines the engine's logging categories with the names that logging rules filter by.
 */
#include "engine/log/Categories.h"

Q_LOGGING_CATEGORY(lcEngine, "boravia.engine")
Q_LOGGING_CATEGORY(lcScene, "boravia.scene")
Q_LOGGING_CATEGORY(lcUi, "boravia.ui")
Q_LOGGING_CATEGORY(lcNet, "boravia.net")
Q_LOGGING_CATEGORY(lcAudio, "boravia.audio")
