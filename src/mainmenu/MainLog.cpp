/*
 * Defines the main screen's logging category, with messages below info level off by default.
 */
#include "mainmenu/MainLog.h"

Q_LOGGING_CATEGORY(lcMainMenu, "boravia.mainmenu", QtInfoMsg)
