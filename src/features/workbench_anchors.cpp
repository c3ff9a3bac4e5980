// Anchor finders and the anchors collection of the main window: the
// chart-facing forms of AnchorFinders. Every list a finder answers is new and
// owned by the caller.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <algorithm>

#include "arrows/arrowdata.h"
#include "features/anchorfinders.h"
#include "features/featurealignment.h"
#include "features/graphpoints.h"
#include "plot/graphdata.h"

namespace {
// Copies the indices into a heap list that the caller must delete. It never returns null, so a
// finder that found nothing shows up as an empty list; null is left to the callers below for their
// own refusals.
QList<double>* newAnchorList(const AnchorFinders::Indices& indices)
{
    return new QList<double>(indices);
}
} // namespace

// A missing curve gives an empty list here, not null, so the caller always has a list to delete. A
// negative peakPos is only logged; the search still runs with it.
QList<double>* VorlixWorkbench::get_1_AnchorIndices(QCPGraph* curve, double peakPos)
{
    if (!curve) {
        qDebug() << "get_1_AnchorIndices cannot find curve";
        return new QList<double>();
    }
    if (peakPos < 0)
        qDebug() << "get_1_AnchorIndices peakPos < 0";
    return newAnchorList(AnchorFinders::one(curveView(curve), peakPos));
}

// This finder and its three- and four-anchor siblings view the curve without passing the axis
// modes, unlike get_4_AnchorIndices_by_threshold, which passes both log flags.
QList<double>* VorlixWorkbench::get_2_AnchorIndices(QCPGraph* curve, double peakPos,
                                                    double threshold)
{
    return newAnchorList(AnchorFinders::two(curveView(curve), peakPos, threshold));
}

QList<double>* VorlixWorkbench::get_3_AnchorIndices(QCPGraph* curve, double peakPos,
                                                    double threshold)
{
    return newAnchorList(AnchorFinders::three(curveView(curve), peakPos, threshold));
}

QList<double>* VorlixWorkbench::get_4_AnchorIndices(QCPGraph* curve, double peakPos,
                                                    double threshold)
{
    return newAnchorList(AnchorFinders::four(curveView(curve), peakPos, threshold));
}

// Null means that the curve is missing or that the finder gave no result at all. A result without
// runs is a list of size zero, so callers have to test the pointer first and the size after it.
QList<double>* VorlixWorkbench::get_touchPos_of_threshold(QCPGraph* curve, double threshold)
{
    if (!curve)
        return nullptr;
    const std::optional<QVector<double>> runs =
        AnchorFinders(featureAlignment().tuning)
            .runsAboveThreshold(curveView(curve), curve->name(), threshold);
    return runs ? new QList<double>(runs->toList()) : nullptr;
}

// The two failures differ: a missing curve answers an empty list, while a finder without a result
// answers null. A caller that tests only one of them misses the other.
QList<double>* VorlixWorkbench::get_4_AnchorIndices_by_threshold(QCPGraph* curve,
                                                                 double threshold)
{
    if (!curve) {
        qDebug() << "get_4_AnchorIndices_by_threshold Oh Man, this curve is a nullptr";
        return new QList<double>();
    }
    const std::optional<AnchorFinders::Indices> anchors =
        AnchorFinders(featureAlignment().tuning)
            .fourByThreshold(curveView(curve, isXlogMode(), isYlogMode()), curve->name(),
                             threshold);
    return anchors ? newAnchorList(*anchors) : nullptr;
}

// The answer holds both curves' anchors in one list, which sourceHalf and destinationHalf take
// apart again. collectAnchors treats null and a list of fewer than two entries alike, so a missing
// curve and an unsuccessful search end in the same reply.
QList<double>* VorlixWorkbench::get_Al_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve || !desCurve)
        return nullptr;
    // The axis modes are read once and given to both views, so source and destination are searched
    // under the same scaling.
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    return newAnchorList(AnchorFinders(featureAlignment().tuning)
                             .aluminium(curveView(srcCurve, xLog, yLog), srcCurve->name(),
                                        curveView(desCurve, xLog, yLog), desCurve->name()));
}

