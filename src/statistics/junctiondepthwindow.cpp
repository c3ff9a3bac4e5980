/*
 * Finds where one curve crosses a concentration level and writes a chosen crossing on the chart as
 * a label. The window holds the link to the curve and the label options, while the measuring row
 * it builds keeps the level line and the tracers. Mouse, key and drag events are forwarded to that
 * row, and the read-out and chart are renewed afterwards. Adding and replacing both read the row's
 * selected tracers, and the window closes only once a label has been written.
 */
#include "statistics/junctiondepthwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "labels/junctiondepthlabel.h"
#include "labels/labelmanager.h"
#include "statistics/junctiondepthwidget.h"

JunctionDepthWindow::JunctionDepthWindow(AnalysisHost* host, QCPGraph* curve)
    : AnalyzeWindow(host, QStringLiteral("Junction Depth Window"), ForgottenOnClose)
{
    // The base interface comes first because createUI below fills its layouts. junctionCurve is
    // set before that second call, since the row applies its default concentration while it is
    // being built and needs the curve for it.
    AnalyzeWindow::createUI();
    junctionCurve = curve ? curve : graph.data();
    JunctionDepthWindow::createUI();
}

QCPGraph* JunctionDepthWindow::getJunctionCurve() const
{
    // Looked up afresh on each call, so callers must expect null: the curve can leave the chart
    // while the window is open.
    return host()->curveSet().find(junctionCurve.data());
}

void JunctionDepthWindow::createUI()
{
    QCPGraph* curve = getJunctionCurve();
    curveName_label = new QLabel(QStringLiteral("CurveName: "), this);
    // The format is set before the name goes in, so a name that looks like rich text is shown
    // character by character.
    curveName_label->setTextFormat(Qt::PlainText);
    curveName_label->setText(curve ? curve->name() : QString());
    junctionDepthWidget = new JunctionDepthWidget(this);

    concentration_checkBox = new QCheckBox(QStringLiteral("+Conc."), this);
    concentrationLine_checkBox = new QCheckBox(QStringLiteral("+Line"), this);
    auto* optionRow = new QHBoxLayout();
    optionRow->addWidget(concentration_checkBox);
    optionRow->addWidget(concentrationLine_checkBox);
    fontSizeAddArrowLayout->addLayout(optionRow);

    auto* layout = new QVBoxLayout();
    layout->addWidget(curveName_label);
    layout->addWidget(junctionDepthWidget);
    finishWithLabelRows(layout);

    if (curve)
        setColorPreview_widgetColor(curve->pen().color());
    // Neither label handler of this window draws an arrow, so the inherited box is hidden.
    addArrow_checkBox->hide();
    fontSizeAddArrowLayout->addStretch();
}

// --- What the row asks of the window ---

QCPGraph* JunctionDepthWindow::createConcentrationLine(double concentration)
{
    QCPGraph* curve = getJunctionCurve();
    if (!curve)
        return nullptr;
    // A factor of 150 makes the line half as bright again as the curve's pen, which ties it to the
    // curve yet keeps the two apart.
    const QColor color = curve->pen().color().lighter(150);
    const QString id = QStringLiteral("concentration_") + curve->name();
    if (host()->curveSet().isOnY1(curve))
        return host()->chartItems().addFixedLevelOnY1(concentration, color, id);
    return host()->chartItems().addFixedLevelOnY2(concentration, color, id);
}

// False also stands for a curve that has left the chart, so it does not prove that the curve is on
// Y2.
bool JunctionDepthWindow::isJunctionCurveOnY1()
{
    QCPGraph* curve = getJunctionCurve();
    return curve && host()->curveSet().isOnY1(curve);
}

QString JunctionDepthWindow::getY2CenterText()
{
    // Four decimals in exponent form: a centre of 25 gives "2.5000e+01".
    return QString::number(host()->chartItems().y2Center(), 'e', 4);
}

// --- What the main window calls ---

void JunctionDepthWindow::renewConcentrationInput_byConcentrationLine()
{
    junctionDepthWidget->renewConcentrationInput_byConcentrationLine();
}

void JunctionDepthWindow::concentrationInput_editingFinished()
{
    junctionDepthWidget->concentrationInput_editingFinished();
}

void JunctionDepthWindow::renewJunctionInfo()
{
    // The tracer is brought up to date before the read-out text, and the replot comes last so that
    // it shows both.
    junctionDepthWidget->updateCurrentJunctionTracer();
    junctionDepthWidget->renewDepthValueText();
    replot();
}

void JunctionDepthWindow::selectJunctionPoint_byMouse(QMouseEvent* event)
{
    // Only the horizontal position of the click counts; its height on the chart plays no part in
    // the choice.
    const double x = host()->chartItems().plot()->xAxis->pixelToCoord(event->pos().x());
    junctionDepthWidget->selectNearestJunctionTracer(x);
    renewJunctionInfo();
}

void JunctionDepthWindow::selectNeighbourJunctionPoint(int direction)
{
    junctionDepthWidget->selectNeighbourJunctionTracer(direction);
    renewJunctionInfo();
}

