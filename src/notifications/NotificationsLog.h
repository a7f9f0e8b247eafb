#pragma once

#include <QLoggingCategory>

// Push messages, device notifications, analytics and the crash log.
Q_DECLARE_LOGGING_CATEGORY(lcNotifications)
