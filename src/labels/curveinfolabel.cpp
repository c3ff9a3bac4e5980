/*
 * Text label whose behaviour hangs on the labelType string: four types are handled, and for other
 * types the recording, unit change and window opening do nothing. The record methods have
 * CurveInfoText parse the label's text and pass the result to setLabelData. The unit changes and
 * the curve name lookups work from labelData, so it has to be filled before either is used. The
 * parsing and text building are left to CurveInfoText; this class picks the function that fits the
 * type.
 */
#include "labels/curveinfolabel.h"

#include <cmath>
#include <limits>

#include "labels/curveinfotext.h"
#include "labels/labelhost.h"
#include "plot/chartwidget.h"

// Both boundaries start as NaN, which getBoundary() takes as not set.
CurveInfoLabel::CurveInfoLabel(QCustomPlot* customPlot, QString curveInfo)
    : TextItemLabel(customPlot, curveInfo), leftBoundary(std::numeric_limits<double>::quiet_NaN()),
      rightBoundary(std::numeric_limits<double>::quiet_NaN())
{
}

QMap<QString, QString> CurveInfoLabel::getLabelInfoMap()
{
    return CurveInfoText::labelInfoMap(getLabelInfo());
}

// Opens the info window for the label's curves instead of starting a drag, so the position is
// ignored. Nothing happens without a host, for a type outside the list, or when the host finds no
// curve of the recorded names.
void CurveInfoLabel::enterFineTuningMode(QPoint, LabelHost* host)
{
    static const QStringList reopened{QStringLiteral("doseAnalysisLabel"), QStringLiteral("doseStatisticsLabel"),
                                      QStringLiteral("rangeAnalysisLabel"), QStringLiteral("slopeAnalysisLabel")};
    if (!host || !reopened.contains(labelType))
        return;
    const QList<QCPGraph*> curves = host->curvesNamed(getCorrespondingCurveNames());
    if (curves.isEmpty())
        return;
    host->openCurveInfoLabelWindow(this, curves);
}

// Scales the horizontal coordinate only: with a factor of 1000, a label at (2, 5) moves to (2000,
// 5).
void CurveInfoLabel::transformXPos_byUnitFactor(double factor)
{
    const QList<double> position = getPosList();
    setCoords(position.value(0) * factor, position.value(1));
}

void CurveInfoLabel::transformLabelContent_byUnit(QString toUnit)
{
    if (labelType == QLatin1String("doseStatisticsLabel"))
        transformDoseStatisticsLabelContent_byUnit(toUnit);
    else if (labelType == QLatin1String("doseAnalysisLabel"))
        transformDoseAnalysisLabelContent_byUnit(toUnit);
    else if (labelType == QLatin1String("rangeAnalysisLabel"))
        transformRangeAnalysisLabelContent_byUnit(toUnit);
    else if (labelType == QLatin1String("slopeAnalysisLabel"))
        transformSlopeAnalysisLabelContent_byUnit(toUnit);
}

// Builds the text from labelData and the unit alone, whereas the other three types also pass in
// the current label text.
void CurveInfoLabel::transformDoseStatisticsLabelContent_byUnit(QString toUnit)
{
    textItem->setText(CurveInfoText::doseStatisticsText_inUnit(labelData, toUnit));
}

void CurveInfoLabel::transformDoseAnalysisLabelContent_byUnit(QString toUnit)
{
    textItem->setText(CurveInfoText::doseAnalysisText_inUnit(getLabelInfo(), labelData, toUnit));
}

void CurveInfoLabel::transformRangeAnalysisLabelContent_byUnit(QString toUnit)
{
    textItem->setText(CurveInfoText::rangeAnalysisText_inUnit(getLabelInfo(), labelData, toUnit));
}

void CurveInfoLabel::transformSlopeAnalysisLabelContent_byUnit(QString toUnit)
{
    textItem->setText(CurveInfoText::slopeAnalysisText_inUnit(getLabelInfo(), labelData, toUnit));
}

// Takes its data from the label's present text, so call it again after the text changes if
// labelData is to match.
void CurveInfoLabel::recordLabelData()
{
    if (labelType == QLatin1String("doseStatisticsLabel"))
        recordDoseStatisticsLabelData();
    else if (labelType == QLatin1String("doseAnalysisLabel"))
        recordDoseAnalysisLabelData();
    else if (labelType == QLatin1String("rangeAnalysisLabel"))
        recordRangeAnalysisLabelData();
    else if (labelType == QLatin1String("slopeAnalysisLabel"))
        recordSlopeAnalysisLabelData();
}

void CurveInfoLabel::recordRangeAnalysisLabelData()
{
    setLabelData(CurveInfoText::rangeAnalysisRecord(getLabelInfo()));
}

void CurveInfoLabel::recordDoseAnalysisLabelData()
{
    setLabelData(CurveInfoText::doseAnalysisRecord(getLabelInfo()));
}

void CurveInfoLabel::recordSlopeAnalysisLabelData()
{
    setLabelData(CurveInfoText::slopeAnalysisRecord(getLabelInfo()));
}

// The existing labelData goes in along with the text, so what it holds before the call matters;
// the other three records start from the text alone.
void CurveInfoLabel::recordDoseStatisticsLabelData()
{
    setLabelData(CurveInfoText::doseStatisticsRecord(getLabelInfo(), labelData));
}

// Extends the base object, so the fields written by Label stay next to the text.
QJsonObject CurveInfoLabel::toJsonObject()
{
    QJsonObject object = Label::toJsonObject();
    object.insert(QStringLiteral("curveInfo"), getLabelInfo());
    return object;
}

// The edges are stored as given, without ordering them. A NaN left edge makes both count as unset.
void CurveInfoLabel::setBoundaries(double left, double right)
{
    leftBoundary = left;
    rightBoundary = right;
}

// The three single-curve types return a list of exactly one name, which is an empty string when
// labelData has none; unhandled types return an empty list.
QList<QString> CurveInfoLabel::getCorrespondingCurveNames()
{
    if (labelType == QLatin1String("doseStatisticsLabel"))
        return getDoseStatisticsCurveNames();
    if (labelType == QLatin1String("doseAnalysisLabel") || labelType == QLatin1String("rangeAnalysisLabel")
        || labelType == QLatin1String("slopeAnalysisLabel"))
        return {getCorrespondingCurveName()};
    return {};
}

// Only the left edge is tested, since setBoundaries() sets both together; while it is NaN, either
// side gives -1. Any side other than exactly "L" means the right one.
double CurveInfoLabel::getBoundary(QString side)
{
    if (std::isnan(leftBoundary))
        return -1;
    return side == QLatin1String("L") ? leftBoundary : rightBoundary;
}

// Changes the displayed text only; labelData keeps its earlier content until recordLabelData()
// runs.
void CurveInfoLabel::setText(QString text)
{
    textItem->setText(text);
}

QJsonObject CurveInfoLabel::parseRangeInfoString(QString rangeInfo)
{
    return CurveInfoText::parseRangeInfoString(rangeInfo);
}

QString CurveInfoLabel::getCorrespondingCurveName()
{
    return labelData.value(QStringLiteral("correspondingCurveName")).toString();
}

QList<QString> CurveInfoLabel::getDoseStatisticsCurveNames()
{
    return CurveInfoText::doseStatisticsCurveNames(labelData);
}
