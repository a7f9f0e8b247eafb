/*
 * Defines the category functions that the logging macros take as argument.
 */
#include "core/Logging.h"

Q_LOGGING_CATEGORY(lcDb, "boravia.db", QtInfoMsg)
Q_LOGGING_CATEGORY(lcConfig, "boravia.config", QtInfoMsg)
Q_LOGGING_CATEGORY(lcState, "boravia.state", QtInfoMsg)
