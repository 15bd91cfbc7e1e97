// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLoggingCategory>

// One logging category per area. Failures go here with their technical detail
// (statements, engine texts); messages to the user never carry it. Enable
// more with QT_LOGGING_RULES, e.g. "horvo.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcData) // horvo.data
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // horvo.settings
Q_DECLARE_LOGGING_CATEGORY(lcRecording) // horvo.recording
Q_DECLARE_LOGGING_CATEGORY(lcReports) // horvo.reports
Q_DECLARE_LOGGING_CATEGORY(lcMaintenance) // horvo.maintenance
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // horvo.platform
