/*
 * Turns a step's process and curve names into a description of the rework window to open, without
 * opening anything itself. The process is mapped to a row number, then the source curve is checked
 * if that row needs it, and the row's case fills in kind, argument, flags and placement factor.
 * The result has one of three forms: a kind to open, a refusal text, or the name of a missing
 * curve. The chart is reached only through two callbacks, so a choice can be made without a real
 * one.
 */
#include "rework/reworkchoice.h"

#include <QStringList>

#include "features/processtable.h"

const QString ReworkChoice::noWindowReason = QStringLiteral("hey, function doesn't exist...");

namespace {

ReworkChoice chosen(int row, ReworkChoice::Kind kind, int k, QString argument = QString())
{
    ReworkChoice choice;
    choice.row = row;
    choice.kind = kind;
    choice.k = k;
    choice.argument = std::move(argument);
    return choice;
}

// The kind stays None, so opensWindow is false and the refusal text tells why.
ReworkChoice refused(int row, const QString& reason)
{
    ReworkChoice choice;
    choice.row = row;
    choice.refusal = reason;
    return choice;
}

// Leaves the row at 0; the caller fills it in when a row had already been found.
ReworkChoice missing(const QString& curve)
{
    ReworkChoice choice;
    choice.missingCurve = curve;
    return choice;
}

// The rows that need the source curve to exist.
bool rowNeedsSource(int row)
{
    // Rows 8 to 18 and 21 pass without a source curve. Of these, 10 and 14 look only at the text
    // of the source name, and 11 checks for a curve whose name is derived from it.
    return row <= 7 || row == 19 || row == 20;
}

// The process table's rule for its processes. A name outside the table
// still finds the rules that test for a part of the name, in their order;
// 21 for none.
int processRow(const QString& p)
{
    if (const ProcessTable::Row* row = ProcessTable::find(p))
        return int(row->rework);
    // The first match decides: a name outside the table that holds both "peak align" and "MQW
    // align" counts as peak align.
    if (p.contains(QLatin1String("peak align")))
        return int(ProcessTable::Rework::PeakAlign);
    if (p.contains(QLatin1String("MQW align")))
        return int(ProcessTable::Rework::MqwAlign);
    if (p.contains(QLatin1String("feature-point align")))
        return int(ProcessTable::Rework::FeaturePointAlign);
    return int(ProcessTable::Rework::None);
}

} // namespace

ReworkChoice ReworkChoice::choose(const QString& process, const QString& source,
                                  const QString& destination, const Chart& chart)
{
    const auto exists = [&chart](const QString& name) {
        // An unset callback counts as no curve, so the choice then ends with the destination
        // reported missing.
        return chart.curveExists && chart.curveExists(name);
    };
    // The destination is checked before the process is looked at, so a missing one is reported
    // even for a process that has no window.
    if (!exists(destination))
        return missing(destination);
    const int row = processRow(process);
    if (rowNeedsSource(row) && !exists(source)) {
        ReworkChoice choice = missing(source);
        choice.row = row;
        return choice;
    }
    using K = Kind;
    switch (row) {
    case 1:
        return chosen(1, K::MQWAlign, 4, QStringLiteral("peak align by magnify"));
    case 2: {
        // Exactly one peak opens the MQW window; 0, an unset callback or several peaks open the
        // peak align window.
        const int peaks = chart.alPeakCount ? chart.alPeakCount(source) : 0;
        return peaks == 1 ? chosen(2, K::MQWAlign, 4) : chosen(2, K::PeakAlign, 4);
    }
    case 3:
        return chosen(3, K::MQWAlign, 4);
    case 4:
        return chosen(4, K::AUAlign, 10);
    case 5: {
        ReworkChoice choice = chosen(5, K::APIAUAlign, 10);
        choice.takesActionId = true;
        return choice;
    }
    case 6: {
        ReworkChoice choice = chosen(6, K::AUAlign, 10);
        choice.shiftWholeGroup = true;
        return choice;
    }
    case 7:
        return chosen(7, K::PeakAlign, 4);
    case 8:
        return chosen(8, K::AllToOneAUAlign, 10);
    case 9:
        return chosen(9, K::ReplaceAndMerge, 4);
    case 10:
        if (!source.contains(QLatin1String("C-")))
            return refused(10, QStringLiteral("Need C-XXX Curve(left side)"));
        return chosen(10, K::AdjustBackground, 10);
    case 11: {
        // The element is the source name before its first "-".
        const QString element =
            source.contains(QLatin1Char('-')) ? source.section(QLatin1Char('-'), 0, 0) : QString();
        // Source "C-12" gives element "C" and asks for "C-OLD"; a source without a dash gives an
        // empty element and asks for "-OLD".
        const QString old = element + QStringLiteral("-OLD");
        if (!exists(old)) {
            ReworkChoice choice = refused(11, old + QStringLiteral(" must be in legend"));
            choice.showAllCurvesFirst = true;
            return choice;
        }
        return chosen(11, K::AdjustBackground, 10, element);
    }
    case 12:
        return chosen(12, K::AnchorsAlign, 4);
    case 13:
        return chosen(13, K::LocalFineTuning, 6);
    case 14:
        if (!source.contains(QLatin1String("O-")))
            return refused(14, QStringLiteral("Need O-XXX Curve(left side)"));
        return chosen(14, K::AdjustBackground, 10);
    case 15:
        return chosen(15, K::TabAdjustBackground, 10, process);
    case 16:
        return chosen(16, K::TabAdjustBackground, 4, process);
    case 17:
        return chosen(17, K::AverageHorizonCrossPointAlign, 4);
    case 18:
        return chosen(18, K::MQWAlign, 4);
    case 19: {
        ReworkChoice choice = chosen(19, K::ArrowsAlign, 4);
        choice.takesActionId = true;
        choice.serviceArrowStep = ProcessTable::isPointToPointServiceStep(process);
        return choice;
    }
    case 20:
        return chosen(20, K::InterfaceAlign, 4);
    // Takes 21, the row of processes that match no rule.
    default:
        return refused(21, noWindowReason);
    }
}

