#include "app/vorlixworkbench.h"

#include <QCloseEvent>
#include <QMessageBox>

#include "app/aboutpage.h"
#include "app/prompter.h"
#include "app/ui_vorlixworkbench.h"
#include "labels/labelmanager.h"
#include "plot/tessalineplot.h"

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
    // Managers and tip boxes first: they point into the chart, which the
    // base class destroys last with the form's widgets.
    delete labelManager;
    labelManager = nullptr;
    delete unRemovableReferenceLineList;
    unRemovableReferenceLineList = nullptr;
    delete aboutPage;
    aboutPage = nullptr;
    // The third value axis belongs to the axis rectangle, and the tracers
    // are in the chart's item list: the chart releases both with itself.
    delete ui;
    ui = nullptr;
}
