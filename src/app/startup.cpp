#include "app/startup.h"

#include "app/vorlixworkbench.h"

void showMainWindowAtStart(VorlixWorkbench& window)
{
    window.show();
    if (!window.isAboutPageHasShown())
        window.showAboutPage();
}
