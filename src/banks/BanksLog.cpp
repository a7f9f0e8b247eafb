/*
 * Defines the lcBanks logging category, with debug messages off by default.
 */
#include "banks/BanksLog.h"

Q_LOGGING_CATEGORY(lcBanks, "boravia.banks", QtInfoMsg)
