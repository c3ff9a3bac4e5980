#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "service/servicepanel.h"

class AutoProcessHost;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class SAutoProcesser;

// The alignment-service rows of the Auto-Process Helper, below its align
// method row: the mapping-table and conversion buttons, and one row per
// service client (ids 0 to 3) with its arrow-source box, progress bar,
// status and elapsed-time labels; client 0's row also holds the
// match-score slider and the "Dedupe" box. Checking a client's box asks
// the main window for that client's arrows, unchecking it drops them. While
// a request runs the main window's service reports here (ServicePanel).
class AlignmentServicePanel : public QWidget, public ServicePanel
{
    Q_OBJECT
    Q_INTERFACES(ServicePanel)
public:
    AlignmentServicePanel(SAutoProcesser* helper, AutoProcessHost* host);

    // By client id.
    static const QStringList arrowCheckBoxTexts;
    static const QStringList apiModelTexts;
    static const QString infoText;

    QCheckBox* arrowCheckBox(int apiId) const { return m_checkBoxes.value(apiId); }
    QProgressBar* progressBar(int apiId) const { return apiProgressBarList.value(apiId); }
    QLabel* respondLabel(int apiId) const { return apiRespondLabelList.value(apiId); }
    QLabel* respondTimeLabel(int apiId) const { return apiRespondTimeLabelList.value(apiId); }
    QSlider* matchScoreSlider() const { return m_matchScoreSlider; }
    QLabel* matchScoreLabel() const { return m_matchScoreLabel; }
    QCheckBox* dedupeCheckBox() const { return m_dedupeCheckBox; }
    QPushButton* mappingTableButton() const { return m_mappingTableButton; }
    QLabel* mappingTableLabel() const { return m_mappingTableLabel; }
    QCheckBox* loadUserRevisedCheckBox() const { return m_loadUserRevisedCheckBox; }
    QPushButton* apiToManualButton() const { return m_apiToManualButton; }

    bool isDedupeChecked() const;
    double getMatchScoreThreshold() const { return matchScoreThreshold; }

    // --- ServicePanel ---
    // "BUSY": a busy bar and both labels shown; "DONE": a full bar, the
    // status label hidden; "RESET": an empty bar, both labels hidden; any
    // other text changes nothing.
    void setApiProgressBarState(QString state, int apiId) override;
    void setApiRespondLabelText(QString text, int apiId) override;
    void setApiRespondTimeLabelText(QString text, int apiId) override;
    bool isBatchMode() const override;
    void addFailedStep(int stepId, QString message) override;
    // The developer service batch: batch mode is the helper's, the failures
    // are the helper's list of failed steps (step results other than "done"
    // and the service's failures), and the client's box is checked as a
    // user checks it (a box checked already is checked anew, so the request
    // runs again); false for an id without a box.
    void setBatchMode(bool on) override;
    QStringList failedStepMessages() const override;
    bool checkArrowSource(int apiId) override;

public slots:
    // Unchecks the boxes of clients 0, 3 and 2 (dropping their arrows),
    // disables client 0's box, lets client 2's box be used only for items
    // 0 and 1, and points clients 3 and 2 at the method's addresses.
    void AlignMethod_Change(int idx);
    void talvik88ArrowCheckBox_stateChanged(int state);
    void QorArrowCheckBox_stateChanged(int state);
    void QhArrowCheckBox_stateChanged(int state);
    void PruvArrowCheckBox_stateChanged(int state);
    void apiArrowCheckBox_checkedOperation(int apiId);
    void apiArrowCheckBox_uncheckedOperation(int apiId);
    void loadUserRevisedAPIArrowCheckBox_stateChanged(int state);
    // "Please check redundancy arrow" with the repeated service arrows.
    void alarmArrowRedundancy();
    void talvik88DedupeCheckBox_stateChanged(int state);
    void matchScoreSliderValueChanged(int value);

private:
    void arrowSourceChanged(int id, int state);

    SAutoProcesser* m_helper;
    AutoProcessHost* m_host;
    const QList<int> apiIdList{0, 1, 2, 3};
    QList<QCheckBox*> m_checkBoxes;
    QList<QProgressBar*> apiProgressBarList;
    QList<QLabel*> apiRespondLabelList;
    QList<QLabel*> apiRespondTimeLabelList;
    QSlider* m_matchScoreSlider = nullptr;
    QLabel* m_matchScoreLabel = nullptr;
    QCheckBox* m_dedupeCheckBox = nullptr;
    QPushButton* m_mappingTableButton = nullptr;
    QLabel* m_mappingTableLabel = nullptr;
    QCheckBox* m_loadUserRevisedCheckBox = nullptr;
    QPushButton* m_apiToManualButton = nullptr;
    // The last slider value divided by 100.
    double matchScoreThreshold = 0.0;
};
