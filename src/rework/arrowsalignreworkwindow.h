#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "arrows/arrowlist.h"
#include "rework/reworkwindow.h"

class QCheckBox;
class QCPGraph;
class QLabel;
class QPushButton;
class QSlider;

// The rework window of the point-to-point align steps. It aligns the step's
// source curve, with the curves of its group, onto the destination curve by
// the arrows of the main window's current action: arrows the user draws with
// key A (each completed arrow aligns again at once), the user's arrows of
// this step from the arrow-line file, or the alignment service's arrows of
// this measurement. Rewind (button or key R) brings the group back as it was
// when the window opened; Align always rewinds first, so the curves carry one
// alignment by all current arrows, never several on top of each other.
//
// Finished and Continue carry the user's corrections beyond the window: the
// service arrows the user deleted, drew or moved go back into the service
// results, and the user's arrow-line file is rewritten from this step on.
// An arrow that starts on a curve of another measurement stops both, and the
// window stays open with that arrow marked, so nothing the user did is lost.
class ArrowsAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    ArrowsAlignReworkWindow(ReworkHost* host, QString srcCurveName, QString desCurveName);
    ~ArrowsAlignReworkWindow() override;

    void createUI() override;

    // Slider steps per unit of match score.
    static constexpr double matchScoreSliderScale = 100.0;
    // The name the main window's arrow keys wait for.
    static const QString inUseName;
    static const QString noArrowMessage;

    void setActionId(int actionId) { m_actionId = actionId; }
    int getActionId() const { return m_actionId; }

    QString srcCurveName;
    QString desCurveName;
    QPointer<QCPGraph> srcCurve;
    QPointer<QCPGraph> desCurve;
    // The source curve's group, and hidden copies of its data at opening.
    QList<QPointer<QCPGraph>> srcGroupCurves;
    QList<QPointer<QCPGraph>> srcGroupBackup;
    QList<QPointer<QCPGraph>> shownCurves;
    // Deep copies of the arrows as the service gave them (when service
    // arrows were last loaded or revised); the window owns them.
    ArrowList referenceArrowList;
    int arrowCountBeforeAlign = 0;
    int alignCount = 0;
    double matchScoreThreshold = 0.0;
    // Continue rewinds the alignment first on the service steps.
    bool rewindOnContinue = false;

    QLabel* tipsLabel = nullptr;
    QSlider* matchScoreSlider = nullptr;
    QLabel* matchScoreLabel = nullptr;
    QCheckBox* filterDedupedCheckBox = nullptr;
    QCheckBox* load88ArrowCheckbox = nullptr;
    QPushButton* replace88ArrowButton = nullptr;
    QCheckBox* loadQhArrowCheckBox = nullptr;
    QCheckBox* loadQorArrowCheckBox = nullptr;
    QCheckBox* shortVersionCheckBox = nullptr;
    QCheckBox* loadUserRevisedLoadedCheckBox = nullptr;
    QCheckBox* loadPruvStableArrowCheckBox = nullptr;
    QCheckBox* loadZiDarazaArrowCheckBox = nullptr;
    QCheckBox* loadArrowCheckbox = nullptr;
    QCheckBox* loadArrowCheckbox_Qor = nullptr;
    QCheckBox* optimizeArrowCheckbox = nullptr;
    QCheckBox* saveArrowCheckbox = nullptr;
    QPushButton* alignButton = nullptr;
    QPushButton* rewindButton = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* continueButton = nullptr;

signals:
    void saveArrowCheckboxStateChangedSignal(int state);

public slots:
    void align_button_clicked();
    void rewind_button_clicked();
    void finished_and_stop() override;
    void finished_and_continue() override;
    // The revised service arrows into the service results; the user's
    // arrow-line file rewritten from this step on.
    void replace88ArrowButtonClicked();
    void oneArrowChange_butterflyEffect_otherArrows();
    void setSaveArrowCheckBoxChecked(bool checked);
    void changeArrowToShortVersion(int state);
    void alarmArrowRedundancy();
    void load88ArrowCheckboxStatechanged(int state);
    void loadQhArrowCheckBoxStatechanged(int state);
    void loadQorArrowCheckBoxStatechanged(int state);
    void loadPruvStableArrowCheckBoxStatechanged(int state);
    void loadZiDarazaArrowCheckBoxStatechanged(int state);
    void loadUserRevisedLoadedCheckBoxStatechanged(int state);
    void loadArrowCheckboxStatechanged(int state);
    void loadArrowCheckbox_Qor_statechanged(int state);
    void optimizeArrowCheckboxStatechanged(int state);
    void saveArrowCheckboxStatechanged(int state);
    void filterDedupedCheckBoxStateChanged(int state);
    void matchScoreSliderValueChanged(int value);
    void selectArrowDataByCriteria();
    bool isCurveAligned() const { return alignCount > 0; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Arrows of the step that repeat another, painted so; the chart redrawn.
    QList<ArrowData*> paintRedundantArrows();
    // The service arrows of one creator ("" = every creator) of this
    // measurement drawn, the curves they name shown alone, and the
    // reference taken anew.
    void loadServiceArrows(const QString& creator, bool replaceCreatorsArrows);
    // A creator's box: its arrows drawn, or taken off the chart.
    void toggleServiceArrows(int state, const QString& creator);
    void loadArrowLineArrows(int state, const QString& creator);
    void showCurvesOfArrows();
    void takeReferenceArrowList();
    void clearReferenceArrowList();
    // The revision of the service results; false (and nothing revised)
    // when an arrow starts on a curve of another measurement.
    bool reviseServiceArrows();
    // The work carried beyond the window on Finished and Continue; false
    // when the window has to stay open.
    bool acceptArrows();
    void releaseArrowMode();
    QString srcDashId() const;

    int m_actionId = -1;
};
