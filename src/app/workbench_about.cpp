// The about page of the main window and the typefaces it registers at start.
#include "app/vorlixworkbench.h"
#include "app/workbenchconstruction.h"

#include "analysis/toolwindowplacer.h"
#include "app/aboutpage.h"
#include "platform/fonts.h"
#include "platform/workbenchsignals.h"

void WorkbenchConstruction::createUnitDialogsAndAboutPage(VorlixWorkbench& w)
{
    // Owned by the window; hidden until asked for.
    w.aboutPage = new AboutPage;
    // Kept on top, it would cover the file dialogs opened after it.
    AboutPage* page = w.aboutPage;
    QObject::connect(w.workbenchSignals(), &WorkbenchSignals::openSaveWarningDialogStatus, page,
                     [page](const QString& status) { ToolWindowPlacer::restack(page, status); });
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
