/*
 * Defines the six per-area logging categories declared in Log.h, each named under "horvo.".
 */
#include "common/Log.h"

Q_LOGGING_CATEGORY(lcData, "horvo.data")
Q_LOGGING_CATEGORY(lcSettings, "horvo.settings")
Q_LOGGING_CATEGORY(lcRecording, "horvo.recording")
Q_LOGGING_CATEGORY(lcReports, "horvo.reports")
Q_LOGGING_CATEGORY(lcMaintenance, "horvo.maintenance")
Q_LOGGING_CATEGORY(lcPlatform, "horvo.platform")
