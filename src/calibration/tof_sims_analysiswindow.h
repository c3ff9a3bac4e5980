#pragma once

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <memory>

#include "analysis/analyzewindow.h"

class EmbeddedWorkbench;
class TofSimsHost;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

// The TOF-SIMS window: mass spectra (intensity against m/z) in a column of
// small plots that share one x range and one y range (or a y range per
// plot). Every plot is a complete further main window, embedded as a child
// widget and reached through EmbeddedWorkbench; spectra and peak lists
// opened into a plot come back here, peak assignments spread over the
// plots, labels move between them, and the arrangement is saved, restored,
// merged with other TOF-SIMS windows and captured as a picture.
class TOF_SIMS_AnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    TOF_SIMS_AnalysisWindow(AnalysisHost* host, std::unique_ptr<TofSimsHost> plots);
    ~TOF_SIMS_AnalysisWindow() override;

    // Ids typed by the user are 1-based; positions in vorlixList 0-based.
    double autoRangeYRatio = 0.85;
    const QString fileNameSeparator = QStringLiteral("___");
    QList<EmbeddedWorkbench*> vorlixList;
    QStringList openedFilePathList;
    double xMinLimit = 0;
    double xMaxLimit = 1e20;
    int xRangeWarningCount = 0;
    // The range texts last applied to the plots: a refused text gives way
    // to them, so that the boxes (and a save) show the range in force.
    QString appliedXMin, appliedXMax, appliedYMin, appliedYMax;
    bool isUICreated = false;
    bool plotsHandedOver = false;

    // The y caption and the plot column with the x caption below it, on a
    // panel in a scroll area: more plots than fit scroll.
    QHBoxLayout* plotArea = nullptr;
    QWidget* plotPanel = nullptr;
    QScrollArea* plotScroll = nullptr;
    QVBoxLayout* plotColumn = nullptr;
    QHBoxLayout* xCaptionRow = nullptr;
    QLineEdit* xRangeLowerLineEdit = nullptr;
    QLineEdit* xRangeUpperLineEdit = nullptr;
    QLineEdit* autoRangeYRatioLineEdit = nullptr;
    QCheckBox* allYScaleCheckBox = nullptr;
    QLineEdit* singlePlotIdLineEdit = nullptr;
    QLineEdit* yRangeLowerLineEdit = nullptr;
    QLineEdit* yRangeUpperLineEdit = nullptr;
    QLineEdit* moveToIdLineEdit = nullptr;
    QCheckBox* moveHorizonCheckBox = nullptr;
    QLineEdit* deleteAllIdLineEdit = nullptr;
    QLineEdit* deletePlotIdLineEdit = nullptr;
    QLineEdit* addPlotPosLineEdit = nullptr;
    QLineEdit* exchangeLineEdit1 = nullptr;
    QLineEdit* exchangeLineEdit2 = nullptr;
    QPushButton* deleteLabelButton = nullptr;
    QPushButton* deleteAllLabelButton = nullptr;

    // The most overlap steps a moved label rises by.
    static constexpr int maxRaiseSteps = 50;

public slots:
    void createUI() override;

    // --- Plots (the column, its ids and the common ranges) ---
    void addPlotButtonClicked();
    void initLocalVorlix(EmbeddedWorkbench* localVorlix);
    void renewLocalVorlixLayout();
    void resizeButtonClicked();
    int getIndexFromId(int id);
    int getLocalVorlixIndex(EmbeddedWorkbench* localVorlix);
    void deletePlotButtonClicked();
    void exchangePlotButtonClicked();
    void renewCustomPlotXRange();
    void setAllCustomPlotYRange(int certainIndex = -1);
    void renewCustomPlotYRange();
    void autoRangeY();
    void allYScaleCheckboxClicked(bool checked);
    void mergeButtonClicked();
    // Sizes the plot view and the window to the plots, inside the available
    // area of the screen (the window's own screen's when none is given).
    void fitToScreen(const QRect& available = QRect());

    // --- Spectra, peak lists and labels ---
    void localVorlixFileOpened(QFileInfo fileInfo, EmbeddedWorkbench* localVorlix);
    QString toTOF_SIMS_openedFilePath(QFileInfo fi, EmbeddedWorkbench* vorlix);
    void locatePeakAssignment_fromVorlix(QJsonArray assignmentJsonArray,
                                         EmbeddedWorkbench* initialVorlix);
    void loadFileToLocalVorlix(QString filePath, EmbeddedWorkbench* localVorlix);
    // The plot is named by the 1-based id in front of the file name.
    void loadFileToLocalVorlix(QString filePath);
    bool swapIndexOfOpenedFilePath(int posIndex1, int posIndex2);
    void deselectButtonClicked();
    void deleteButtonClicked();
    void deleteAllButtonClicked();
    void spectrumLabel_toLeft_buttonClicked();
    void spectrumLabel_toRight_buttonClicked();
    void moveHorizonCheckBoxStateChanged(int state);
    void movetoButtonClicked();

    // --- Save, restore, merge and screenshot ---
    void saveButtonClicked();
    void saveAnalysisWindowData_byFileName(QString fileName);
    QJsonObject toJsonObject();
    QJsonArray toVorlixInfoList();
    void loadJsonObject(QJsonObject analysisWindowObject);
    void mergeAnotherTOF_SIMS_AnslysisWindow(TOF_SIMS_AnalysisWindow* another);
    void screenshotButtonClicked();

signals:
    void closeSignal(TOF_SIMS_AnalysisWindow*);

protected:
    // The close only happens: no boundary lines, no auto-saved settings.
    void windowClosing() override;

private:
    // Connects the plot's reports to this window (and no other).
    void adopt(EmbeddedWorkbench* plot);
    void showWarning(const QString& text);
    void showXRangeWarning(const QString& text);
    // The recorded plot positions that name no plot, and their records.
    bool isPlotIndex(int index) const;
    // The name the save dialog proposes for a window not restored.
    QString proposedName() const;
    // The plot's labels, when it has any.
    bool hasLabels(EmbeddedWorkbench* plot);
    bool isCustomer() const;

    std::unique_ptr<TofSimsHost> m_plots;
    // While an arrangement is restored: the peaks no plot takes are said in
    // its one message.
    QStringList* m_peaksLeftOut = nullptr;
    // The list file the window was restored from, when it was.
    QString m_restoredFrom;
};
