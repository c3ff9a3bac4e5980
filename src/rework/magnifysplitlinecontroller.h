#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"

class MagnifyController;
class QPushButton;
class ShiftController;

// A magnify panel, a split line and Align: an end line marks where the
// rework curve's group ended when the panel opened; Align stretches the
// group from the split line on so that its longest curve ends there again,
// whatever the magnify panel did meanwhile. The split line and the magnify
// panel are not linked.
class MagnifySplitLineController : public ReworkController
{
    Q_OBJECT
public:
    MagnifySplitLineController(ReworkHost* host, QCPGraph* reworkCurve);

    void createUI() override;

    QCPGraph* getEndLine() const;

    QPointer<QCPGraph> reworkCurve;
    QPointer<ShiftController> shiftController;
    QPointer<MagnifyController> magnifyController;
    QPushButton* alignButton = nullptr;

    // Shown when no stretch brings the group's end back to the end line.
    static const QString cannotAlignMessage;

public slots:
    void alignButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The rework curve, looked up again by name when a restore of the
    // chart has replaced it.
    QCPGraph* curve();

    QString m_reworkCurveName;
    QPointer<QCPGraph> endLine;
};