// collectWarpedAnchors keeps only the source half of this list and derives the destination's
// anchors from the warping path, so changes to the destination half do not reach that step.
QList<double>* VorlixWorkbench::get_Al_AnchorIndices_by_threshold(QCPGraph* srcCurve,
                                                                  QCPGraph* desCurve)
{
    if (!srcCurve || !desCurve)
        return nullptr;
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    return newAnchorList(AnchorFinders(featureAlignment().tuning)
                             .aluminiumByThreshold(curveView(srcCurve, xLog, yLog),
                                                   srcCurve->name(),
                                                   curveView(desCurve, xLog, yLog),
                                                   desCurve->name()));
}

// Only the destination's name goes to the finder, so the carbon search cannot depend on what the
// source is called.
QList<double>* VorlixWorkbench::get_C_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve || !desCurve)
        return nullptr;
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    return newAnchorList(AnchorFinders(featureAlignment().tuning)
                             .carbon(curveView(srcCurve, xLog, yLog),
                                     curveView(desCurve, xLog, yLog), desCurve->name()));
}

void VorlixWorkbench::equlalize_Src_Des_AnchorIndices_Length(
    QList<double>* src_Al_Curve_AnchorIndices_Collection,
    QList<double>* des_Al_Curve_AnchorIndices_Collection)
{
    // Both lists are changed in place. With either one missing nothing happens, and the other
    // keeps its length.
    if (src_Al_Curve_AnchorIndices_Collection && des_Al_Curve_AnchorIndices_Collection)
        AnchorFinders::equalizeLength(*src_Al_Curve_AnchorIndices_Collection,
                                      *des_Al_Curve_AnchorIndices_Collection);
}

// The combined list is only read and stays with the caller, who then owns two lists. A null input
// gives an empty list, so the result can be used without a null test. The destination twin below
// follows the same rules.
QList<double>* VorlixWorkbench::get_src_AnchorIndices(QList<double>* src_des_AnchorIndices)
{
    return newAnchorList(src_des_AnchorIndices
                             ? AnchorFinders::sourceHalf(*src_des_AnchorIndices)
                             : AnchorFinders::Indices());
}

QList<double>* VorlixWorkbench::get_des_AnchorIndices(QList<double>* src_des_AnchorIndices)
{
    return newAnchorList(src_des_AnchorIndices
                             ? AnchorFinders::destinationHalf(*src_des_AnchorIndices)
                             : AnchorFinders::Indices());
}

// Carries the source's anchors over to the destination along the warping path. Neither input is
// taken over or changed: the path is copied into the vector type that the finder expects. If
// either is missing, the answer is an empty list.
QList<double>* VorlixWorkbench::get_des_AnchorIndices_by_Warping_Indices(
    QList<double>* src_AnchorIndices, QList<QPoint>* warpingPath_indices)
{
    if (!src_AnchorIndices || !warpingPath_indices)
        return new QList<double>();
    return newAnchorList(AnchorFinders::destinationByWarping(
        *src_AnchorIndices, warpingPath_indices->toVector()));
}

void VorlixWorkbench::push_to_AncohorsMap(QString src_Curve, QList<double>* src_Si_AnchorIndices,
                                          QString des_Curve, QList<double>* des_Si_AnchorIndices,
                                          QMap<double, QList<double>>* anchorsMap)
{
    if (!anchorsMap || !src_Si_AnchorIndices || !des_Si_AnchorIndices)
        return;
    // The source's points are handed over along with its anchors, while the destination is passed
    // only as a curve index and anchors. Swapping the two curves would therefore pair the view
    // with the wrong anchor indices.
    AnchorFinders::push(*anchorsMap, get_Curve_index(src_Curve), curveView(findGraph(src_Curve)),
                        *src_Si_AnchorIndices, get_Curve_index(des_Curve), *des_Si_AnchorIndices);
}

QMap<QString, QMap<double, double>> VorlixWorkbench::getAnchorsAlignHistory()
{
    // Returned by value, so edits to the result do not reach the stored history until they are
    // handed back through setAnchorsAlignHistory.
    return featureAlignment().anchorsAlignHistory;
}

void VorlixWorkbench::setAnchorsAlignHistory(
    QMap<QString, QMap<double, double>> anchorsAlignHistory)
{
    // Replaces the whole history; nothing is merged with what was there. The parameter is already
    // the callee's own copy, so it can be moved from.
    featureAlignment().anchorsAlignHistory = std::move(anchorsAlignHistory);
}

