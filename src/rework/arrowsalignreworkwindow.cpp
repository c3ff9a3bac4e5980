#include "rework/arrowsalignreworkwindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QSlider>

ArrowsAlignReworkWindow::ArrowsAlignReworkWindow(VorlixWorkbench* mainWindow, QString reworkName,
                                                 QString referenceName)
    : PlainReworkWindow(mainWindow, std::move(reworkName), std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Arrows Align Rework Window - ") + reworkCurveName);
    saveArrowCheckbox = new QCheckBox(QStringLiteral("Save Arrow Data"));
    filterDedupedCheckBox = new QCheckBox(QStringLiteral("Dedupe"));
    matchScoreSlider = new QSlider(Qt::Horizontal);
    matchScoreSlider->setRange(0, 300);
    auto* row = new QHBoxLayout;
    row->addWidget(matchScoreSlider);
    row->addWidget(filterDedupedCheckBox);
    row->addWidget(saveArrowCheckbox);
    if (auto* outer = qobject_cast<QBoxLayout*>(layout()))
        outer->insertLayout(1, row);
    connect(saveArrowCheckbox, &QCheckBox::stateChanged, this,
            &ArrowsAlignReworkWindow::saveArrowCheckboxStateChangedSignal);
}

void ArrowsAlignReworkWindow::setSaveArrowCheckBoxChecked(bool checked)
{
    saveArrowCheckbox->setChecked(checked);
}
