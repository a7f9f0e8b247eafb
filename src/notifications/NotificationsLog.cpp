/*
 * Defines the notifications logging category, with messages below info level off by default.
 */
#include "notifications/NotificationsLog.h"

Q_LOGGING_CATEGORY(lcNotifications, "boravia.notifications", QtInfoMsg)
