#pragma once
#include <QLoggingCategory>

// One logging category per area, so that a failure the user only saw as a
// short message leaves its details on stderr (and in the journal when Horvo
// is started from the desktop). Enable more with QT_LOGGING_RULES.
Q_DECLARE_LOGGING_CATEGORY(lcData)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcRecording)
Q_DECLARE_LOGGING_CATEGORY(lcReports)
Q_DECLARE_LOGGING_CATEGORY(lcMaintenance)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
