/*
 * Lets the user mark a thickness between two boundary lines, either as a new label or in place of
 * an existing one. Construction builds the rows for a curve; setFineTuningInterface_forLabel()
 * then switches the window to replacing, copies the label's boundaries and hides it. Both button
 * handlers read the lines in sorted order, place the label midway and close the window.
 * editedLabel links these steps and tells windowClosing() which label to show again.
 */
#include "analysis/thicknesslabelwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "labels/labelmanager.h"
#include "labels/thicknesslabel.h"
#include "plot/chartwidget.h"

ThicknessLabelWindow::ThicknessLabelWindow(AnalysisHost* host, QCPGraph* curve)
    : AnalyzeWindow(host, QStringLiteral("Thickness Marker"), ForgottenOnClose)
{
    // A null argument leaves the inherited graph as it is, and getGraph() then decides which curve
    // is used.
    if (curve)
        graph = curve;
    AnalyzeWindow::createUI();
    ThicknessLabelWindow::createUI();
}

void ThicknessLabelWindow::createUI()
{
    QCPGraph* curve = getGraph();
    curveName_label = new QLabel(QStringLiteral("CurveName: "), this);
    // Plain text keeps a curve name holding markup characters, such as "a<b>c", from being read as
    // rich text.
    curveName_label->setTextFormat(Qt::PlainText);
    if (!curve) {
        host()->messages().tell(
            QStringLiteral("Please choose a curve in legend \nbefore using thickness marker"),
            QStringLiteral("Warning"));
        // Without a curve no marker rows are laid out, so the window closes at once. Later calls
        // must check getGraph() before touching the rows.
        frame()->close();
        return;
    }
    curveName_label->setText(curve->name());
    layOutRangeMarkerRows(curveName_label, false, curve);
}

void ThicknessLabelWindow::setFineTuningInterface_forLabel(Label* label)
{
    // Other kinds of label give a null cast and are ignored; a thickness label goes on to the
    // typed overload.
    if (auto* thicknessLabel = qobject_cast<ThicknessLabel*>(label))
        setFineTuningInterface_forLabel(thicknessLabel);
}

void ThicknessLabelWindow::setFineTuningInterface_forLabel(ThicknessLabel* thicknessLabel)
{
    // A window that closed for want of a curve leaves the label alone.
    if (!thicknessLabel || !getGraph())
        return;
    switchToReplacing(thicknessLabel, QStringLiteral("Replace Label"));
    setLeftBoundary(thicknessLabel->getLeftBoundary());
    setRightBoundary(thicknessLabel->getRightBoundary());
    // Remembered before the label is hidden, so that windowClosing() can bring it back however the
    // window is closed.
    editedLabel = thicknessLabel;
    thicknessLabel->setLabelVisible(false);
}

void ThicknessLabelWindow::orderedBoundaries(double* left, double* right)
{
    // The user may drag the left line past the right one: positions 7.5 and 3 come back as left 3
    // and right 7.5.
    const double a = getLeftBoundaryPos();
    const double b = getRightBoudaryPos();
    *left = std::min(a, b);
    *right = std::max(a, b);
}

void ThicknessLabelWindow::addLabelButton_clicked()
{
    AnalyzeWindow::addLabelButton_clicked();
    LabelManager* manager = host()->chartItems().labels();
    if (!manager)
        return;
    double left = 0;
    double right = 0;
    orderedBoundaries(&left, &right);
    const int fontSize = getFontSizeInput();
    const QColor color = getPreviewColor();
    const QString unit = host()->chartItems().depthUnit()->getUnit(QString());
    ThicknessLabel* label = manager->createThicknessLabel(left, right, unit, QStringLiteral("thicknessLabel"));
    label->setFontSize(fontSize);
    // Centred between the lines: boundaries 3 and 7.5 put the label at 5.25, at the vertical
    // centre of the y1 axis.
    label->setCoords((left + right) / 2, host()->chartItems().y1Center());
    label->setColor(color);
    replot();
    frame()->close();
}

void ThicknessLabelWindow::replaceLabelButton_clicked()
{
    ThicknessLabel* label = editedLabel.data();
    // The label can be deleted while the window is open, which turns editedLabel null. The handler
    // then stops before any write and does not close the window.
    if (warnLabelGone(label))
        return;
    // Lines dragged past each other still give a positive thickness.
    double left = 0;
    double right = 0;
    orderedBoundaries(&left, &right);
    const int fontSize = getFontSizeInput();
    const QColor color = getPreviewColor();
    label->setLeftBoundary(left);
    label->setRightBoundary(right);
    label->setCoords((left + right) / 2, host()->chartItems().y1Center());
    label->setColor(color);
    label->setFontSize(fontSize);
    // The text is set after the new boundaries and font size, and before the label is placed for
    // the last time.
    label->setThicknessText();
    label->setLabelVisible(true);
    // Placed again once shown with its final text and size, so the arrows
    // fit what is drawn (showing the label shows both arrows).
    label->setCoords((left + right) / 2, host()->chartItems().y1Center());
    replot();
    frame()->close();
}

void ThicknessLabelWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    // Closing without replacing also ends here. This class has by then changed only the label's
    // visibility, so showing it restores it. In add mode editedLabel is null and nothing happens.
    if (ThicknessLabel* label = editedLabel.data()) {
        label->setLabelVisible(true);
        replot();
    }
}
