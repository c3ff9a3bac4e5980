/*
 * Holds one arrow between two curves: names, end points, axes, trait points and, optionally, the
 * chart item that draws it. The point setters store a value in the fields and then move the item;
 * the point getters ask the item while there is one and fall back on the fields. Trait points are
 * sampled from curve views around the stored end keys, together with flags for logarithmic axes.
 * Text and JSON are written from the stored fields. The free functions at the end order arrows for
 * sorting.
 */
#include "arrows/arrowdata.h"

#include <QDebug>
#include <QJsonArray>
#include <algorithm>
#include <limits>

#include "platform/usercharacter.h"
#include "numerics/curvesampling.h"
#include "platform/idsource.h"
#include "platform/debugchannel.h"

namespace {

// The one text that selects the start of an arrow; any other text, even an empty one, selects the
// end.
const QString startTraitArea = QStringLiteral("startTrait");

QJsonArray arrowJsonPair(double first, double second)
{
    return QJsonArray{first, second};
}

// Trait points as key, value, key, value, ...; only runs of more than two
// points are written.
QJsonArray arrowJsonTraits(const NumericPoints& points)
{
    QJsonArray array;
    // Too short a run still gives an array, but an empty one, so the JSON key is present in every
    // case.
    if (points.size() <= 2)
        return array;
    for (const NumericPoint& point : points) {
        array.append(point.key);
        array.append(point.value);
    }
    return array;
}

QString infoExponentText(double number)
{
    // One digit before the point and 15 after it, so 0.5 becomes 5.000000000000000e-01.
    return QString::number(number, 'e', 15);
}

QString infoTraitText(const QString& title, const NumericPoints& points)
{
    // Only a run of exactly three points is printed; for any other length the title is left out as
    // well.
    if (points.size() != 3)
        return QString();
    QString text = title;
    for (const NumericPoint& point : points)
        text += QLatin1Char('(') + infoExponentText(point.key) + QStringLiteral(", ") +
                infoExponentText(point.value) + QStringLiteral(") ");
    return text;
}

double traitMeanSpacing(const CurveView& curve)
{
    // One point has no gap to measure, and the division below would be by zero.
    if (curve.count() < 2)
        return 0;
    // Divides the key range by the number of gaps, not points: 5 points from 0 to 10 give 2.5.
    return (curve.key(curve.count() - 1) - curve.key(0)) / (curve.count() - 1);
}

NumericPoint traitViewPoint(const CurveView& curve, int i)
{
    return NumericPoint{curve.key(i), curve.value(i)};
}

// The nearest data point to each of n keys spaced by step around key.
NumericPoints traitNearestPoints(const CurveView& curve, double key, double step, int n)
{
    NumericPoints points;
    points.reserve(n);
    // Centres the run on key. With n = 3, step = 2 and key = 10 the targets are 8, 10 and 12.
    // Targets that lie closer together than the data can give the same point twice.
    const int half = n / 2;
    for (int i = 0; i < n; ++i)
        points.append(traitViewPoint(
            curve, CurveSampling::nearestPointIndex(curve, key + (i - half) * step)));
    return points;
}

bool arrowKeyWithin(double key, double reference, double tolerance)
{
    // Both limits count as within: a tolerance of 0.5 around 10 accepts 9.5 and 10.5.
    return key >= reference - tolerance && key <= reference + tolerance;
}

} // namespace

// An empty id is replaced by a new one, so an arrow does not start without an id. The score starts
// at infinity so that any finite score is lower.
ArrowData::ArrowData(int actionId, ArrowItem* arrowItem, QString startCurveName,
                     QString endCurveName, QString arrowId)
    : startCurveName(std::move(startCurveName)), endCurveName(std::move(endCurveName)),
      actionId(actionId), arrowId(arrowId.isEmpty() ? createArrowId() : std::move(arrowId)),
      arrowItem(arrowItem), optimizedScore(std::numeric_limits<double>::infinity())
{
    // Inside this constructor the plain names mean the parameters, not the members. The item's
    // position is copied into the fields so that both agree from the start.
    if (hasItem()) {
        startKey = arrowItem->key(ArrowItem::Start);
        startValue = arrowItem->value(ArrowItem::Start);
        endKey = arrowItem->key(ArrowItem::End);
        endValue = arrowItem->value(ArrowItem::End);
    }
}

