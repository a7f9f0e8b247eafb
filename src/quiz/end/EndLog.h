#pragma once

#include <QLoggingCategory>

// The end of the quiz screen: result, exam record, error report, dialogs and exit.
Q_DECLARE_LOGGING_CATEGORY(lcQuizEnd)
