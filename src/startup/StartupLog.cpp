/*
 * Defines the start-up logging category, which leaves debug messages out by default.
 */
#include "startup/StartupLog.h"

Q_LOGGING_CATEGORY(lcStartup, "boravia.startup", QtInfoMsg)