ArrowData::~ArrowData() = default;

QString ArrowData::createArrowId()
{
    return IdSource::instance().newId();
}

int ArrowData::getDefaultTraitPointsCount()
{
    return defaultTraitPointsCount;
}

void ArrowData::setArrowId(QString id)
{
    // Only the placeholder "N/A" is replaced; an arrow that already has a real id keeps it, and
    // the call is ignored.
    if (arrowId == QLatin1String("N/A"))
        arrowId = std::move(id);
}

void ArrowData::setId_andStartEndCurveName_ifEmpty(int actionId, QString startCurveName,
                                                   QString endCurveName)
{
    const QString signature = QStringLiteral(
        "void ArrowData::setId_andStartEndCurveName_ifEmpty(int actionId, QString startCurveName, "
        "QString endCurveName) {");
    qCDebug(lcTrace).noquote() << signature + QStringLiteral(" START");
    // Zero and negative ids count as not set, and an id above zero is never overwritten here.
    if (this->actionId <= 0) {
        this->actionId = actionId;
        qCDebug(lcTrace).noquote() << "this->actionId setted to: " + QString::number(actionId);
    }
    // A curve name counts as missing when it is empty or is the literal word "empty". The two
    // names are tested separately, so one may be filled in while the other stays.
    const auto unset = [](const QString& name) {
        return name.isEmpty() || name == QLatin1String("empty");
    };
    if (unset(this->startCurveName)) {
        this->startCurveName = startCurveName;
        qCDebug(lcTrace).noquote() << "this->startCurveName setted to: " + startCurveName;
    }
    if (unset(this->endCurveName)) {
        this->endCurveName = endCurveName;
        qCDebug(lcTrace).noquote() << "this->endCurveName setted to: " + endCurveName;
    }
    qCDebug(lcTrace).noquote() << signature + QStringLiteral(" END");
}

// --- Points and axes ---

double ArrowData::getStartKey() const
{
    // The item comes first because it is what the chart shows; the field serves an arrow that has
    // no item. The other point and axis getters follow the same rule.
    return hasItem() ? arrowItem->key(ArrowItem::Start) : startKey;
}

double ArrowData::getStartValue() const
{
    return hasItem() ? arrowItem->value(ArrowItem::Start) : startValue;
}

double ArrowData::getEndKey() const
{
    return hasItem() ? arrowItem->key(ArrowItem::End) : endKey;
}

double ArrowData::getEndValue() const
{
    return hasItem() ? arrowItem->value(ArrowItem::End) : endValue;
}

QCPAxis* ArrowData::getStartKeyAxis() const
{
    return hasItem() ? arrowItem->keyAxis(ArrowItem::Start) : startKeyAxis;
}

QCPAxis* ArrowData::getStartValueAxis() const
{
    return hasItem() ? arrowItem->valueAxis(ArrowItem::Start) : startValueAxis;
}

QCPAxis* ArrowData::getEndKeyAxis() const
{
    return hasItem() ? arrowItem->keyAxis(ArrowItem::End) : endKeyAxis;
}

QCPAxis* ArrowData::getEndValueAxis() const
{
    return hasItem() ? arrowItem->valueAxis(ArrowItem::End) : endValueAxis;
}

double ArrowData::getKeyByRatio(double ratio) const
{
    const double start = getStartKey();
    // Ratio 0 is the start and 1 the end: from 10 to 20, ratio 0.25 gives 12.5. A ratio outside 0
    // to 1 continues the line beyond the arrow, and an end left of the start works too.
    return start + ratio * (getEndKey() - start);
}

// An arrow is drawn straight: both direction positions stand on the start point.
void ArrowData::moveItemStart()
{
    if (!hasItem())
        return;
    // Takes both coordinates from the fields, so a setter must store its value before calling
    // this.
    arrowItem->setCoords(ArrowItem::Start, startKey, startValue);
    arrowItem->setCoords(ArrowItem::StartDirection, startKey, startValue);
    emit arrowItemChanged();
}

