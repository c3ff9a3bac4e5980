/*
 * Carries an offset curve's setting to JSON and back, and uses the setting to recover the
 * untouched points. toJson writes the members as they stand, while fromJson tests each required
 * one and gives up at the first that fails, so a record read back has finite numbers, a part that
 * agrees with keysMoved and a multiplier that passed isMultiplierReversible. The file name alone
 * is optional, and fileNameIn reads it even from a member that fromJson refuses.
 */
#include "analysis/offsetcurverecord.h"

#include <cmath>

#include "analysis/offsetarithmetic.h"

namespace {
const QString kPartKey = QStringLiteral("part");
const QString kKeysMovedKey = QStringLiteral("keysMoved");
const QString kLogKey = QStringLiteral("valueAxisLog");
const QString kStartKey = QStringLiteral("startLinePos");
const QString kOffsetKey = QStringLiteral("offset");
const QString kMultiplierKey = QStringLiteral("multiplier");
const QString kFileMaxKey = QStringLiteral("fileMaxX");
const QString kFileNameKey = QStringLiteral("fileName");

QString partText(OffsetCurveRecord::Part part)
{
    switch (part) {
    case OffsetCurveRecord::Part::Left:
        return QStringLiteral("left");
    case OffsetCurveRecord::Part::Right:
        return QStringLiteral("right");
    default:
        return QStringLiteral("whole");
    }
}

bool finiteMember(const QJsonObject& object, const QString& key, double* out)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return false;
    *out = value.toDouble();
    return true;
}
} // namespace

QString OffsetCurveRecord::suffix() const
{
    if (part == Part::Left)
        return QStringLiteral("_L");
    if (part == Part::Right)
        return QStringLiteral("_R");
    return QString();
}

QString OffsetCurveRecord::baseName(const QString& name) const
{
    const QString tail = suffix();
    // On a left part "sample_L" becomes "sample", while "sample_R" stays whole, its tail not being
    // this part's.
    return !tail.isEmpty() && name.endsWith(tail) ? name.left(name.size() - tail.size()) : name;
}

QString OffsetCurveRecord::settingKey() const
{
    QString key = valueAxisLog ? QStringLiteral("log") : QStringLiteral("linear");
    // Seventeen significant digits keep two different doubles from giving the same text. A linear
    // curve with start 0, offset 2.5, multiplier 1 and largest x 10 gives "linear 0 2.5 1 10".
    for (double v : {startLinePos, offset, multiplier, fileMaxX})
        key += QLatin1Char(' ') + QString::number(v, 'g', 17);
    return key;
}

NumericPoints OffsetCurveRecord::untouched(const NumericPoints& drawn) const
{
    return OffsetArithmetic::untouchedPart(drawn, keysMoved, offset, multiplier, valueAxisLog);
}

QJsonObject OffsetCurveRecord::toJson() const
{
    QJsonObject object{{kFileMaxKey, fileMaxX},      {kKeysMovedKey, keysMoved},
                       {kMultiplierKey, multiplier}, {kOffsetKey, offset},
                       {kPartKey, partText(part)},   {kStartKey, startLinePos},
                       {kLogKey, valueAxisLog}};
    if (!fileName.isEmpty())
        object.insert(kFileNameKey, fileName);
    return object;
}

QJsonObject OffsetCurveRecord::fileNameOnly(const QString& fileName)
{
    return fileName.isEmpty() ? QJsonObject() : QJsonObject{{kFileNameKey, fileName}};
}

QString OffsetCurveRecord::fileNameIn(const QJsonValue& value)
{
    return value.toObject().value(kFileNameKey).toString();
}

std::optional<OffsetCurveRecord> OffsetCurveRecord::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    OffsetCurveRecord r;
    // A missing or non-text part reads as empty, matches none of the three names and is refused.
    const QString part = object.value(kPartKey).toString();
    if (part == QLatin1String("left"))
        r.part = Part::Left;
    else if (part == QLatin1String("right"))
        r.part = Part::Right;
    else if (part != QLatin1String("whole"))
        return std::nullopt;
    const QJsonValue moved = object.value(kKeysMovedKey);
    const QJsonValue log = object.value(kLogKey);
    // toBool would turn a missing member into false, so the type is tested before either is read.
    if (!moved.isBool() || !log.isBool())
        return std::nullopt;
    r.keysMoved = moved.toBool();
    r.valueAxisLog = log.toBool();
    if (!finiteMember(object, kStartKey, &r.startLinePos) || !finiteMember(object, kOffsetKey, &r.offset)
        || !finiteMember(object, kMultiplierKey, &r.multiplier)
        || !finiteMember(object, kFileMaxKey, &r.fileMaxX))
        return std::nullopt;
    // The parts of a split are the unmoved and the moved list by definition.
    if ((r.part == Part::Left && r.keysMoved) || (r.part == Part::Right && !r.keysMoved))
        return std::nullopt;
    if (!OffsetArithmetic::isMultiplierReversible(r.multiplier, r.valueAxisLog))
        return std::nullopt;
    r.fileName = fileNameIn(object);
    return r;
}
