#include "app/vorlixworkbench.h"

#include <QKeyEvent>

#include "app/ui_vorlixworkbench.h"
#include "plot/tessalineplot.h"

// ===== Chart interaction: handlers (least form) =====
// The chart's signal handlers in the least form the chart view needs, until
// the interaction subsystem fills them in.

void VorlixWorkbench::itemClick(QCPAbstractItem*, QMouseEvent*) {}

void VorlixWorkbench::itemDoubleClick(QCPAbstractItem*, QMouseEvent*) {}

void VorlixWorkbench::mousePress(QMouseEvent*) {}

void VorlixWorkbench::mouseMove(QMouseEvent* event)
{
    // The chart moves the ranges after this signal; the edits follow once it has.
    if (currentMode == 0 && (event->buttons() & Qt::LeftButton))
        QMetaObject::invokeMethod(this, "alignAxisRanges", Qt::QueuedConnection);
}

void VorlixWorkbench::mouseRelease(QMouseEvent*) {}

void VorlixWorkbench::mouseWheel(QWheelEvent*)
{
    QMetaObject::invokeMethod(this, "alignAxisRanges", Qt::QueuedConnection);
}

void VorlixWorkbench::plottableClick(QCPAbstractPlottable*, int, QMouseEvent*) {}

void VorlixWorkbench::plottableDoubleClick(QCPAbstractPlottable*, int, QMouseEvent*) {}

void VorlixWorkbench::mouseMoveSignal(QMouseEvent*) {}

void VorlixWorkbench::mousePressSignal(QMouseEvent*) {}

void VorlixWorkbench::mouseReleaseSignal(QMouseEvent*) {}

void VorlixWorkbench::beforeReplot() {}

void VorlixWorkbench::legendClickedRecord_forAdjustBG_BRFORE(QCPLegend*, QCPAbstractLegendItem*,
                                                             QMouseEvent*)
{
}

void VorlixWorkbench::legendClick(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*) {}

void VorlixWorkbench::legendClickedRecord_forAdjustBG(QCPLegend*, QCPAbstractLegendItem*,
                                                      QMouseEvent*)
{
}

void VorlixWorkbench::contextMenuRequest(QPoint) {}

void VorlixWorkbench::setAdvancedLockerChecked(bool checked)
{
    ui->checkBox_AdvancedLocker->setChecked(checked);
    on_checkBox_AdvancedLocker_clicked(checked);
}

void VorlixWorkbench::on_checkBox_AdvancedLocker_clicked(bool checked)
{
    for (QPushButton* button : {ui->pushButton_curve_split, ui->pushButton_Merge_curve,
                                ui->pushButton_curve_merge, ui->pushButton_Math_enable})
        if (checked)
            button->setEnabled(false);
}

void VorlixWorkbench::stretchCross_Line() {}

void VorlixWorkbench::stretchAnti_Negtive_Line() {}

void VorlixWorkbench::stretchReferenceLine() {}

void VorlixWorkbench::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        key_F5Pressed();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
