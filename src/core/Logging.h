#pragma once

#include <QLoggingCategory>

// One category per area, so a log line says where it comes from. Info is enabled by default.
Q_DECLARE_LOGGING_CATEGORY(lcDb)
Q_DECLARE_LOGGING_CATEGORY(lcConfig)
Q_DECLARE_LOGGING_CATEGORY(lcState)
