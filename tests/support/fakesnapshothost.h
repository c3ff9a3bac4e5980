/*
 * Answers a snapshot store's questions from public fields that a test sets, and turns its requests
 * into changed fields, counters and lists that the test reads afterwards. Reference line lookups
 * and the forgetting of curve records go through two borrowed objects, so lines and attributes
 * must be set before a call reaches them. Hiding a curve acts on the graph itself, while selection
 * and third-axis requests do nothing.
 */
#pragma once

#include <QStringList>

#include "chart/curveattributestore.h"
#include "files/snapshotstorehost.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"

// Keeps what the window would keep: the mode, the math boxes, the
// legend-clicked curve and its carried name, the x unit; records notices.
class FakeSnapshotHost : public SnapshotStoreHost
{
public:
    bool isCustomerEdition() const override { return customer; }
    void announceHistoryFull() override { ++fullNotices; }
    void redraw() override { ++redraws; }
    bool isReferenceLineName(const QString& name) const override
    {
        return lines->isReferenceLine(name);
    }
    int pointerMode() const override { return mode; }
    void setPointerMode(int value) override { mode = value; }
    QCPItemTracer* redPoint() const override { return nullptr; }
    // Boxes count from 1 and the array from 0, so box 3 reads math[2]; box must stay within 1 to
    // 3.
    double mathParameter(int box) const override { return math[box - 1]; }
    void setMathParameter(int box, double value) override { math[box - 1] = value; }
    QCPGraph* legendClickedCurve() const override { return legendClicked; }
    void setLegendClickedCurve(QCPGraph* curve) override { legendClicked = curve; }
    QString carriedCurveName() const override { return carried; }
    void setCarriedCurveName(const QString& name) override { carried = name; }
    QString xUnit() const override { return unit; }
    void takeRestoredXUnit(double factor, const QString& value) override
    {
        // The factors pile up in call order, while unit keeps just the latest value.
        unitFactors << factor;
        unit = value;
    }
    QCPAxis* thirdValueAxis() override { return nullptr; }
    void moveToThirdValueAxis(QCPGraph*) override {}
    void hideRestoredCurve(QCPGraph* curve) override { curve->setVisible(false); }
    void unselectCurves() override {}
    void setLegendEntrySelected(QCPGraph*, bool) override {}
    void forgetCurveRecords() override
    {
        attributes->clear();
        attributes->clearGroups();
    }
    void reattachOffsetCurves() override { ++reattached; }
    void showCurveInfo(QCPGraph* curve) override { infoShown << curve; }

    // Neither object is owned; both must outlive the calls that use them.
    const ReferenceLineSet* lines = nullptr;
    CurveAttributeStore* attributes = nullptr;
    bool customer = false;
    int mode = 0;
    double math[3] = {0, 0, 0};
    QCPGraph* legendClicked = nullptr;
    QString carried;
    QString unit = QStringLiteral("nm");
    QList<double> unitFactors;
    QList<QCPGraph*> infoShown;
    int fullNotices = 0;
    int redraws = 0;
    int reattached = 0;
};
