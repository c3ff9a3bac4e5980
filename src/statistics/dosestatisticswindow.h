#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>

#include "analysis/analyzewindow.h"
#include "statistics/dosestatisticstable.h"

class QCheckBox;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class CurveInfoLabel;

// The statistics tab of the dose analysis: the collected result strings,
// one row with a check box each, and the average, sample standard deviation
// and RSD of the dose, Cp and Rp of the checked rows. The table goes to the
// clipboard (comma-marked columns) or onto the chart as the label
// "realTimeStatisticsLabel", which keeps the results for later.
class DoseStatisticsWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit DoseStatisticsWindow(AnalysisHost* host);

    void createUI() override;
    void setParentTabWindow(TabDoseAnalysisWindow* tabWindow) override;
    void appendDoseResult(QString result);
    QJsonArray getDoseResultsJsonArray() const;
    QStringList getDoseResultsList_byJsonObject(QJsonObject labelData) const;
    void displayAllDoseLabelsCheckBox();
    QList<int> getTitleIndices();
    QString getStatisticsTableString(QString format);
    const QStringList& getDoseResultsList() const { return doseResultsList; }
    CurveInfoLabel* getFineTuningLabel() const;
    // The text cells of one row of a layout; the check box that begins it.
    QStringList rowTexts(QLayout* layout, int row) const;
    QCheckBox* rowCheckBox(QLayout* layout, int row) const;

    QVBoxLayout* doseResultsLayout = nullptr;
    QVBoxLayout* statisticsLayout = nullptr;
    QPushButton* copy_button = nullptr;
    // Pixel widths in title order: Name, Depth, Rp, Cp, Dose.
    QList<int> columnWidths{0, 0, 0, 0, 0};
    QStringList doseResultsList;

public slots:
    QString getMaxLengthDoseResult();
    QList<QCheckBox*> getDoseCheckBoxList();
    void displaySDandRSD();
    void allCheckBox_stateChanged(int state);
    void copyButtonClicked();
    void addLabelButton_clicked() override;
    void replaceLabelButton_clicked() override;
    virtual void setFineTuningInterface_forLabel(CurveInfoLabel* label);
    void setFineTuningInterface_forLabel(Label* label) override;

private:
    void clearRowLayouts(QVBoxLayout* layout);
    QHBoxLayout* textRow(QCheckBox* box, const QStringList& cells);
    QHBoxLayout* createStatisticsRow(const QString& title, double dose, double cp, double rp);
    QList<DoseStatisticsTable::Row> tableRows(QVBoxLayout* layout, bool firstRowAlways);
    void labelRemoved(Label* label);

    QPointer<CurveInfoLabel> fineTuningLabel;
    QPointer<TabDoseAnalysisWindow> m_tabWindow;
};
