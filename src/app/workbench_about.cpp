// The about page of the main window and the typefaces it registers at start.
#include "app/vorlixworkbench.h"
#include "app/workbenchconstruction.h"

#include "app/aboutpage.h"
#include "platform/fonts.h"

void WorkbenchConstruction::createUnitDialogsAndAboutPage(VorlixWorkbench& w)
{
    // Owned by the window; hidden until asked for.
    w.aboutPage = new AboutPage;
}

// A TOF-SIMS plot makes its about page only when asked for it.
void VorlixWorkbench::showAboutPage()
{
    if (!aboutPage)
        WorkbenchConstruction::createUnitDialogsAndAboutPage(*this);
    aboutPage->show();
    aboutPageHasShown = true;
}

bool VorlixWorkbench::isAboutPageHasShown()
{
    return aboutPageHasShown;
}

void VorlixWorkbench::on_actionAbout_triggered()
{
    if (!aboutPage)
        WorkbenchConstruction::createUnitDialogsAndAboutPage(*this);
    aboutPage->show();
}
