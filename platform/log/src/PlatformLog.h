#pragma once
#include <QLoggingCategory>
#include <QString>

// The platform's own messages: a picture that cannot be read or shown, an error with no box to
// show it in, a display that cannot be opened. Each reaches stderr as one line, exactly as
// written, with no category or other prefix; QT_LOGGING_RULES="swellchart.platform.warning=false"
// silences them.
Q_DECLARE_LOGGING_CATEGORY(PlatformLog)

// Says line as a warning of PlatformLog.
void PlatformWarning(const QString &line);

// Writes line and a newline to stderr at once. For code that runs inside Qt's message handling,
// where a message logged again would reach no handler.
void WritePlatformLine(const QString &line);
