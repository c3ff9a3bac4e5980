/*
 * Builds the dose inputs and answers the dose window's questions about them. A changed input calls
 * the window's renewRealTimeDoseResult, and the getters here give the current settings. Rows are
 * found by curve name, background lines by CurveInfo. The visibility of a background line is also
 * the switch for its subtraction: a hidden line counts as level 0. releaseChartItems has to run
 * while the window and its host can still reach the chart.
 */
#include "statistics/sdosewidget.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/analysishost.h"
#include "numerics/curveinfo.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/rpwidget.h"

SDoseWidget::SDoseWidget(DoseAnalysisWindow* doseWindow) : QWidget(doseWindow), m_doseWindow(doseWindow)
{
    const QList<CurveInfo*> curveInfos = doseWindow->getCurveInfoList();
    for (CurveInfo* info : curveInfos) {
        // Each curve gets its line up front but hidden, as the subtraction box starts unticked. A
        // null line is stored too; substractLine then looks up a null pointer.
        QCPGraph* line = doseWindow->createSubstractLine(info);
        if (line)
            line->setVisible(false);
        substractLineMap.insert(info, line);
    }
    doseWindow->replot();

    dose_checkBox = new QCheckBox(QStringLiteral("Dose"), this);
    cp_checkBox = new QCheckBox(QStringLiteral("Cp"), this);
    rp_checkBox = new QCheckBox(QStringLiteral("Rp"), this);
    substract_checkBox = new QCheckBox(QStringLiteral("Substract Background"), this);
    percentage_spinBox = new QDoubleSpinBox(this);
    percentage_spinBox->setRange(0, 100);
    percentage_spinBox->setValue(80);
    percent_label = new QLabel(QStringLiteral("%"), this);
    smooth_checkBox = new QCheckBox(this);
    smooth_spinBox = new QSpinBox(this);
    smooth_spinBox->setRange(0, 10);
    smooth_spinBox->setValue(0);
    smoothTimes_label = new QLabel(QStringLiteral("Smooth Times"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* switches = new QHBoxLayout();
    switches->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : {static_cast<QWidget*>(dose_checkBox), static_cast<QWidget*>(cp_checkBox),
                            static_cast<QWidget*>(rp_checkBox), static_cast<QWidget*>(percentage_spinBox),
                            static_cast<QWidget*>(percent_label), static_cast<QWidget*>(smooth_checkBox),
                            static_cast<QWidget*>(smooth_spinBox), static_cast<QWidget*>(smoothTimes_label)})
        switches->addWidget(widget);
    layout->addLayout(switches);

    for (CurveInfo* info : curveInfos) {
        QCPGraph* curve = doseWindow->curveOf(info);
        const QColor color = curve ? curve->pen().color() : QColor(Qt::black);
        // The two tracers take shades of the curve's own colour, lighter for the left point and
        // darker for the right. The row takes them over and removes them in its destructor.
        auto* row = new RpWidget(curve, doseWindow->createRpTracer(color.lighter(150)),
                                 doseWindow->createRpTracer(color.darker(200)), this);
        connect(row, &RpWidget::spinBoxValueChanged, doseWindow, &DoseAnalysisWindow::renewRealTimeDoseResult);
        layout->addWidget(row);
        rpWidgetList.append(row);
    }
    layout->addWidget(substract_checkBox);

    connect(cp_checkBox, &QCheckBox::stateChanged, doseWindow, &DoseAnalysisWindow::renewRealTimeDoseResult);
    connect(rp_checkBox, &QCheckBox::stateChanged, doseWindow, &DoseAnalysisWindow::renewRealTimeDoseResult);
    // The lines change before the result is recomputed.
    connect(substract_checkBox, &QCheckBox::stateChanged, this,
            &SDoseWidget::displaySubstractBoundaries);
    connect(substract_checkBox, &QCheckBox::stateChanged, doseWindow, &DoseAnalysisWindow::renewRealTimeDoseResult);
    connect(percentage_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), doseWindow,
            &DoseAnalysisWindow::renewRealTimeDoseResult);
    // Goes through the slot here instead of straight to the window, because the spin box must be
    // enabled or disabled before the result is recomputed.
    connect(smooth_checkBox, &QCheckBox::stateChanged, this, &SDoseWidget::smoothCheckBox_stateChanged);
    connect(smooth_spinBox, qOverload<int>(&QSpinBox::valueChanged), doseWindow, &DoseAnalysisWindow::renewRealTimeDoseResult);
    // Dose stays ticked and cannot be switched by the user; its signal is not connected, so
    // ticking it here starts no recomputation.
    dose_checkBox->setChecked(true);
    dose_checkBox->setEnabled(false);

    // Without a host the full set of inputs is shown. In the customer edition the smoothing box
    // stays enabled but hidden at its starting 0, so getSmoothTimes still gives 0; otherwise it is
    // disabled until its check box is ticked.
    const bool customer = doseWindow->host() && doseWindow->host()->home().edition() == cCustomer;
    for (QWidget* widget : {static_cast<QWidget*>(percent_label), static_cast<QWidget*>(percentage_spinBox),
                            static_cast<QWidget*>(smooth_checkBox), static_cast<QWidget*>(smooth_spinBox),
                            static_cast<QWidget*>(smoothTimes_label)})
        widget->setVisible(!customer);
    // Hidden rows keep their room in the layout, as RpWidget asks for in its size policy.
    for (RpWidget* row : rpWidgetList)
        row->setVisible(!customer);
    if (!customer) {
        smooth_spinBox->setEnabled(false);
        smoothTimes_label->setEnabled(false);
    }
}