// Collects the keys of the peaks on one of the arrow's two curves, between the arrow's start and
// end keys. A nonzero isStartArrowData picks the start curve, zero the end curve. A missing arrow
// or curve gives an empty list.
QList<double> VorlixWorkbench::getMQWAnchors(ArrowData* arrowData, int isStartArrowData)
{
    qDebug() << "QList<double> VorlixWorkbench::getMQWAnchors(ArrowData*, int) { START";
    QList<double> keys;
    if (!arrowData)
        return keys;
    qDebug() << "startCurveName: " << arrowData->getStartCurveName()
             << "endCurveName: " << arrowData->getEndCurveName();
    const double s = arrowData->getStartKey();
    const double e = arrowData->getEndKey();
    QCPGraph* startCurve = findGraph(arrowData->getStartCurveName());
    QCPGraph* endCurve = findGraph(arrowData->getEndCurveName());
    if (!startCurve)
        qDebug() << " (startCurve == nullptr)";
    if (!endCurve)
        qDebug() << " (endCurve == nullptr)";
    if (!startCurve && !endCurve)
        qDebug() << "return because startCurve == nullptr && endCurve == nullptr";
    // Both curves are needed although only one is searched, because the size passed to the peak
    // search below comes from comparing their point counts.
    if (!startCurve || !endCurve)
        return keys;
    const int ns = startCurve->data()->size(), ne = endCurve->data()->size();
    // The lower bound of 1 keeps the division below from dividing by zero when one of the curves
    // has no points.
    const int m = std::max(1, std::min(ns, ne));
    QCPGraph* curve = isStartArrowData ? startCurve : endCurve;
    // The chosen curve's point count relative to the smaller one, in whole numbers. With 1000
    // start and 200 end points, m is 200, so g is 5 for the start curve and 1 for the end curve;
    // 250 against 100 is cut to 2.
    const int g = (isStartArrowData ? ns : ne) / m;
    // Only a start curve with "C-II" in its name is searched for "pointDown". The same curve at
    // the arrow's end gets "pointUp", so the arrow's direction matters.
    const QString type = isStartArrowData && startCurve->name().contains(QLatin1String("C-II"))
                             ? QStringLiteral("pointDown")
                             : QStringLiteral("pointUp");
    for (const QCPGraphData& p : getPeakPoints(curve, s, e, g, type))
        keys.append(p.key);
    qDebug() << "QList<double> VorlixWorkbench::getMQWAnchors(ArrowData*, int) { END";
    return keys;
}

QList<QCPGraphData> VorlixWorkbench::get_Curve_CutPointsList(QCPGraph* curve)
{
    QList<QCPGraphData> points;
    // Covers a null curve as well as one without points, so the name is read below only from a
    // curve that exists.
    if (!graphHoldsPoints(curve))
        return points;
    const NumericPoints cuts = AnchorFinders(featureAlignment().tuning)
                                   .cutPoints(curveView(curve, isXlogMode(), isYlogMode()),
                                              curve->name());
    for (const NumericPoint& p : cuts)
        points.append(QCPGraphData(p.key, p.value));
    return points;
}

double VorlixWorkbench::get_similarityScore(QCPGraph* curve1, QCPGraph* curve2)
{
    // -1 marks a missing curve, so callers should check for it before ranking scores.
    if (!curve1 || !curve2)
        return -1;
    const bool xLog = isXlogMode(), yLog = isYlogMode();
    return AnchorFinders::similarityScore(curveView(curve1, xLog, yLog),
                                          curveView(curve2, xLog, yLog));
}

void VorlixWorkbench::show_curveAnchors(QString curveName, QList<double>* AnchorIndices)
{
    if (!AnchorIndices)
        return;
    for (int i = 0; i < AnchorIndices->size(); ++i)
        qDebug() << "AnchorIndices " << i << ": " << AnchorIndices->at(i) << " pos: "
                 << get_pointPos_by_index(curveName, int(AnchorIndices->at(i)));
}

void VorlixWorkbench::debugVariable(QString description, QMap<double, QList<double>>* anchorsMap)
{
    qDebug() << description;
    if (!anchorsMap)
        return;
    // QMap iterates in ascending key order, so the output is sorted by key. The total printed
    // afterwards counts the map's keys, not the anchors in their lists.
    for (auto it = anchorsMap->constBegin(); it != anchorsMap->constEnd(); ++it)
        qDebug() << "key: " << it.key() << it.value();
    qDebug() << "total: " << anchorsMap->size();
}
