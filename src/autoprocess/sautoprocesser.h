#pragma once

#include <QJsonArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "autoprocess/arrowsteps.h"
#include "autoprocess/autoprocessfile.h"
#include "files/resultpackage.h"

class AlignmentServicePanel;
class AutoProcessHost;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SManipulate;

// The Auto-Process Helper: an ordered list of step rows (SManipulate) with
// the ID row that adds steps, Apply All, the continuations a rework asks
// for, and Save and Load of the auto-process file. It relays each row's
// request to the main window's step executor (manipulateExecute) and the
// executor's answers for its own helper id back to the rows. It is shown in
// a scroll area of its own, which is the top-level window.
class SAutoProcesser : public QWidget
{
    Q_OBJECT
public:
    // Takes over the host.
    SAutoProcesser(std::unique_ptr<AutoProcessHost> host, QStringList nameList, int autoProcessId);
    ~SAutoProcesser() override;

    // The helper id that every step message carries.
    const int autoProcess_id;

    static const QString windowTitleText; // "Auto-Process Helper"
    static const QStringList alignMethodItems;

    // The top-level window (the scroll area around the helper).
    QScrollArea* helperWindow() const;
    QComboBox* idComboBox() const { return m_idComboBox; }
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* applyAllButton() const { return m_applyAllButton; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* loadButton() const { return m_loadButton; }
    QComboBox* alignMethodComboBox() const { return m_alignMethodBox; }
    // The step rows in list order.
    QList<SManipulate*> steps() const;
    QString recentLoadPath() const { return m_recentLoadPath; }

    // The service model written as "Use API method:"; set by the arrow-source
    // boxes of the service panel.
    QString apiModel() const { return m_apiModel; }
    void setApiModel(const QString& model) { m_apiModel = model; }
    // The alignment-service rows below the align method.
    AlignmentServicePanel* servicePanel() const { return m_panel; }

    // A developer batch run plays without message boxes; every step reply
    // other than "done", and every service failure (step 999), is listed.
    bool isBatchMode() const { return m_batchMode; }
    void setBatchMode(bool batch) { m_batchMode = batch; }
    void addFailedStep(int stepId, const QString& message);
    const QList<int>& failedStepIds() const { return m_failedStepIds; }
    const QStringList& failedStepMessages() const { return m_failedStepMessages; }

signals:
    void addRequest(int add_id);
    void saveRequest();
    void applyAllRequest();
    void manipulateExecute(int manipulate_id, int autoProcess_id, QStringList manipulateDetail);
    void vorlix_Done(int manipulate_id, QString warningMessage);
    void vorlix_BeforeDone_CurveState(int manipulate_id, int undoStackPointer);
    void pleaseRenew_comboBoxNameList(QStringList nameList);
    void sAutoProcesserClosed(int id);

public slots:
    void addManipulate(int add_id);
    void renew();
    void Add_ButtonClicked();
    void ApplyAll_ButtonClicked();
    bool manipulateList_inCompleteTest();
    void do_manipulates_after_id(int id);
    void do_manipulate_atFirst88ActionId_andJumpOther88ActionId();
    void catchManipulateExecute(int manipulate_id, QStringList manipulateDetail);
    void setVorlix_BeforeDone_State(int manipulate_id, int autoProcess_id, int undoStackPointer);
    void setVorlix_Done_Message(int manipulate_id, int autoProcess_id, QString doneMessage);
    void Vorlix_Renewed_LegendNameList(QStringList nameList);
    void setFocus_for_manipulateID(int id);
    void clear_checkFilter_except(int id);
    int get_id();
    SManipulate* get_Manipulate(int manipulate_id);
    void changeWindowStaysOnTopFlag(QString status);
    bool get_reviewCheckBox_state();
    void show_reviewCheckBox_state();
    bool close();

    // The auto-process file.
    void Save_ButtonClicked();
    bool Save(QString filePath_and_Name);
    void Load_ButtonClicked(QString fileName = QString());
    // The step snapshots of every step (loadPath + id + ".txt") copied into
    // the working-space folder; a missing snapshot is passed over, and one
    // already there, a link or what is no plain file is left out.
    ResultPackage::FileTransfer load_actions_status_of_curves(QString loadPath);

    // The align method and the service panel.
    void AlignMethod_Change(int idx);
    // Of the service point-to-point steps whose two curves are on the chart,
    // only the first keeps its Play button as it is; the later are disabled.
    void enableFirstAPIPlayButton_Only();
    // Loads an API mapping table file into the main window's two curve-name
    // tables and, when the user agrees, renames the steps' curves from
    // service names to local names.
    void MappingTableButton_Clicked();
    // The service arrows become the user's arrow-line file, bound to the
    // service steps, which then play as "point-to-point align" steps. The
    // file is written first: when that fails, steps and arrows stay.
    void apiArrow_to_manualArrow_transform();
    // Replays the user's arrow-line file on the point-to-point steps, one
    // undo snapshot for all of them.
    void P2pForward_ButtonClicked();

    // For the step rows.
    QVBoxLayout* getStepListLayout();
    QString getWorkingSpacePath();
    int firstArrowStepId();
    bool getSaveArrowDecision();
    void setSaveArrowDecision(bool save);
    bool isDedupeChecked();
    double getMatchScoreThreshold();
    // The dash id of the source curve of the first step with that id; "N/A"
    // when no step has it.
    QString getSrcCurveId_byActionId(int actionId);
    // The id of the first step whose source curve has that dash id and whose
    // process contains "API"; 0 when none.
    int findApiStepId(QString dashId);
    // Per point-to-point step ("point-to-point align", "88 point-to-point
    // align", "API point-to-point align"), in order: the dash id of its
    // source curve, or "Curve-" + dash id + "_NotFound" when that curve is
    // not on the chart.
    QStringList getPointToPointSrcCurveIdList();
    // {"startCurveName", "endCurveName"} of every "88 Arrow Include Filter"
    // and "API Arrow Include Filter" step, in order.
    QJsonArray getArrowIncludeFilterList();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildIdRow();
    void buildServicePanel();
    // The helper's end: runs once, whichever way the helper closes.
    void shutDown();
    void setHelperTitle(const QString& title);
    QString helperTitle() const;
    QList<QPointer<SManipulate>> guardedSteps() const;
    QStringList stepProcesses() const;
    QList<AutoProcessFile::Step> stepChain() const;
    QList<ArrowSteps::Step> arrowSteps() const;
    // Writes the chain; the refusal (or the failure) in *error.
    bool writeChain(const QString& path, QString* error);
    void playPositions(const QList<int>& positions);

    std::unique_ptr<AutoProcessHost> m_host;
    bool applyAllArmed = true;
    QVBoxLayout* stepListLayout = nullptr;
    QPointer<QScrollArea> m_window;
    QStringList m_legendNames;
    QHBoxLayout* m_idRow = nullptr;
    QLabel* m_idLabel = nullptr;
    QComboBox* m_idComboBox = nullptr;
    QPushButton* m_addButton = nullptr;
    QCheckBox* reviewCheckBox = nullptr;
    QPushButton* m_loadButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_applyAllButton = nullptr;
    QComboBox* m_alignMethodBox = nullptr;
    QVBoxLayout* m_servicePanel = nullptr;
    QString m_recentLoadPath;
    QString workingSpacePath;
    bool saveArrowDecision = true;
    int userCharacter = 0;
    QString m_apiModel;
    AlignmentServicePanel* m_panel = nullptr;
    bool m_batchMode = false;
    QList<int> m_failedStepIds;
    QStringList m_failedStepMessages;
    bool m_shutDown = false;
};
