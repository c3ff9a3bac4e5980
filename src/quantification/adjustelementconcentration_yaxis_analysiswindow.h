#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include "analysis/settingsrowlistwindow.h"

class AdjustElementConcentration_yAxis_InputWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// Corrects the values of element profiles piece by piece: each piece of
// depth gets its own factor and constant (value * factor - constant). The
// window holds input blocks, each with a Controller list that previews a
// correction on a test curve beside a reference curve and a Sample list that
// corrects an element curve, followed by a threshold test. The first block's
// Sample rows can be handed to the x-axis adjustment window; the settings
// are written into the working-space folder when the window closes.
class AdjustElementConcentration_yAxis_AnalysisWindow : public SettingsRowListWindow
{
    Q_OBJECT
public:
    explicit AdjustElementConcentration_yAxis_AnalysisWindow(AnalysisHost* host);
    int dragPlace(DragMoment) const override { return 60; }
    void followDragStep() override { emitRenewBoundariesInputSignal_byMouseDragging(); }

    // The settings file the window writes into the working-space folder
    // when it closes.
    static QString autoSavedFileName();

    // The visible frame the window sits in.
    QScrollArea* scrollArea = nullptr;
    // The blocks, in display order.
    QVBoxLayout* inputListLayout = nullptr;
    QPushButton* transferButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* calculateButton = nullptr;
    QPushButton* saveControllerButton = nullptr;
    QPushButton* saveFileButton = nullptr;

    void createUI() override;
    // The blocks in layout order.
    QList<AdjustElementConcentration_yAxis_InputWidget*> inputWidgets() const;

public slots:
    // A new block numbered one above the last one, appended; with
    // copyLastInputWidgetSetting it starts with the last block's settings.
    AdjustElementConcentration_yAxis_InputWidget* addInputButtonClicked(
        bool copyLastInputWidgetSetting = false);
    // Every block's preview, then every block's correction.
    void calculateButtonClicked();
    void saveControllerButtonClicked();
    void saveFileButtonClicked();
    void transferButtonClicked();
    // "done", or why the file could not be written.
    QString saveAnalysisWindowData_byFileName(QString fileName,
                                              QString options = QStringLiteral("default"));
    QJsonObject toJsonObject(QString options = QStringLiteral("default")) const;
    // A block per saved block, appended (rowLimit).
    void loadJsonObject(QJsonObject analysisWindowObject);

protected:
    SettingsRow* newRow() override;
    // From the last block to the first.
    void closeRows() override;
};
