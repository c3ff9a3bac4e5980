#include "files/snapshotkey.h"

#include <QRegularExpression>
#include <QStringList>

#include "files/curvetags.h"

namespace {
const QString nameSeparator = QStringLiteral("[:]");
const QString tagSelected = QStringLiteral("_SELECTED");
const QString tagModeShift = QStringLiteral("_mCurveShift");
const QString tagModeMagnify = QStringLiteral("_mCurveMagnify");
const QString tagModeWindow = QStringLiteral("_mWindow");
const QString tagRedPoint = QStringLiteral("_mPoint");
const QString tagLength = QStringLiteral("_L");
const QString tagMarkerSize = QStringLiteral("_MS");
const QString tagHeight = QStringLiteral("_T");
const QString tagLog = QStringLiteral("_Log");
const QString tagMathPoints = QStringLiteral("_Math_points");
const QString tagMathNoise = QStringLiteral("_Math_noise");
const QString tagMathSmooth = QStringLiteral("_Math_smooth");
const QString tagLegendClicked = QStringLiteral("_LegendClickedGraph");
const QString tagEnd = QStringLiteral("_End");

QString gNumber(double value)
{
    return QString::number(value, 'g', 15);
}

QString wholeNumber(const std::optional<double>& value)
{
    return QString::number(value.value_or(0), 'f', 0);
}

// The text after the first startTag up to the first endTag behind it (to
// the end when there is none); nullopt when startTag is absent.
std::optional<QString> after(const QString& text, const QString& startTag, const QString& endTag)
{
    const int first = text.indexOf(startTag);
    if (first < 0)
        return std::nullopt;
    const int start = first + startTag.size();
    const int end = endTag.isEmpty() ? -1 : text.indexOf(endTag, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

// Numbers that do not parse read as 0.
std::optional<double> numberAfter(const QString& text, const QString& startTag,
                                  const QString& endTag)
{
    const auto value = after(text, startTag, endTag);
    if (!value)
        return std::nullopt;
    return value->toDouble();
}
// Where the legend-clicked name that begins at start ends. The writer puts
// behind it the tooltip ("_FC" text "_FC", only when there is one), "_XU"
// unit "_XU", "_YU" unit "_YU" and "_End", and the name may hold any of these
// tags, so they are found from the key's end: the units and the tooltip
// hold none of them. A key cut short of that layout falls back to the first
// tag behind the name.
int legendClickedNameEnd(const QString& tail, int start)
{
    // The opening tag of a bracketed value that closes just before closeEnd;
    // -1 unless both lie at or behind start. A tooltip is never empty.
    const auto opening = [&](const QString& tag, int closeEnd, int shortest) {
        const int close = closeEnd - tag.size();
        if (close < start || tail.midRef(close, tag.size()) != tag)
            return -1;
        const int from = close - tag.size() - shortest;
        const int open = from < start ? -1 : tail.lastIndexOf(tag, from);
        return open >= start ? open : -1;
    };
    if (tail.endsWith(tagEnd)) {
        const int yUnit = opening(CurveTags::tagYUnit, tail.size() - tagEnd.size(), 0);
        const int xUnit = yUnit < 0 ? -1 : opening(CurveTags::tagXUnit, yUnit, 0);
        if (xUnit >= 0) {
            const int tooltip = opening(CurveTags::tagTooltip, xUnit, 1);
            return tooltip >= 0 ? tooltip : xUnit;
        }
    }
    int end = tail.size();
    for (const QString& next : {CurveTags::tagTooltip, CurveTags::tagXUnit, CurveTags::tagYUnit, tagEnd}) {
        const int pos = tail.indexOf(next, start);
        if (pos >= 0)
            end = qMin(end, pos);
    }
    return end;
}
} // namespace

int SnapshotKey::indexWidthFor(int graphCount)
{
    return qMax(3, QString::number(qMax(0, graphCount - 1)).size());
}

QString SnapshotKey::toText(int indexWidth) const
{
    QString key;
    // One allocation for keys of long names (thousands of "~").
    key.reserve(indexWidth + name.size() + actionText.size() + legendClickedName.value_or(QString()).size()
                + tooltip.value_or(QString()).size() + xUnit.value_or(QString()).size()
                + yUnit.value_or(QString()).size() + 256);
    key += QStringLiteral("%1").arg(index, indexWidth, 10, QLatin1Char('0'));
    key += name;
    key += nameSeparator;
    if (isProtected)
        key += CurveTags::tagFix;
    if (valueAxis == 2)
        key += CurveTags::tagAxis2;
    else if (valueAxis == 3)
        key += CurveTags::tagAxis3;
    if (hidden)
        key += CurveTags::tagHide;
    if (bare)
        key += CurveTags::tagBare;
    if (selected)
        key += tagSelected;
    switch (mode) {
    case Mode::CurveShift:
        key += tagModeShift;
        break;
    case Mode::CurveMagnify:
        key += tagModeMagnify;
        break;
    case Mode::Window:
        key += tagModeWindow;
        break;
    case Mode::Point:
        break;
    }
    if (redPointKey)
        key += tagRedPoint + gNumber(*redPointKey);
    key += QLatin1Char('_') + CurveTags::colorText(color);
    key += tagLength + gNumber(length.value_or(0));
    key += CurveTags::tagMarkerShape + CurveTags::twoDigitText(markerShape);
    if (markerSize)
        key += tagMarkerSize + CurveTags::twoDigitText(markerSize);
    key += tagHeight + gNumber(height.value_or(0));
    key += CurveTags::tagGroup + CurveTags::twoDigitText(groupId);
    key += CurveTags::tagHighlight + CurveTags::colorText(highlightColor);
    key += tagLog + actionText;
    key += tagMathPoints + wholeNumber(mathPoints);
    key += tagMathNoise + wholeNumber(mathNoise);
    key += tagMathSmooth + wholeNumber(mathSmooth);
    key += tagLegendClicked + legendClickedName.value_or(QString());
    if (tooltip && !CurveTags::packTooltip(*tooltip).isEmpty())
        key += CurveTags::tagTooltip + CurveTags::packTooltip(*tooltip) + CurveTags::tagTooltip;
    key += CurveTags::tagXUnit + xUnit.value_or(QString()) + CurveTags::tagXUnit;
    key += CurveTags::tagYUnit + yUnit.value_or(QString()) + CurveTags::tagYUnit;
    key += tagEnd;
    return key;
}

int SnapshotKey::separatorPos(const QString& key, int indexWidth)
{
    // The tags that can stand between "[:]" and the colour, in written order.
    static const QRegularExpression tagStart(
        QStringLiteral("(?:_FIX)?(?:_SY[23])?(?:_HIDE)?(?:_BARE)?(?:_SELECTED)?"
                       "(?:_mCurveShift|_mCurveMagnify|_mWindow)?(?:_mPoint[^_]*)?_#"));
    const int first = key.indexOf(nameSeparator, indexWidth);
    for (int pos = first; pos >= 0; pos = key.indexOf(nameSeparator, pos + 1)) {
        const auto match =
            tagStart.match(key, pos + nameSeparator.size(), QRegularExpression::NormalMatch,
                           QRegularExpression::AnchoredMatchOption);
        if (match.hasMatch())
            return pos;
    }
    return first;
}

SnapshotKey SnapshotKey::fromText(const QString& key, int indexWidth)
{
    SnapshotKey k;
    k.index = key.left(indexWidth).toInt();
    const int sep = separatorPos(key, indexWidth);
    if (sep < 0) {
        k.name = key.mid(indexWidth);
        return k;
    }
    k.name = key.mid(indexWidth, sep - indexWidth);
    const QString tags = key.mid(sep + nameSeparator.size());

    // Curve tags come before the action text, window-wide state after it;
    // reading each in its own part keeps free text from posing as a tag.
    const int logPos = tags.indexOf(tagLog);
    const QString head = logPos < 0 ? tags : tags.left(logPos);
    const QString tail = logPos < 0 ? tags : tags.mid(logPos);

    const CurveTags curve = CurveTags::fromHeaderField(head);
    k.isProtected = curve.isProtected;
    k.valueAxis = curve.valueAxis;
    k.hidden = curve.hidden;
    k.bare = curve.bare;
    k.color = curve.color;
    k.highlightColor = curve.highlightColor;
    k.markerShape = curve.markerShape;
    k.groupId = curve.groupId;

    k.selected = head.contains(tagSelected);
    if (head.contains(tagModeMagnify))
        k.mode = Mode::CurveMagnify;
    else if (head.contains(tagModeShift))
        k.mode = Mode::CurveShift;
    else if (head.contains(tagModeWindow))
        k.mode = Mode::Window;
    else
        k.mode = Mode::Point;
    k.redPointKey = numberAfter(head, tagRedPoint, QStringLiteral("_#"));
    k.length = numberAfter(head, tagLength, CurveTags::tagMarkerShape);
    if (const auto size = after(head, tagMarkerSize, QString()))
        k.markerSize = size->left(2).toInt();
    k.height = numberAfter(head, tagHeight, CurveTags::tagGroup);

    k.actionText = actionTextOf(key, indexWidth);
    k.mathPoints = numberAfter(tail, tagMathPoints, tagMathNoise);
    k.mathNoise = numberAfter(tail, tagMathNoise, tagMathSmooth);
    k.mathSmooth = numberAfter(tail, tagMathSmooth, tagLegendClicked);

    QString rest = tail;
    const int legendPos = tail.indexOf(tagLegendClicked);
    if (legendPos >= 0) {
        const int start = legendPos + tagLegendClicked.size();
        const int end = legendClickedNameEnd(tail, start);
        k.legendClickedName = tail.mid(start, end - start);
        rest = tail.mid(end);
    }
    const CurveTags window = CurveTags::fromHeaderField(rest);
    k.tooltip = window.tooltip;
    k.xUnit = window.xUnit;
    if (const auto yUnit = after(rest, CurveTags::tagYUnit, CurveTags::tagYUnit))
        k.yUnit = *yUnit;
    return k;
}

QString SnapshotKey::nameOf(const QString& key, int indexWidth)
{
    const int sep = separatorPos(key, indexWidth);
    return sep < 0 ? key.mid(indexWidth) : key.mid(indexWidth, sep - indexWidth);
}

QString SnapshotKey::actionTextOf(const QString& key, int indexWidth)
{
    // Searched behind the name, so that a name holding "_Log" is not taken for it.
    const int sep = separatorPos(key, indexWidth);
    const int logPos = key.indexOf(tagLog, sep < 0 ? 0 : sep);
    if (logPos < 0)
        return QString();
    const int start = logPos + tagLog.size();
    const int end = key.indexOf(tagMathPoints, start);
    return end < 0 ? QString() : key.mid(start, end - start);
}
