#pragma once

#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "files/regularfile.h"

class AnalyzeWindow;
class AutoProcessHost;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SAutoProcesser;

// One step of the auto-process helper: its id, source curve, process and
// destination curve, the Ply, Rwk and Del buttons, a state icon and a filter
// box. Play keeps the chart as it is before the step as the working-space
// file <id>.txt and asks the helper to have the step run; the answer comes
// back through the helper to the row with that id. The row never calls the
// step executor itself.
class SManipulate : public QWidget
{
    Q_OBJECT
public:
    SManipulate(SAutoProcesser* helper, int id, QStringList nameList, AutoProcessHost* host);

    // The state icon's tooltips of an analysis step that Apply All passed
    // and of a step without its curves or process.
    static const QString analysisStepNotPlayedText;
    static const QString incompleteStepText;

    // The main window's undo snapshot taken just before the step last ran
    // (or a rework window's stamp); one lower whenever the history drops
    // its oldest snapshot.
    int undoStackPointer = -1;
    // The undo snapshot taken when the filter box was checked.
    int snapshotId_before_filter = -1;
    // The last result the main window reported for this step.
    QString lastResult;

    // The row's own widgets, for the helper and for tests.
    QLabel* idLabel() const { return m_idLabel; }
    QComboBox* sourceBox() const { return m_srcBox; }
    QComboBox* processBox() const { return m_processBox; }
    QComboBox* destinationBox() const { return m_desBox; }
    QPushButton* playButton() const { return m_playButton; }
    QPushButton* reworkButton() const { return m_reworkButton; }
    QPushButton* deleteButton() const { return m_deleteButton; }
    QCheckBox* filterBox() const { return m_filterBox; }
    QLabel* stateIcon() const { return m_stateIcon; }
    // What the state icon shows: "warning", "done" or "" when hidden.
    QString stateShown() const;
    bool isFocused() const { return m_focused; }
    // The state icon shows the step as done.
    void showDoneIcon();

signals:
    void die(int id);
    void execute(int id, QStringList manipulateDetail);
    void getFocus(int id);
    void filter_is_checked(int id);

public slots:
    void delete_job();
    void selfCheck();
    void showResult_forUser(int manipulate_id, QString warningMessage);
    void resetButtonText_basedOnProcess(QString processName);
    void hideWarning_or_PlayingIcon();
    void renew_comboBoxNameList(QStringList nameList);
    void setRestrictedVersion();
    void check_and_free_widget_depends_on_processName(QString processName);
    void check_and_setSameCurve(QString curveName);
    void filterView(int state);
    void get_undoData_from_dummyFile(int id = -1);
    void saveCurrentCurvesStatus_toDummyFile();
    void passSaveArrowDecision_toAutoProcessor(int state);
    void set_filterChecked(bool checked);
    bool isFilterChecked();
    bool isPlayButtonEnabled();
    void remember_CurveState_BeforeManipulate(int manipulate_id, int undoStackPointer);
    int get_undoStackPointer();
    int getID();
    void setID(int id);
    void initProcessNames(QStringList* processNames);
    QComboBox* createCurvesComboBox(QWidget* widget);
    QComboBox* createProcessComboBox(QWidget* widget);
    bool isInComplete();
    QString getManipulate_SrcCurve();
    QString getManipulate_Process();
    QString getManipulate_DesCurve();
    QString getManipulate_ID();
    void setManipulate_SrcCurve(QString curveName);
    void setManipulate_DesCurve(QString curveName);
    void setManipulate_Process(QString processName);
    void setManipulate_ID(QString manipulateID);
    void setPlayButtonEnabled(bool enabled);
    void changeToPlayIcon();
    void changeToGoBackIcon();
    QString playAction();
    void doSpecialPlayAction(QString process);
    void button_play_clicked();
    void doSpecialReworkWindow(QString process);
    void enableCloseEventCheckIcon(AnalyzeWindow* analyzeWindow);
    // The settings that each adjustment window wrote into the working-space
    // folder when it last closed; empty when missing or unreadable.
    QJsonObject getPreviousElementConcentrationYaxisSetting();
    QJsonObject getPreviousElementConcentrationXaxisSetting();
    bool isSpecialProcess(QString processName);
    void button_rework_clicked();
    bool Graph_is_NotNull(QString curveName);
    void setFocus(bool focus);
    void undoStackPointer_minus_one();
    void do_the_following_smanipulate();
    void smanipulate_done_correctly(int undoStamp = -1);
    void reworkWindow_closed();
    void setRestrictedDisableWidget();
    QString getSrcCurveName();
    QString getDesCurveName();
    void showCurves_dependsOnProcessName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

private:
    void fillCurvesComboBox(QComboBox* box);
    void showState(const QPixmap& pixmap, const char* state, const QString& why = QString());
    QStringList chooseAnalysisWindowFiles();
    // Reopens the windows of a saved analysis window file; anything else
    // is named in a warning and opens nothing. The step's own file is named
    // by the step (and the auto-process file): no link is followed to it.
    void openAnalysisWindowFile(const QString& path, RegularFile::Links links);
    // A new element-concentration window of the kind, refilled with the rows
    // the other kind saved when it last closed.
    AnalyzeWindow* refilledAdjustmentWindow(bool xAxis);
    QString stepFilePath(int id) const;
    QJsonObject autoSavedSetting(const QString& fileName) const;

    int m_id = 0;
    bool m_focused = false;
    QPointer<SAutoProcesser> m_helper;
    AutoProcessHost* m_host = nullptr;
    QLabel* m_idLabel = nullptr;
    QComboBox* m_srcBox = nullptr;
    QComboBox* m_desBox = nullptr;
    QComboBox* m_processBox = nullptr;
    QPushButton* m_playButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_reworkButton = nullptr;
    QCheckBox* m_filterBox = nullptr;
    QStringList m_curveNames;
    QStringList m_processNames;
    QStringList m_specialProcessNames;
    bool m_incomplete = true;
    QLabel* m_stateIcon = nullptr;
    QPixmap m_warningPixmap;
    QPixmap m_donePixmap;
    QHBoxLayout* m_rowLayout = nullptr;
    QHBoxLayout* m_secondLayout = nullptr;
    QVBoxLayout* m_outerLayout = nullptr;
    int m_edition = 0;
};
