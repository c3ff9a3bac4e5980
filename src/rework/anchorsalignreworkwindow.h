#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "rework/reworkwindow.h"

class CurveSelectorRow;
class QCPGraph;
class QComboBox;
class QPushButton;
class SplitLineMagnifyController;

// The rework window of the "anchors align" step, and of the chart's
// "Actions" > "Anchors Align" > "Set <curve> Group" for a curve and its
// group outside any step (group mode). The rework curve is shown with up to
// six reference curves, its group's members first; a split-line magnify
// panel corrects a stretch of the group by hand and records the scale at
// each split position in its copy of the anchors-align history. Continue
// hands that copy to the main window, where the result package reads it;
// Finished leaves the main window's history as it was.
class AnchorsAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    AnchorsAlignReworkWindow(ReworkHost* host, QString reworkCurveName, QString referenceCurveName,
                             bool reworkSelectedCurve);
    ~AnchorsAlignReworkWindow() override;

    void createUI() override;

    // Makes the first item of the box named `name` its current one.
    void selectComboIndex(QComboBox* box, QString name);
    // Shows the curve's group and puts its other members into the reference
    // selectors, the first six of them.
    void selectGroupAsReferences(QString curveName);

    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    // Opened from the chart's context menu for a curve of the chart.
    bool reworkSelectedCurve = false;
    std::unique_ptr<CurveSelectorRow> selectors;
    QPointer<SplitLineMagnifyController> splitLineMagnifyController;
    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;

public slots:
    void finished_and_continue() override;
    void show_src_des_curves_only();
    void resetMagnifyCurve();
};