void ArrowData::moveItemEnd()
{
    if (!hasItem())
        return;
    // The end direction point is placed on the start, not on the end, which keeps the line
    // straight.
    arrowItem->setCoords(ArrowItem::EndDirection, startKey, startValue);
    arrowItem->setCoords(ArrowItem::End, endKey, endValue);
    emit arrowItemChanged();
}

void ArrowData::setStartKey(double key)
{
    // Setting key and value one after the other moves the item twice and emits arrowItemChanged
    // twice, so listeners see the point with only its key changed in between.
    startKey = key;
    moveItemStart();
}

void ArrowData::setStartValue(double value)
{
    startValue = value;
    moveItemStart();
}

void ArrowData::setEndKey(double key)
{
    endKey = key;
    moveItemEnd();
}

void ArrowData::setEndValue(double value)
{
    endValue = value;
    moveItemEnd();
}

void ArrowData::setStartAxes(QCPAxis* keyAxis, QCPAxis* valueAxis)
{
    startKeyAxis = keyAxis;
    startValueAxis = valueAxis;
    if (!hasItem())
        return;
    // Both direction positions take the start's axes because their coordinates are the start
    // point's; on the end's axes the same numbers could land elsewhere and bend the arrow.
    for (ArrowItem::Position position :
         {ArrowItem::Start, ArrowItem::StartDirection, ArrowItem::EndDirection})
        arrowItem->setAxes(position, keyAxis, valueAxis);
    emit arrowItemChanged();
}

void ArrowData::setEndAxes(QCPAxis* keyAxis, QCPAxis* valueAxis)
{
    endKeyAxis = keyAxis;
    endValueAxis = valueAxis;
    if (!hasItem())
        return;
    // Only the End position belongs to the end curve's axes.
    arrowItem->setAxes(ArrowItem::End, keyAxis, valueAxis);
    emit arrowItemChanged();
}

bool ArrowData::isEmpty() const
{
    // All four conditions must hold. The arrowId is left out, since the constructor gives even a
    // blank arrow an id.
    return actionId == 0 && !hasItem() && startCurveName.isEmpty() && endCurveName.isEmpty();
}

// --- Trait points ---

bool ArrowData::isStartTrait(const QString& traitArea)
{
    return traitArea == startTraitArea;
}

bool ArrowData::isCurveInLogAxis(QString traitArea) const
{
    return isStartTrait(traitArea) ? startCurveInLogAxis : endCurveInLogAxis;
}

int ArrowData::getTraitPointsCount(QString traitArea) const
{
    return isStartTrait(traitArea) ? startTraitPoints.size() : endTraitPoints.size();
}

NumericPoints ArrowData::getTraitPoints(QString traitArea) const
{
    return isStartTrait(traitArea) ? startTraitPoints : endTraitPoints;
}

void ArrowData::setPoint_byTraitArea(NumericPoint point, QString traitArea, QCPAxis* keyAxis,
                                     QCPAxis* valueAxis)
{
    // Axes are changed only as a pair; if either is null, the arrow keeps those it has.
    const bool bothAxes = keyAxis && valueAxis;
    if (isStartTrait(traitArea)) {
        setStartKey(point.key);
        setStartValue(point.value);
        if (bothAxes)
            setStartAxes(keyAxis, valueAxis);
    } else {
        setEndKey(point.key);
        setEndValue(point.value);
        if (bothAxes)
            setEndAxes(keyAxis, valueAxis);
    }
}

void ArrowData::extractArrowProfileTraits(const CurveView& startCurve, const CurveView& endCurve)
{
    // With either curve empty, the earlier trait points and log flags stay as they were.
    if (startCurve.isEmpty() || endCurve.isEmpty())
        return;
    // One step for both ends: the coarser of the two curves' mean spacings.
    const double step = qMax(traitMeanSpacing(startCurve), traitMeanSpacing(endCurve));
    const int n = getDefaultTraitPointsCount();
    // Both runs use the same step, so the points at either end can be compared one by one. With
    // mean spacings of 1 and 2 the step is 2, and the finer curve is sampled at every second point
    // or so.
    startTraitPoints = traitNearestPoints(startCurve, startKey, step, n);
    endTraitPoints = traitNearestPoints(endCurve, endKey, step, n);
    // The flags belong to these points: they record the axis scale at the time of sampling, so
    // both are replaced together.
    startCurveInLogAxis = startCurve.yLog;
    endCurveInLogAxis = endCurve.yLog;
}

