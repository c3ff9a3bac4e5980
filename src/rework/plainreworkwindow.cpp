/*
 * Builds a minimal rework window: a label with the two curve names over the end buttons, with
 * Continue passed on to the base window's continueAndEnd.
 */
#include "rework/plainreworkwindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/vorlixworkbench.h"

PlainReworkWindow::PlainReworkWindow(VorlixWorkbench* mainWindow, QString reworkName,
                                     QString referenceName)
    : ReworkWindow(mainWindow), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    // Runs after the names are initialised, because the label text is put together from them.
    createUI();
}

void PlainReworkWindow::createUI()
{
    note = new QLabel(QStringLiteral("Rework curve: ") + reworkCurveName +
                      QStringLiteral("\nReference curve: ") + referenceCurveName);
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton);
    auto* outer = new QVBoxLayout;
    outer->addWidget(note);
    setLayoutOverEndButtons(outer, endButtons, false);
    move_to_Vorlix_center();
}

void PlainReworkWindow::finished_and_continue()
{
    continueAndEnd();
}