bool SDoseWidget::isCpChecked() const
{
    return cp_checkBox->isChecked();
}

bool SDoseWidget::isRpChecked() const
{
    return rp_checkBox->isChecked();
}

double SDoseWidget::getPercentage() const
{
    // The starting 80 % gives 0.8.
    return percentage_spinBox->value() / 100.0;
}

int SDoseWidget::getSmoothTimes() const
{
    // The enabled state stands for the tick here. Qt also reports a box as disabled while one of
    // its parents is, and that gives 0 passes as well.
    if (!smooth_spinBox->isEnabled())
        return 0;
    return std::max(0, smooth_spinBox->value());
}

RpWidget* SDoseWidget::rpWidget(const QString& curveName) const
{
    // Compares with the name stored when the row was made, so a curve renamed since is not found
    // under its new name. The first match is returned.
    for (RpWidget* row : rpWidgetList)
        if (row->getCurveName() == curveName)
            return row;
    return nullptr;
}

int SDoseWidget::getLShift(QString curveName) const
{
    RpWidget* row = rpWidget(curveName);
    // A curve without a row counts as not shifted.
    return row ? row->getLShift() : 0;
}

int SDoseWidget::getRShift(QString curveName) const
{
    RpWidget* row = rpWidget(curveName);
    return row ? row->getRShift() : 0;
}

void SDoseWidget::setRpWidgetVisible(QString curveName, bool visible)
{
    if (RpWidget* row = rpWidget(curveName)) {
        // The tracers are chart items and not children of the row, so hiding the row alone would
        // leave them on the chart.
        row->setTracersVisible(visible);
        row->setVisible(visible);
    }
}

void SDoseWidget::setRpTracersVisible(QString curveName, bool visible)
{
    // Leaves the row itself as it is, so its shifts can still be edited while the marks are
    // hidden.
    if (RpWidget* row = rpWidget(curveName))
        row->setTracersVisible(visible);
}

void SDoseWidget::setRpPosition(QString curveName, double rpL, double rpR)
{
    if (RpWidget* row = rpWidget(curveName))
        row->setRpPosition(rpL, rpR);
}

QCPGraph* SDoseWidget::substractLine(CurveInfo* curveInfo) const
{
    AnalysisHost* host = m_doseWindow->host();
    const QPointer<QCPGraph> line = substractLineMap.value(curveInfo);
    // The stored pointer is passed through the host's curve set instead of being returned
    // directly. Callers take null as "no line" and skip the curve.
    return host ? host->curveSet().find(line.data()) : nullptr;
}

double SDoseWidget::getSubstractBoundary(CurveInfo* curveInfo)
{
    QCPGraph* line = curveInfo ? substractLine(curveInfo) : nullptr;
    if (!line || !line->visible() || line->data()->isEmpty())
        return 0;
    // The line is horizontal, so its first point gives the level for the whole curve.
    return line->data()->constBegin()->value;
}

QString SDoseWidget::getSubstractBoundaryString(CurveInfo* curveInfo)
{
    const double level = getSubstractBoundary(curveInfo);
    // Level 0 means no background and gives no text; a level of 1.5e15 gives "Background:
    // 1.50e+15".
    if (level == 0)
        return QString();
    return QStringLiteral("Background: ") + QString::number(level, 'e', 2);
}

void SDoseWidget::displaySubstractBoundaries()
{
    const bool shown = substract_checkBox->isChecked();
    // Only the lines of checked curves follow the box. Those of unchecked curves are hidden even
    // while it is ticked, which also brings their level to 0.
    for (CurveInfo* info : m_doseWindow->getCheckedCurves_curveInfoList())
        if (QCPGraph* line = substractLine(info))
            line->setVisible(shown);
    for (CurveInfo* info : m_doseWindow->getUnCheckedCurves_curveInfoList())
        if (QCPGraph* line = substractLine(info))
            line->setVisible(false);
    m_doseWindow->replot();
}

void SDoseWidget::smoothCheckBox_stateChanged(int status)
{
    // 2 is Qt::Checked.
    smooth_spinBox->setEnabled(status == 2);
    smoothTimes_label->setEnabled(status == 2);
    // Last, because getSmoothTimes reads the enabled state set above.
    m_doseWindow->renewRealTimeDoseResult();
}

void SDoseWidget::releaseChartItems()
{
    // substractLine looks into the same map, so the entries stay until the loop is done. A second
    // call finds the map empty and deletes nothing.
    for (auto it = substractLineMap.begin(); it != substractLineMap.end(); ++it)
        if (QCPGraph* line = substractLine(it.key()))
            m_doseWindow->deleteSubstractLine(line);
    substractLineMap.clear();
    // The tracers are only hidden here; they leave the chart when their rows are destroyed.
    for (RpWidget* row : rpWidgetList)
        row->setTracersVisible(false);
}
