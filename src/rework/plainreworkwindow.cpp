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
    createUI();
}

void PlainReworkWindow::createUI()
{
    note = new QLabel(QStringLiteral("Rework curve: ") + reworkCurveName +
                      QStringLiteral("\nReference curve: ") + referenceCurveName);
    finishedButton = new QPushButton(QStringLiteral("Finished"));
    continueButton = new QPushButton(QStringLiteral("Continue"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(finishedButton);
    buttonRow->addWidget(continueButton);
    auto* outer = new QVBoxLayout;
    outer->addWidget(note);
    outer->addLayout(buttonRow);
    setLayout(outer);
    connect(finishedButton, &QPushButton::clicked, this, &PlainReworkWindow::finished_and_stop);
    connect(continueButton, &QPushButton::clicked, this, &PlainReworkWindow::finished_and_continue);
    move_to_Vorlix_center();
}

void PlainReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    closeReworkControllers(controllers);
    if (vorlix) {
        vorlix->deSelectAll();
        vorlix->show_AllCurve();
    }
    emit do_the_following();
    endWindow();
}
