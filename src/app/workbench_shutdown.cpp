#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"

#include <QCloseEvent>
#include <QMessageBox>

#include "analysis/analysishost.h"
#include "analysis/mirrorwindow.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "analysis/showhidewindow.h"
#include "app/aboutpage.h"
#include "platform/prompter.h"
#include "app/ui_vorlixworkbench.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrows.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "chart/curveattributestore.h"
#include "chart/chartlook.h"
#include "chart/curveoperations.h"
#include "chart/curveremoval.h"
#include "chart/curvestore.h"
#include "chart/curvevisibility.h"
#include "files/fileopening.h"
#include "files/projectfiles.h"
#include "files/projectloader.h"
#include "files/snapshotstore.h"
#include "files/workbookimport.h"
#include "interaction/interactionstate.h"
#include "interaction/pointerinteraction.h"
#include "interaction/referencelineset.h"
#include "labels/labelcommands.h"
#include "labels/labelmanager.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/curveformulas.h"
#include "rework/mathpanel.h"
#include "rework/splitmerge.h"
#include "service/alignmentservice.h"

// The close question and the orderly release of what the constructor made.
// Curves are never saved on the way out: a confirmed close writes only "info.txt".

void VorlixWorkbench::setCloseWindowWarningEnabled(bool enabled)
{
    closeWindowWarningEnabled = enabled;
}

void VorlixWorkbench::closeEvent(QCloseEvent* event)
{
    if (!closeWindowWarningEnabled)
        return;
    const int answer = showYesNoDialog(QStringLiteral("Don't forget to save your work!"),
                                       QStringLiteral("Do you really want to close ") +
                                           applicationTitle + QStringLiteral("?"));
    if (answer != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    saveInfo();
    event->accept();
}

VorlixWorkbench::~VorlixWorkbench()
{
    // The TOF-SIMS windows go first: their plots are main windows of their
    // own, and each window tells this one's list when it goes.
    const QList<QPointer<TOF_SIMS_AnalysisWindow>> tofSimsWindows = [this] {
        QList<QPointer<TOF_SIMS_AnalysisWindow>> open;
        for (TOF_SIMS_AnalysisWindow* window : windows()->all<TOF_SIMS_AnalysisWindow>())
            open.append(window);
        return open;
    }();
    for (const QPointer<TOF_SIMS_AnalysisWindow>& window : tofSimsWindows)
        delete window.data();
    // The element-list windows point to the offset-curve manager, so they
    // go before it; the managers and tip boxes point into the chart, which
    // the base class destroys last with the form's widgets.
    if (ShowHideWindow* list = windows()->open<ShowHideWindow>())
        delete list->frame();
    if (MirrorWindow* list = windows()->open<MirrorWindow>())
        delete list->frame();
    for (OffsetManagerWindow* window : findChildren<OffsetManagerWindow*>())
        delete window->frame();
    delete offsetCurveManager;
    offsetCurveManager = nullptr;
    delete labelManager;
    labelManager = nullptr;
    m_service.reset();
    delete aboutPage;
    aboutPage = nullptr;
    // The third value axis belongs to the axis rectangle, and the tracers
    // are in the chart's item list: the chart releases both with itself.
    delete ui;
    ui = nullptr;
}
