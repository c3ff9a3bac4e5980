/*
 * Writes the factor, constant, scale and interval indices of background adjustments as text and
 * reads them back. Both createSegmentTagString overloads go through the template tagText, and
 * parse undoes its format with two split helpers, so a change to the separators has to be made on
 * both sides. On the way back rebuild calls parse and marks the first tab, and bounded cuts a list
 * of tabs to the window's limits. No state is kept between calls.
 */
#include "rework/segmenttags.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
QString tagNumber(double value)
{
    // The 'g' format writes an exponent with a small e, so a number never brings in one of the
    // capital letters that parse splits at.
    return QString::number(value, 'g', 6);
}

// An index as a plain decimal integer; an index that is no number has no point.
QString tagIndexText(double index)
{
    // Rounds to the nearest whole index, so 41.6 is written as 42; NaN or infinity becomes -1.
    return QString::number(std::isfinite(index) ? qint64(std::llround(index)) : qint64(-1));
}

template <class Index>
QString tagText(double factor, double constant, const QList<Index>& lefts,
                const QList<Index>& rights, double scale, int tabIndex)
{
    // The shorter list sets the count: 3 lefts and 2 rights write 2 pairs.
    const int pairs = std::min(lefts.size(), rights.size());
    QString tag = QStringLiteral("T") + QString::number(tabIndex) + QStringLiteral("_F") +
                  tagNumber(factor) + QStringLiteral("F_C") + tagNumber(constant) +
                  QStringLiteral("C_S") + tagNumber(scale) + QStringLiteral("S_L");
    for (int i = 0; i < pairs; ++i)
        tag += tagIndexText(lefts.at(i)) + QLatin1Char('L');
    tag += QStringLiteral("_R");
    for (int i = 0; i < pairs; ++i)
        tag += tagIndexText(rights.at(i)) + QLatin1Char('R');
    return tag + QLatin1Char('_');
}

QString tagSecondPart(const QString& record, QChar letter)
{
    // Splitting "0_F1.5F_C2C" at F gives "0_", "1.5" and "_C2C", so part 1 is the number between
    // the marks.
    const QStringList parts = record.split(letter);
    return parts.size() > 1 ? parts.at(1) : QString();
}

QList<int> tagInnerIndices(const QString& record, QChar letter)
{
    QStringList parts = record.split(letter);
    QList<int> indices;
    // The first and last parts lie outside the marks: "S_L10L20L_R" split at L keeps 10 and 20. An
    // empty list leaves two parts, and the loop does not run.
    for (int i = 1; i + 1 < parts.size(); ++i)
        indices.append(parts.at(i).toInt());
    return indices;
}
} // namespace

QString createSegmentTagString(double factor, double constant, const QList<int>& lefts,
                               const QList<int>& rights, double scale, int tabIndex)
{
    return tagText(factor, constant, lefts, rights, scale, tabIndex);
}

QString createSegmentTagString(double factor, double constant, const QList<double>& lefts,
                               const QList<double>& rights, double scale, int tabIndex)
{
    return tagText(factor, constant, lefts, rights, scale, tabIndex);
}

bool SegmentTags::isSegmented(const QString& toolTip)
{
    return toolTip.contains(QLatin1String("T0_F"));
}

QVector<SegmentTag> SegmentTags::parse(const QString& toolTip)
{
    QStringList records = toolTip.split(QLatin1Char('T'));
    // A split returns at least one part even for an empty text, so there is a first part to
    // remove.
    records.removeFirst();
    QVector<SegmentTag> tags;
    for (const QString& record : records) {
        SegmentTag tag;
        tag.tab = record.section(QLatin1Char('_'), 0, 0).toInt();
        tag.factor = tagSecondPart(record, QLatin1Char('F')).toDouble();
        tag.constant = tagSecondPart(record, QLatin1Char('C')).toDouble();
        tag.scale = tagSecondPart(record, QLatin1Char('S')).toDouble();
        tag.lefts = tagInnerIndices(record, QLatin1Char('L'));
        tag.rights = tagInnerIndices(record, QLatin1Char('R'));
        tags.append(tag);
    }
    return tags;
}

QVector<SegmentTags::TabRestore> SegmentTags::rebuild(const QString& toolTip)
{
    QVector<TabRestore> tabs;
    if (!isSegmented(toolTip))
        return tabs;
    const QVector<SegmentTag> tags = parse(toolTip);
    for (int i = 0; i < tags.size(); ++i)
        tabs.append({tags.at(i), i == 0 && tags.at(i).lefts.size() == 1});
    return tabs;
}

QVector<SegmentTags::TabRestore> SegmentTags::bounded(QVector<TabRestore> tabs, QString* leftOut)
{
    QStringList cuts;
    if (tabs.size() > maxTabs) {
        // The message is put together before the resize, while the size is still the full count:
        // 12 tabs give "tags 11 to 12".
        cuts << QStringLiteral("The segment tags name %1 tabs and the window opens at most %2: "
                               "tags %3 to %1 were left out.")
                    .arg(tabs.size())
                    .arg(maxTabs)
                    .arg(maxTabs + 1);
        tabs.resize(maxTabs);
    }
    QStringList cutTags;
    for (int i = 0; i < tabs.size(); ++i) {
        SegmentTag& tag = tabs[i].tag;
        if (tag.lefts.size() <= maxIntervals && tag.rights.size() <= maxIntervals)
            continue;
        // The message counts tags from 1, the loop from 0.
        cutTags << QString::number(i + 1);
        tag.lefts = tag.lefts.mid(0, maxIntervals);
        tag.rights = tag.rights.mid(0, maxIntervals);
    }
    if (!cutTags.isEmpty())
        cuts << QStringLiteral("A tab holds at most %1 intervals: the intervals after the "
                               "first %1 of tag %2 were left out.")
                    .arg(maxIntervals)
                    .arg(cutTags.join(QStringLiteral(", ")));
    if (leftOut)
        *leftOut = cuts.join(QLatin1Char('\n'));
    return tabs;
}
