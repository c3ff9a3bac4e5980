/*
 * Declares the adapter through which snapshot code reaches the main window by way of the
 * SnapshotStoreHost interface, without needing the workbench's own type.
 */
#pragma once

#include "files/snapshotstorehost.h"

// A forward declaration is enough for the reference member; the calls into the workbench are in
// the .cpp, which includes its header.
class VorlixWorkbench;

// The main window as its snapshot store's host.
class WorkbenchSnapshotStoreHost : public SnapshotStoreHost
{
public:
    // Explicit, so a workbench does not turn into a host by implicit conversion.
    explicit WorkbenchSnapshotStoreHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    bool isCustomerEdition() const override;
    void announceHistoryFull() override;
    void redraw() override;
    bool isReferenceLineName(const QString& name) const override;
    int pointerMode() const override;
    void setPointerMode(int mode) override;
    QCPItemTracer* redPoint() const override;
    double mathParameter(int box) const override;
    void setMathParameter(int box, double value) override;
    QCPGraph* legendClickedCurve() const override;
    void setLegendClickedCurve(QCPGraph* curve) override;
    QString carriedCurveName() const override;
    void setCarriedCurveName(const QString& name) override;
    QString xUnit() const override;
    void takeRestoredXUnit(double factor, const QString& unit) override;
    QCPAxis* thirdValueAxis() override;
    void moveToThirdValueAxis(QCPGraph* curve) override;
    void hideRestoredCurve(QCPGraph* curve) override;
    void unselectCurves() override;
    void setLegendEntrySelected(QCPGraph* curve, bool selected) override;
    void forgetCurveRecords() override;
    void reattachOffsetCurves() override;
    void showCurveInfo(QCPGraph* curve) override;

private:
    // Borrowed, not owned: the workbench must outlive this host, and a reference cannot be pointed
    // at another one later.
    VorlixWorkbench& m_vorlix;
};
