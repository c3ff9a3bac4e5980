#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

// Which rework window a step's Rwk opens: the window kind for the step's
// process with its further arguments and placement factor, or why none
// opens. The processes are tested in a fixed order; equality and
// containment are case-sensitive.
class ReworkChoice
{
public:
    enum class Kind {
        None,
        MQWAlign,
        PeakAlign,
        AUAlign,
        APIAUAlign,
        AllToOneAUAlign,
        ReplaceAndMerge,
        AdjustBackground,
        AnchorsAlign,
        LocalFineTuning,
        TabAdjustBackground,
        AverageHorizonCrossPointAlign,
        ArrowsAlign,
        InterfaceAlign,
    };

    // What the chart knows: whether a curve of that name exists, and the Al
    // peak count of the source curve (asked only for the peak align row).
    struct Chart
    {
        std::function<bool(const QString&)> curveExists;
        std::function<int(const QString&)> alPeakCount;
    };

    static const QString noWindowReason;

    Kind kind = Kind::None;
    // The row of the process table that decided (1 to 21); 0 when a
    // missing curve stopped the choice before a row was tried or decided.
    int row = 0;
    // The further text argument: the MQW window's mode, the tabbed
    // background window's process, the element of the element background.
    QString argument;
    // The anchors window's flag (false from a step row).
    bool anchorsFlag = false;
    // "group normalize": the y shift panel moves the whole curve group.
    bool shiftWholeGroup = false;
    // API a.u. align and the arrows window take the step id.
    bool takesActionId = false;
    // "88 point-to-point align" and "API point-to-point align".
    bool serviceArrowStep = false;
    // The window sits k window heights above the main window's bottom.
    int k = 0;
    // A curve that had to exist and does not: "cannot find " + its name.
    QString missingCurve;
    // Why no window opens ("not avalilable: " + reason), when none does
    // and no curve is missing.
    QString refusal;
    // The refusal shows every curve first (element background).
    bool showAllCurvesFirst = false;

    bool opensWindow() const { return kind != Kind::None; }

    static ReworkChoice choose(const QString& process, const QString& source,
                               const QString& destination, const Chart& chart);
    // "Rework Window " + the step id with at least two digits + " - " + process.
    static QString windowTitle(int stepId, const QString& process);
    // x = main x + (main width - window width) / 4,
    // y = main y + main height - k * window height (integer arithmetic).
    static QPoint windowPosition(const QRect& mainWindow, const QSize& window, int k);
    // The class name of a kind, for messages and tests.
    static QString kindName(Kind kind);
};
