/*
 * Defines the quiz menu's log category, with debug messages off by default.
 */
#include "quizmenu/QuizMenuLog.h"

Q_LOGGING_CATEGORY(lcQuizMenu, "boravia.quizmenu", QtInfoMsg)
