#pragma once

#include <QLoggingCategory>

// The question banks: catalogue, downloads, imports and the battery list.
Q_DECLARE_LOGGING_CATEGORY(lcBanks)
