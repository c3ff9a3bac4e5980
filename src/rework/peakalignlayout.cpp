/*
 * Stateless rules behind the peak align window: the cut point count alone fixes the panel order
 * and what is visible, while the line positions give the automatic alignment its steps.
 */
#include "rework/peakalignlayout.h"

#include <QStringList>

QVector<PeakAlignLayout::Panel> PeakAlignLayout::panels(int cutPointCount)
{
    QVector<Panel> result;
    const int lines = qMax(0, cutPointCount);
    for (int id = 1; id <= lines + 1; ++id) {
        result.append({Kind::Peak, id, QStringLiteral("Peak ") + QString::number(id)});
        if (id <= lines)
            result.append({Kind::Line, id, QStringLiteral("Line ") + QString::number(id)});
    }
    result.append({Kind::SplitLineMagnify, 0, QString()});
    return result;
}

PeakAlignLayout::Visibility PeakAlignLayout::opened(int cutPointCount)
{
    if (cutPointCount <= 0)
        return afterAutoAlignAll(cutPointCount);
    Visibility v;
    v.lines = true;
    v.autoAlignAll = true;
    return v;
}

PeakAlignLayout::Visibility PeakAlignLayout::afterAutoAlignAll(int cutPointCount)
{
    Visibility v;
    v.peaks = cutPointCount > 0;
    v.splitLineMagnify = cutPointCount <= 0;
    v.continueButton = true;
    return v;
}

QVector<PeakAlignLayout::AlignStep>
PeakAlignLayout::alignSteps(int index, const QVector<double>& linePositions)
{
    QVector<AlignStep> steps;
    // With lines at 20 and 50, index -1 gives {0, -1}, {1, 20}, {2, 50}, and index 1 gives only
    // {2, 50}; an index past the last line gives no steps.
    for (int i = qMax(index, -1); i < linePositions.size(); ++i)
        steps.append({i + 1, i < 0 ? -1.0 : linePositions.at(i)});
    return steps;
}

int PeakAlignLayout::peakIdOfName(const QString& controllerName)
{
    return controllerName.split(QLatin1Char(' ')).last().toInt();
}

PeakAlignLayout::PiecePoint PeakAlignLayout::pieceOfCutPoint(int cutPointIndex, int leftPieceCount)
{
    // With 40 points in the left piece, index 39 is its last point and index 40 is point 0 of the
    // right piece.
    if (cutPointIndex < leftPieceCount)
        return {true, cutPointIndex};
    return {false, cutPointIndex - leftPieceCount};
}
