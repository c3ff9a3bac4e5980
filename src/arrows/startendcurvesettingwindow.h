#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class ArrowData;
class QCheckBox;
class QComboBox;
class ChartArrows;
class QLabel;

// Names the start and end curves of one arrow, picked from the chart's
// curves or typed with completion; confirming marks the arrow as revised by
// the user. Remembers the last confirmed names for the next arrow. The MQW
// marking of the arrow is carried by a hidden check box that mirrors it.
// A top-level window that stays on top and deletes itself when closed; it
// takes the chart's arrows, whose store remembers the names.
class StartEndCurveSettingWindow : public QWidget
{
    Q_OBJECT
public:
    StartEndCurveSettingWindow(ChartArrows& arrows, ArrowData* arrow);
    ~StartEndCurveSettingWindow() override;

    // The last confirmed names are the arrow store's.
    void setLastStartCurveName(const QString& name);
    void setLastEndCurveName(const QString& name);
    QString getLastStartCurveName() const;
    QString getLastEndCurveName() const;

    QComboBox* startCurveBox() const { return startCurveComboBox; }
    QComboBox* endCurveBox() const { return endCurveComboBox; }
    QCheckBox* mqwCheckBox() const { return mqwAlignArrowCheckBox; }
    int getMqwAnchorCount() const { return mqwAnchorCount; }

public slots:
    void confirmedButton_clicked();
    void changeWindowStaysOnTopFlag(QString status);
    void mqwCheckBoxStateChanged(int status);
    void mqwCheckBoxStateChangedRenew();
    void showMQWAnchorCount();

private:
    QComboBox* makeCurveBox(const QStringList& names, const QString& shown);

    // Whether the arrow still exists; a window whose arrow went closes.
    bool arrowAlive();

    ChartArrows& chartArrows;
    QPointer<ArrowData> arrow;
    QComboBox* startCurveComboBox = nullptr;
    QComboBox* endCurveComboBox = nullptr;
    QCheckBox* mqwAlignArrowCheckBox = nullptr;
    int mqwAnchorCount = 0;
};
