#include <QApplication>
#include <clocale>

#include "app/startup.h"
#include "app/vorlixworkbench.h"
#include "platform/allocatorsettings.h"
#include "platform/debugchannel.h"

int main(int argc, char* argv[])
{
    AllocatorSettings::keepFreedMemory();
    QApplication app(argc, argv);
    DebugChannel::configure();
    // libxlsxwriter formats numbers with the C library.
    std::setlocale(LC_NUMERIC, "C");
    {
        VorlixWorkbench window;
        showMainWindowAtStart(window);
        // The exit code is 0 however the event loop ended.
        app.exec();
    }
    return 0;
}
