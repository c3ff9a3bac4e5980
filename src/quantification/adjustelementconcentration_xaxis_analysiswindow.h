#pragma once

#include <QJsonObject>
#include <QString>

#include "analysis/analyzewindow.h"

class QPushButton;
class QScrollArea;
class SInputListWidget;

// Corrects the depth scale of an element profile piece by piece: inside
// each depth interval of its rows every step between neighbouring points is
// stretched or compressed by the row's factor, and everything after it
// moves along; the values stay. The element and every curve of its group
// are corrected together into curves named "adjustXAxis_" + their names.
// The rows can be handed to the y-axis adjustment window; the settings are
// written into the working-space folder when the window closes.
class AdjustElementConcentration_xAxis_AnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit AdjustElementConcentration_xAxis_AnalysisWindow(AnalysisHost* host);
    int dragPlace(DragMoment) const override { return 50; }
    void followDragStep() override { emitRenewBoundariesInputSignal_byMouseDragging(); }

    // The settings file the window writes into the working-space folder
    // when it closes.
    static QString autoSavedFileName();
    // The most rows a settings object brings in.
    static constexpr int rowLimit = 1000;

    // The visible frame the window sits in.
    QScrollArea* scrollArea = nullptr;
    SInputListWidget* inputListWidget = nullptr;
    QPushButton* transferButton = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* saveButton = nullptr;

    void createUI() override;

public slots:
    void calculateButtonClicked();
    void saveButtonClicked();
    // "done", or why the file could not be written.
    QString saveAnalysisWindowData_byFileName(QString fileName);
    QJsonObject toJsonObject() const;
    // The saved rows are appended to those already there.
    void loadJsonObject(QJsonObject analysisWindowObject);
    SInputListWidget* getInputListWidget() const;
    void transferButtonClicked();

protected:
    void windowClosing() override;
};
