#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "analysis/analyzewindow.h"
#include "analysis/filegroupedrows.h"

class DemarcationController;
class OffsetCurve;
class OffsetCurveManager;
class QVBoxLayout;
class ToggleController;

// The frame of the element lists: one row per offset curve of the manager,
// grouped under a header per opened file, in a scroll area that closing only
// hides, so the next use of the action shows the same window again. The rows
// follow the manager's list while the window is hidden, too.
class ToggleWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    ToggleWindow(AnalysisHost* host, OffsetCurveManager* manager, const QString& title);
    ~ToggleWindow() override;

    OffsetCurveManager* manager() const;
    QList<ToggleController*> toggleControllers() const { return m_rows.rows(); }
    QList<DemarcationController*> demarcationControllers() const { return m_headers; }
    // Whether the scroll area is shown.
    bool isShown() const;
    // 400 by 200 pixels near the main window's bottom right corner; the
    // list in place 1 opens left of the one in place 0 (above it on a narrow
    // screen), so that the File and Mirror Element Lists do not hide each
    // other. Inside the screen.
    void setDefaultGeometry(int place = 0);
    // Checks the header of every file whose rows are all checked; never unchecks one.
    void synchronizeDemarcationStatus();

    void createUI() override;

public slots:
    void show();
    void hide();
    virtual void synchronizeToggleStatus_withVorlixLegend();
    virtual void singleCurveToggleOn(ToggleController* row);
    virtual void singleCurveToggleOff(ToggleController* row);
    void changeWindowStaysOnTopFlag(QString status) override;
    void addToggleControllersToWindow();
    void addToggleControllerToWindow(OffsetCurve* offsetCurve);
    void sameElementToggleOn(ToggleController* row);
    void sameElementToggleOff(ToggleController* row);
    void sameFileToggleControllerOn(QString fileName);
    void sameFileToggleControllerOff(QString fileName);
    void demarcationCheckBoxStateChangedSignal(int state, QString fileName);
    void collapseCheckBoxStateChangedSignal(int checkBoxState, QString fileName);
    void showToggleControllers_forFileName(QString fileName);
    void hideTogglecontorllers_forFileName(QString fileName);
    void removeToggleControllerFromWindow(QList<OffsetCurve*> offsetCurves);
    void removeToggleControllerFromWindow(OffsetCurve* offsetCurve);
    void checkWhetherDemarcationNeedToBeClose(QString fileName);
    bool allToggleControllerInFileIsClosed(QString fileName) const;
    void closeDemarcationWidgets(QString fileName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // The rows' single toggles set from one status per row; a list of another
    // length is skipped (false returned).
    bool setRowsFrom(const QList<bool>& status);

private:
    void sameElementToggle(ToggleController* row, bool checked);
    void sameFileToggle(const QString& fileName, bool checked);

    QPointer<OffsetCurveManager> m_manager;
    QList<DemarcationController*> m_headers;
    QVBoxLayout* m_mainLayout = nullptr;
    FileGroupedRows<ToggleController> m_rows;
};
