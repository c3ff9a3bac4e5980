#pragma once

#include <QLoggingCategory>

// The program's trace lines (operation entries and exits, status lines) go to
// the logging category "tessaline.trace" through qCDebug(lcTrace), which
// builds no text at all while the category is off. They are off unless the
// environment variable TESSALINE_DEBUG is 1; warnings always pass. Run once
// at start, after the application object exists.
Q_DECLARE_LOGGING_CATEGORY(lcTrace)

class DebugChannel
{
public:
    static void configure();
    static bool isOn();
};
