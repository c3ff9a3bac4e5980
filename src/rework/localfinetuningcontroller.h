#pragma once

#include <QPointer>
#include <QString>
#include <memory>

#include "rework/finetuningrules.h"
#include "rework/reworkcontroller.h"

class MagnifyController;
class QLabel;
class ShiftController;

// The panel of the local fine-tuning rework: a start and an end line (blue)
// bound a stretch of the rework curve, an in-between line (green) marks a
// point inside it, and a magnify panel scales the part from the start line
// to the in-between line about the start line while the end line stays; the
// curve's whole group follows. The ordering rules decide everything: the
// panel tells them what the user did with a line or the scale and then puts
// the lines, the magnify panel and the scale row where they say, and shows
// their messages. A scale they refuse is taken back, so the curves stay.
class LocalFineTuningController : public ReworkController
{
    Q_OBJECT
public:
    LocalFineTuningController(ReworkHost* host, QString reworkCurveName);
    ~LocalFineTuningController() override;

    void createUI() override;

    // The total scale since opening, and the point the scale moves: where
    // the in-between line was last set.
    double accumulatedScale() const;
    double inbetweenLine_pos() const;

    ShiftController* startLineController() const;
    ShiftController* inbetweenLineController() const;
    ShiftController* endLineController() const;
    QLabel* originalScaleLabel() const { return m_originalScaleLabel; }
    QLabel* originalScaleValueLabel() const { return m_originalScaleValueLabel; }

    QString reworkCurveName;

public slots:
    // The start line at pos, the in-between line at pos + 300 and the end
    // line at pos + 400, in this order, each as if typed.
    void set_SplitLinePos(double pos);
    MagnifyController* get_magnifyController() const;
    bool isLine_in_Curve();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    using Line = LocalFineTuningRules::Line;
    ShiftController* panelOf(Line line) const;
    void connectLine(Line line);
    // A line panel reported its result, was set (Enter or slider release),
    // or its slider was grabbed.
    void lineMoved(Line line);
    void lineSet(Line line);
    void linePressed(Line line);
    void scaleChanged(double scale);
    // Puts the lines, the magnify panel and the scale row where the rules
    // say, then shows their messages.
    void follow();

    std::unique_ptr<LocalFineTuningRules> m_rules;
    int m_restartsSeen = 0;
    // While the panel itself moves its widgets, what they report is its own doing.
    bool m_following = false;
    QPointer<ShiftController> m_start;
    QPointer<ShiftController> m_inbetween;
    QPointer<ShiftController> m_end;
    QPointer<MagnifyController> m_magnify;
    QLabel* m_originalScaleLabel = nullptr;
    QLabel* m_originalScaleValueLabel = nullptr;
};
