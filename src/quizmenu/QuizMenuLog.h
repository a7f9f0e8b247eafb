#pragma once

#include <QLoggingCategory>

// The quiz menu: counters, subjects, statistics.
Q_DECLARE_LOGGING_CATEGORY(lcQuizMenu)
