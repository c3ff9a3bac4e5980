#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include "analysis/analyzewindow.h"
#include "labels/mtxratesource.h"
#include "plot/chartwidget.h"

class AvgRectangleLabel;
class LabelManager;
class QComboBox;

// Turns the measured profile of one element into a concentration profile on
// a depth scale. The user names the element curve ("Elmt") and up to five
// matrix curves ("Mtx"), each with its relative sensitivity factor ("Rsf")
// and sputter rate ("SR"). Average-rectangle labels cover the depth range,
// each saying which matrix curve governs its stretch or that several do
// ("Hybrid Area"): "Create" places them automatically, "Append" adds one in
// the middle of the view. "Calculate" turns the element curve into "Quan_" +
// its name and gives the matrix curves and the curves grouped with them the
// same depth scale. Several such windows may be open; only the labels of the
// one with the focus are shown. The window writes no auto-saved settings.
class QuantitativeAnalysisWindow : public AnalyzeWindow, public MtxRateSource
{
    Q_OBJECT
public:
    static constexpr int rowCount = 5;
    // The most labels a settings object brings in.
    static constexpr int labelLimit = 1000;

    explicit QuantitativeAnalysisWindow(AnalysisHost* host);
    ~QuantitativeAnalysisWindow() override;

    int fieldWidth = 50;
    QComboBox* quantitativeElementComboBox = nullptr;
    QList<QComboBox*> mtxComboBoxList;
    QList<QLineEdit*> rsfLineEditList;
    QList<QLineEdit*> srLineEditList;
    // Stored and restored with the window; no computation reads them.
    QList<QComboBox*> refComboBoxList;
    QLineEdit* thresholdLineEdit = nullptr;
    QCheckBox* areaTypeCheckBox = nullptr;
    QCheckBox* mtxListCheckBox = nullptr;
    QPushButton* createButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* appendButton = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* saveButton = nullptr;
    QPushButton* keepButton = nullptr;

    // The labels this window made, in creation order (Calculate sorts
    // them); the label manager owns them.
    QList<QPointer<AvgRectangleLabel>> avgRectangleLabelList;
    // The "Quan_" curve of the element and the copies of the curves grouped
    // with the Mtx curves; they stay on the chart after the window.
    QPointer<QCPGraph> resultCurve;
    QList<QPointer<QCPGraph>> groupedResultCopies;
    // Calculations that passed their checks; the first one makes the copies.
    int calculationCount = 0;

    void createUI() override;
    // The curves the Mtx choosers name, in row order (none for a name that
    // is on no curve).
    QList<QCPGraph*> getMtxGraphList() const;
    // Of the last row naming the curve; 0 without one or for no number.
    double getSR_byMtxName(const QString& name) const override;
    double getRSF_byMtxName(const QString& name) const override;
    // Warns and answers false when the element or the Mtx curves are
    // missing or their point counts differ.
    bool checkQuantitativeInputs(QCPGraph* element, const QList<QCPGraph*>& mtxGraphs);
    // A label with every Mtx curve; an area type naming one leaves only
    // that curve checked. Null without a label manager.
    AvgRectangleLabel* addAvgRectangleLabel(QCPGraphData topLeft, QCPGraphData bottomRight,
                                            QString areaType);
    QJsonObject getAnalysisWindowJsonObject() const;
    // Whether the window's labels are enabled (its window had the focus last).
    bool labelsEnabled() const { return m_labelsEnabled; }

public slots:
    void loadJsonObject(QJsonObject settings);
    void enableAllLabel();
    void disableAllLabel();
    void areaTypeCheckBoxClicked();
    void mtxListCheckBoxClicked();
    void createLabelButtonClicked();
    void deleteLabelButtonClicked();
    AvgRectangleLabel* appendLabelButtonClicked();
    void appendAvgRectangleLabel_byJsonArray(QJsonArray avgRectangleLabelList_jsonArray);
    void calculateButtonClicked();
    void loadButtonClicked();
    void saveButtonClicked();
    void keepButtonClicked();
    void deleteLabelInAvgRectangleLabelList(Label* label);
    void emitSR_textChanged();
    void emitRSF_textChanged();

signals:
    void quantitativeAnalysisWindowDestroied(QuantitativeAnalysisWindow*);
    void gotFocus(QuantitativeAnalysisWindow*);
    void SR_textChanged(QuantitativeAnalysisWindow*);
    void RSF_textChanged(QuantitativeAnalysisWindow*);

protected:
    void changeEvent(QEvent* event) override;
    void windowClosing() override;

private:
    QList<AvgRectangleLabel*> labels() const;
    // Says so when the main window has no chart labels (the developer edition).
    bool hasChartLabels();
    QComboBox* newCurveChooser();
    void applyTextVisibility(AvgRectangleLabel* label) const;
    // A result curve copied from the curve of that name, black.
    QCPGraph* copyOf(const QString& curveName);
    // The curve the calculation fills for the source, kept in slot: the one
    // there while it is on the chart and named after the source; else the
    // chart's curve of the name this calculation gives ("Quan_" before the
    // source's name, a "~" for each earlier result of that name); else a new
    // copy of that name, made unique on the first calculation. Neither a
    // source nor a curve already taken is refilled. The group id + 100 when
    // the source has a group.
    QCPGraph* takeResultCurve(QPointer<QCPGraph>& slot, QCPGraph* source, QStringList& givenNames,
                              QSet<const QCPGraph*>& taken, const QSet<const QCPGraph*>& sources);

    QPointer<LabelManager> m_labelManager;
    bool m_labelsEnabled = false;
    bool m_closed = false;
};
