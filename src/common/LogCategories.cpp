// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LogCategories.h"

// Warnings and above are on by default: they reach stderr, and so the journal
// when Horvo is started from the desktop.
Q_LOGGING_CATEGORY(lcData, "horvo.data", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "horvo.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcRecording, "horvo.recording", QtWarningMsg)
Q_LOGGING_CATEGORY(lcReports, "horvo.reports", QtWarningMsg)
Q_LOGGING_CATEGORY(lcMaintenance, "horvo.maintenance", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "horvo.platform", QtWarningMsg)
