#pragma once

#include <QColor>
#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"

class MagnifyController;
class QPushButton;
class ShiftController;

// The a.u. align panel. For most curves it is a y shift panel on the rework
// curve. For "In-4" it offers the whole procedure: Align levels the curve
// onto the reference curve by the ratio of their peak maxima; a horizontal
// and a vertical line mark the curve's first-counts level and the cut point
// where it leaves it; Adjust Background splits the curve at the vertical
// line and rescales the right piece about its lowest point so that the cut
// point's value returns to the horizontal line, after which a magnify panel
// fine-tunes that piece.
//
// The main window's automatic In-4 a.u. align uses the panel without a
// window: it presses Align and Adjust Background in code and closes it.
class AUAlignController : public ReworkController
{
    Q_OBJECT
public:
    AUAlignController(ReworkHost* host, QString reworkCurveName, QString referenceCurveName);

    void createUI() override;

    // Forwarded to the curve shift panel.
    double getResultValue();
    double getcurveHighValue();
    void setInputText(double value);
    void setResultLabelColor(QColor color);

    // "done", or why the last action moved nothing.
    QString status() const { return m_status; }

    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    // For "In-4" only: the point where the curve leaves its first-counts
    // level, the level itself (plain units) and the key of that point, where
    // the lines are placed.
    int cutPointIndex = -1;
    double horizonLevel = 0.0;
    double verticalKey = 0.0;

    QPointer<ShiftController> curveShiftController;
    QPointer<ShiftController> horizonShiftController;
    QPointer<ShiftController> verticalShiftController;
    QPointer<MagnifyController> magnifyController;
    QPushButton* alignButton = nullptr;
    QPushButton* adjustBackgroundButton = nullptr;

public slots:
    void button_Align_clicked();
    void button_AdjustBackground_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool isIn4() const;
    // Records the failure; the user sees it when the panel is on screen (the
    // automatic procedure reports it as its step result instead).
    void fail(const QString& status, const QString& message);

    // A line the user left where the panel put it stands exactly at the
    // level or the cut point's key; its panel's input holds only 7 digits,
    // which could put the split on the wrong side of the cut point.
    double lineLevel() const;
    double lineKey() const;

    QString m_status = QStringLiteral("done");
    QString m_placedLevelText;
    QString m_placedKeyText;
};
