#pragma once

#include <QLoggingCategory>

// The main screen: its settings, dashboard and contact message.
Q_DECLARE_LOGGING_CATEGORY(lcMainMenu)