void ArrowData::extractArrowProfileTraits_byTalvik88Method(const CurveView& startCurve,
                                                           const CurveView& endCurve)
{
    if (startCurve.isEmpty() || endCurve.isEmpty())
        return;
    // Takes neighbouring data points as they lie, without a common step, so the two ends may cover
    // key ranges of different width.
    const int count = 50;
    startTraitPoints = getNearbyDataPoints(startCurve, startKey, count);
    endTraitPoints = getNearbyDataPoints(endCurve, endKey, count);
    startCurveInLogAxis = startCurve.yLog;
    endCurveInLogAxis = endCurve.yLog;
}

NumericPoints ArrowData::getNearbyDataPoints(const CurveView& curve, double key, int count)
{
    // The point at or right of the key opens the right side, and the one before it opens the left
    // side.
    int right = CurveSampling::firstIndexAtOrRight(curve, key);
    int left = right - 1;
    const int n = curve.count();
    // The left side is gathered outwards and turned round at the end.
    NumericPoints leftSide;
    NumericPoints rightSide;
    // Grows outwards by one point on each side per turn. With points at keys 0 to 9, key 4 and
    // count 4, it takes 3 and 4, then 2 and 5. When one side runs out, the other supplies the
    // rest, and a curve with too few points gives all it has. An even count is never exceeded; an
    // odd one can be, by one point.
    while (leftSide.size() + rightSide.size() < count && (left >= 0 || right < n)) {
        if (left >= 0)
            leftSide.append(traitViewPoint(curve, left--));
        if (right < n)
            rightSide.append(traitViewPoint(curve, right++));
    }
    // Restores ascending order, so the joined list runs from left to right through the key.
    std::reverse(leftSide.begin(), leftSide.end());
    return leftSide + rightSide;
}

double ArrowData::getTraitDotDistance(QString traitArea) const
{
    // Both ends must have trait points, even though only one of them is measured.
    if (startTraitPoints.isEmpty() || endTraitPoints.isEmpty())
        return 0;
    const NumericPoints& points = isStartTrait(traitArea) ? startTraitPoints : endTraitPoints;
    // The mean gap of the chosen run: keys 2, 4 and 6 give (6 - 2) / 2 = 2.
    return (points.last().key - points.first().key) / (points.size() - 1);
}

