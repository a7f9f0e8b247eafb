#pragma once

#include <QLoggingCategory>

// The quiz screen: question sets, answers, navigation, countdown, pictures.
Q_DECLARE_LOGGING_CATEGORY(lcQuiz)