QString ReworkChoice::windowTitle(int stepId, const QString& process)
{
    // Step 3 gives "03" and step 120 stays "120". The process is joined on with +, not through
    // arg, so a percent sign in it stays as it is.
    return QStringLiteral("Rework Window ") +
           QStringLiteral("%1").arg(stepId, 2, 10, QLatin1Char('0')) + QStringLiteral(" - ") +
           process;
}

QPoint ReworkChoice::windowPosition(const QRect& mainWindow, const QSize& window, int k)
{
    // For a main window at (100, 50) sized 1000 x 800 and a window of 200 x 60 with k = 4, x is
    // 100 + 800 / 4 = 300 and y is 50 + 800 - 240 = 610.
    return QPoint(mainWindow.x() + (mainWindow.width() - window.width()) / 4,
                  mainWindow.y() + mainWindow.height() - k * window.height());
}

QString ReworkChoice::kindName(Kind kind)
{
    switch (kind) {
    case Kind::MQWAlign:
        return QStringLiteral("MQWAlignReworkWindow");
    case Kind::PeakAlign:
        return QStringLiteral("PeakAlignReworkWindow");
    case Kind::AUAlign:
        return QStringLiteral("AUAlignReworkWindow");
    case Kind::APIAUAlign:
        return QStringLiteral("APIAUAlignReworkWindow");
    case Kind::AllToOneAUAlign:
        return QStringLiteral("All_to_One_AUAlignReworkWindow");
    case Kind::ReplaceAndMerge:
        return QStringLiteral("ReplaceAndMergeReworkWindow");
    case Kind::AdjustBackground:
        return QStringLiteral("AdjustBackGroundReworkWindow");
    case Kind::AnchorsAlign:
        return QStringLiteral("AnchorsAlignReworkWindow");
    case Kind::LocalFineTuning:
        return QStringLiteral("LocalFineTuningReworkWindow");
    case Kind::TabAdjustBackground:
        return QStringLiteral("TabAdjustBackgroundReworkWindow");
    case Kind::AverageHorizonCrossPointAlign:
        return QStringLiteral("AverageHorizonCrossPointAlignReworkWindow");
    case Kind::ArrowsAlign:
        return QStringLiteral("ArrowsAlignReworkWindow");
    case Kind::InterfaceAlign:
        return QStringLiteral("InterfaceAlignReworkWindow");
    case Kind::None:
        break;
    }
    return QString();
}