double ArrowData::getTraitPointRatio(QString traitArea) const
{
    const bool start = isStartTrait(traitArea);
    const NumericPoints& points = start ? startTraitPoints : endTraitPoints;
    // NaN marks a missing run. It is unequal to every number including itself, so callers must
    // test with isnan and not by comparison.
    if (points.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    const double key = start ? getStartKey() : getEndKey();
    // Tells where the arrow's end lies within its run: 0 at the first point and 1 at the last. For
    // a run from 2 to 6 and a key of 3 the result is 0.25.
    return (key - points.first().key) / (points.last().key - points.first().key);
}

// --- The chart item ---

void ArrowData::setArrowItem(ArrowItem* item)
{
    // The arrow takes over the new item and gives up its former one. Unlike the constructor, this
    // does not copy the item's position into the fields.
    arrowItem.reset(item);
}

bool ArrowData::isSameArrowItem(const QCPAbstractItem* item) const
{
    // A null item never matches, not even for an arrow without an item.
    return item && hasItem() && arrowItem->chartItem() == item;
}

bool ArrowData::isSelected() const
{
    return hasItem() && arrowItem->isSelected();
}

void ArrowData::setVisible(bool visible)
{
    if (hasItem())
        arrowItem->setVisible(visible);
}

void ArrowData::setSelected(bool selected)
{
    if (hasItem())
        arrowItem->setSelected(selected);
}

void ArrowData::setArrowColor(QColor color, QColor selectedColor)
{
    // Once the user has revised the arrow its colour is fixed, so later recolouring by program
    // leaves the mark visible.
    if (hasItem() && !isUserRevised)
        arrowItem->setPenColors(color, selectedColor);
}

void ArrowData::markAsUserRevised()
{
    if (!hasItem())
        return;
    // The selected colour is the same hue at alpha 50 of 255, hence mostly transparent.
    QColor selected = color;
    selected.setAlpha(50);
    // The colour must be set before the flag, because setArrowColor refuses once isUserRevised is
    // true.
    setArrowColor(color, selected);
    isUserRevised = true;
}

void ArrowData::setNormalArrowStyle()
{
    if (hasItem())
        arrowItem->setStyle(ArrowItem::NormalArrow);
}

void ArrowData::setMQWArrowStyle()
{
    if (hasItem())
        arrowItem->setStyle(ArrowItem::MqwArrow);
}

// The handle goes in every case, so a deleted item is never referred to.
bool ArrowData::removeArrowItemFromPlot(QCustomPlot* plot)
{
    // True only if there was an item and the plot removed it. The result is kept in a local
    // because the handle is dropped before the return.
    const bool removed = hasItem() && arrowItem->removeFromPlot(plot);
    arrowItem.reset();
    return removed;
}

// --- Copies, text and JSON ---

void ArrowData::copyArrowData(const ArrowData* source)
{
    if (!source)
        return;
    // Reads through the getters, so the positions of the source's live item are taken, and writes
    // through the setters, so this arrow's own item moves along. The actionId, arrowId, trait
    // points and chart item are not copied.
    setStartKey(source->getStartKey());
    setStartValue(source->getStartValue());
    setEndKey(source->getEndKey());
    setEndValue(source->getEndValue());
    startCurveName = source->startCurveName;
    endCurveName = source->endCurveName;
    matchScore = source->matchScore;
    deduped = source->deduped;
    arrowSource = source->arrowSource;
    // Either axis may be null when the source has none; the pair is taken over as it is.
    setStartAxes(source->getStartKeyAxis(), source->getStartValueAxis());
    setEndAxes(source->getEndKeyAxis(), source->getEndValueAxis());
    arrowCreator = source->arrowCreator;
    arrowMemo = source->arrowMemo;
    creatorColor = source->creatorColor;
}

ArrowData* ArrowData::clone() const
{
    // The empty id makes the constructor create a new one, so a clone is never mistaken for its
    // source by arrowId. It has no chart item, and the caller owns it.
    auto* copy = new ArrowData(0, nullptr, QString(), QString(), QString());
    copy->copyArrowData(this);
    // Set separately, since copyArrowData leaves the actionId alone.
    copy->actionId = actionId;
    return copy;
}

QString ArrowData::getArrowInfo() const
{
    QString text = QStringLiteral("actionId: ") + QString::number(actionId) +
                   QStringLiteral(" startPos: (") + infoExponentText(startKey) +
                   QStringLiteral(", ") + infoExponentText(startValue) + QStringLiteral(")") +
                   QStringLiteral(" endPos: (") + infoExponentText(endKey) + QStringLiteral(", ") +
                   infoExponentText(endValue) + QStringLiteral(")") +
                   QStringLiteral(" startCurve: ") + startCurveName +
                   QStringLiteral(" endCurve: ") + endCurveName;
    // Adds nothing unless the run has exactly three points, so the length of the line varies.
    text += infoTraitText(QStringLiteral(" startTraitPoints: "), startTraitPoints);
    text += infoTraitText(QStringLiteral(" endTraitPoints: "), endTraitPoints);
    text += QStringLiteral("\r\n");
    qCDebug(lcTrace).noquote() << text;
    return text;
}

QJsonObject ArrowData::toJsonObject() const
{
    QJsonObject object = sharedJsonKeys();
    object.insert(QStringLiteral("startPos"), arrowJsonPair(startKey, startValue));
    object.insert(QStringLiteral("endPos"), arrowJsonPair(endKey, endValue));
    return object;
}

QJsonObject ArrowData::toYaxisJsonObject() const
{
    QJsonObject object = sharedJsonKeys();
    // Groups the numbers by axis and not by end point. From (1, 5) to (3, 9) this writes
    // YaxisRange [5, 9] and PosRange [1, 3], where toJsonObject writes startPos [1, 5] and endPos
    // [3, 9]. The start comes first even when it is the larger number.
    object.insert(QStringLiteral("YaxisRange"), arrowJsonPair(startValue, endValue));
    object.insert(QStringLiteral("PosRange"), arrowJsonPair(startKey, endKey));
    return object;
}

// The keys that the arrow and the Y-axis objects have in common.
QJsonObject ArrowData::sharedJsonKeys() const
{
    // A key added here appears in both kinds of object; one meant for a single kind belongs in
    // that kind's own method.
    QJsonObject object;
    object.insert(QStringLiteral("actionId"), actionId);
    object.insert(QStringLiteral("arrowId"), arrowId);
    object.insert(QStringLiteral("startCurve"), startCurveName);
    object.insert(QStringLiteral("endCurve"), endCurveName);
    object.insert(QStringLiteral("startTraitPoints"), arrowJsonTraits(startTraitPoints));
    object.insert(QStringLiteral("endTraitPoints"), arrowJsonTraits(endTraitPoints));
    object.insert(QStringLiteral("startCurveInLogAxis"), startCurveInLogAxis);
    object.insert(QStringLiteral("endCurveInLogAxis"), endCurveInLogAxis);
    object.insert(QStringLiteral("isMQWAlignArrow"), mqwAlignArrowFlag);
    object.insert(QStringLiteral("mqwSerialNum"), mqwSerialNum);
    object.insert(QStringLiteral("isCreatedManually"), createdManually);
    object.insert(QStringLiteral("arrowCreator"), arrowCreator);
    object.insert(QStringLiteral("creatorColor"), creatorColor);
    return object;
}

// --- Identity and closeness ---

bool ArrowData::isStartEndKeyIdentical(const ArrowData* other) const
{
    // Compares keys only, so arrows between different curves or at different values can still be
    // identical in this sense.
    return isStartKeyIdentical(other) && isEndKeyIdentical(other);
}

bool ArrowData::isStartKeyIdentical(const ArrowData* other) const
{
    // An exact comparison of doubles, meant for keys taken from the same data; for computed keys
    // use the variant with a tolerance.
    return getStartKey() == other->getStartKey();
}

bool ArrowData::isEndKeyIdentical(const ArrowData* other) const
{
    return getEndKey() == other->getEndKey();
}

bool ArrowData::isStartEndKeyClose(const ArrowData* other, double tolerance) const
{
    // Each end is held to the tolerance by itself: with 0.5, shifts of 0.4 at both ends pass,
    // while 0 and 0.6 do not.
    return isStartKeyClose(other, tolerance) && isEndKeyClose(other, tolerance);
}

bool ArrowData::isStartKeyClose(const ArrowData* other, double tolerance) const
{
    return arrowKeyWithin(getStartKey(), other->getStartKey(), tolerance);
}

bool ArrowData::isEndKeyClose(const ArrowData* other, double tolerance) const
{
    return arrowKeyWithin(getEndKey(), other->getEndKey(), tolerance);
}

bool arrowDataLessThan_byStartKey(const ArrowData* a, const ArrowData* b)
{
    // A strict "less than", as sorting requires: arrows with equal keys come neither before nor
    // after each other, so only a stable sort keeps their order. Null pointers are not allowed in
    // the list.
    return a->getStartKey() < b->getStartKey();
}

bool arrowDataLessThan_byEndKey(const ArrowData* a, const ArrowData* b)
{
    return a->getEndKey() < b->getEndKey();
}

bool arrowDataLessThan_byCenterKey(const ArrowData* a, const ArrowData* b)
{
    return a->getCenterKey() < b->getCenterKey();
}

bool arrowDataLessThan_byMqwSerialNum(const ArrowData* a, const ArrowData* b)
{
    // Sorts by serial number alone, whatever the arrows' positions on the chart.
    return a->getMqwSerialNum() < b->getMqwSerialNum();
}