// --- Labels ---

double JunctionDepthWindow::labelHeightAbove(QCPGraph* curve, double value) const
{
    // On a logarithmic axis 1e17 gives 1e18, where adding ten would not visibly move the label; on
    // a linear axis 25 gives 35.
    return curve->valueAxis()->scaleType() == QCPAxis::stLogarithmic ? value * 10 : value + 10;
}

void JunctionDepthWindow::addLabelButton_clicked()
{
    AnalyzeWindow::addLabelButton_clicked();
    const QList<QCPItemTracer*> selected = junctionDepthWidget->getSelectedJunctionTracers();
    if (selected.isEmpty()) {
        host()->messages().tell(QStringLiteral("Please select one junction point before adding "
                                       "label.\n(mouse click on junction point)"),
                        QStringLiteral("Warning"));
        return;
    }
    QCPGraph* curve = getJunctionCurve();
    LabelManager* manager = host()->chartItems().labels();
    if (warnCurveGone(curve) || !manager)
        return;
    const int fontSize = getFontSizeInput();
    const QColor color = getPreviewColor();
    const QString unit = host()->chartItems().depthUnit()->getUnit(QString());
    const double concentration = junctionDepthWidget->getConcentration();
    JunctionDepthLabel* last = nullptr;
    for (QCPItemTracer* tracer : selected) {
        // A tracer works out its position from its graph only when updated or drawn, so it is
        // updated before key and value are read.
        tracer->updatePosition();
        const double key = tracer->position->key();
        const double value = tracer->position->value();
        JunctionDepthLabel* label = manager->createJunctionDepthLabel(curve, key, value, concentration, unit,
                                                                      QStringLiteral("junctionDepthLabel"));
        // On the curve's axes, so a curve on Y2 gets its label beside it.
        label->renewAxes();
        label->setCoords(key, labelHeightAbove(curve, value));
        label->setColor(color);
        label->setFontSize(fontSize);
        if (concentration_checkBox->isChecked())
            label->appendConcentrationText();
        last = label;
    }
    // Only the last label made shows the concentration line, as all of them share the same level.
    if (last && concentrationLine_checkBox->isChecked())
        last->setConcentrationVisible(true);
    replot();
    frame()->close();
}

void JunctionDepthWindow::setFineTuningInterface_forLabel(Label* label)
{
    // A label of another type fails the cast and leaves the window in add mode.
    if (auto* junctionDepthLabel = qobject_cast<JunctionDepthLabel*>(label))
        setFineTuningInterface_forLabel(junctionDepthLabel);
}

void JunctionDepthWindow::setFineTuningInterface_forLabel(JunctionDepthLabel* junctionDepthLabel)
{
    if (!junctionDepthLabel)
        return;
    switchToReplacing(junctionDepthLabel, QStringLiteral("Replace Label"));
    editedLabel = junctionDepthLabel;
}

void JunctionDepthWindow::replaceLabelButton_clicked()
{
    JunctionDepthLabel* label = editedLabel.data();
    QCPGraph* curve = getJunctionCurve();
    if (warnLabelGone(label) || warnCurveGone(curve))
        return;
    const QList<QCPItemTracer*> selected = junctionDepthWidget->getSelectedJunctionTracers();
    if (selected.isEmpty()) {
        host()->messages().tell(QStringLiteral("Please select one junction point before replacing "
                                       "label.\n(mouse click on junction point)"),
                        QStringLiteral("Warning"));
        return;
    }
    const int fontSize = getFontSizeInput();
    const QColor color = getPreviewColor();
    // Each selected tracer writes to the same label, so with several selected the last one decides
    // the result.
    for (QCPItemTracer* tracer : selected) {
        tracer->updatePosition();
        const double key = tracer->position->key();
        const double value = tracer->position->value();
        label->setConcentrationPos(value);
        label->setCoords(key, labelHeightAbove(curve, value));
        label->setColor(color);
        label->setFontSize(fontSize);
        // The depth text is set anew before the concentration is appended; the reverse order would
        // put the appended part at risk.
        label->initialJunctionDepthText();
        if (concentration_checkBox->isChecked())
            label->appendConcentrationText();
    }
    // Set in both directions, unlike when adding, so an unticked box also hides a line the label
    // showed before.
    label->setConcentrationVisible(concentrationLine_checkBox->isChecked());
    replot();
    frame()->close();
}

void JunctionDepthWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    junctionDepthWidget->removeChartItems();
    replot();
}

void JunctionDepthWindow::followDragStep()
{
    // Only the input text follows during the drag; applying the level is left to the release.
    renewConcentrationInput_byConcentrationLine();
}

void JunctionDepthWindow::followDragRelease(QMouseEvent* event)
{
    // The order matters: the line's level goes into the input, the input is applied as if typed,
    // and only then is a crossing chosen, so that the choice is made at the new level.
    renewConcentrationInput_byConcentrationLine();
    concentrationInput_editingFinished();
    selectJunctionPoint_byMouse(event);
}
