#pragma once

// The program's trace lines (operation entries and exits, status lines) go to
// Qt's debug channel, category "default". They are off unless the
// environment variable TESSALINE_DEBUG is 1; warnings always pass. Run once
// at start, after the application object exists.
class DebugChannel
{
public:
    static void configure();
    static bool isOn();
};
