#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include "analysis/analyzewindow.h"
#include "analysis/filegroupedrows.h"
#include "analysis/offsetcurvecontroller.h"

class OffsetCurve;
class OffsetCurveManager;
class QCheckBox;
class DemarcationController;
class QVBoxLayout;

// The offset manager window: one row per offset curve, grouped under a
// header per opened file, and the exclusive "X" and "Y" boxes that choose
// whether the start line and offset or the multiplier are edited, typed or
// dragged. Enabling a row selects its curve and joins it to the curves that
// share one setting. It sits in a scroll area that closing deletes.
class OffsetManagerWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    OffsetManagerWindow(AnalysisHost* host, OffsetCurveManager* manager);
    ~OffsetManagerWindow() override;

    OffsetCurveManager* manager() const;
    QList<OffsetCurveController*> controllers() const { return m_controllers.rows(); }
    QCheckBox* xCheckBox() const { return m_x; }
    QCheckBox* yCheckBox() const { return m_y; }
    QList<QCheckBox*> fileCheckBoxes() const { return m_fileBoxes; }
    QList<QCheckBox*> collapseCheckBoxes() const { return m_collapseBoxes; }

    void createUI() override;

public slots:
    void show();
    bool isShown() const { return m_shown; }
    bool is_xSettingCheckBox_checked() const;
    bool is_ySettingCheckBox_checked() const;
    bool isValueAxesLogLinearBothSelected() const;
    QList<OffsetCurveController*> getSelectedLogCurveControllerList() const;
    QList<OffsetCurveController*> getSelectedLinearCurveControllerList() const;
    void setWindowTitle(QString title);
    void x_checkBoxRadiolize();
    void y_checkBoxRadiolize();
    void radioCheckBoxStateChanged();
    void changeWindowStaysOnTopFlag(QString status) override;
    void set_xSettingEnabled(bool enable);
    void set_ySettingEnabled(bool enable);
    void valueAxesLogLinearChecker(bool controllerCheckState = false,
                                   QString offsetControllerCurveName = QStringLiteral("NoNeedToFindUnlessGiven"));
    void resetVorlixXRange_toSeeStartLineEasier(bool offsetControllerIsEnabled);
    void synchronizeToExistedOffsetSettings(bool synchronize);
    int detectChangedDemarcationCheckBox() const;
    void demarcationCheckBoxStateChanged();
    void recordDemarcationCheckBoxesState();
    int detectChangedShowHideCheckBox() const;
    void showHideCheckBoxStateChanged();
    void recordShowHideCheckBoxesState();
    void removeOffsetCurveFromWindow_forCurveList(QList<OffsetCurve*> offsetCurveList);
    void removeOffsetCurveFromWindow(OffsetCurve* offsetCurve);
    void removeDemarcationWidgetMap();
    void addOffsetCurveToWindow(OffsetCurve* offsetCurve);
    void checkWhetherDemarcationNeedToBeClose(QString fileName);
    bool allOffsetCurveInFileIsClosed(QString fileName) const;
    void closeDemarcationWidgets(QString fileName);

protected:
    void windowClosing() override;

private:
    QPointer<OffsetCurveManager> m_manager;
    FileGroupedRows<OffsetCurveController> m_controllers;
    QList<QCheckBox*> m_fileBoxes;
    QList<QCheckBox*> m_collapseBoxes;
    QCheckBox* m_x = nullptr;
    QCheckBox* m_y = nullptr;
    bool m_shown = true;
    QList<bool> m_recordedFileStates;
    QList<bool> m_recordedCollapseStates;
    QMap<QCheckBox*, QCheckBox*> m_collapseToFile;
    QMap<QString, QPointer<DemarcationController>> m_headers;
    QVBoxLayout* m_mainLayout = nullptr;
    const int m_rowHeight = 50;
};
