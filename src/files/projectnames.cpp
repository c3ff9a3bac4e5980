#include "files/projectnames.h"

#include <algorithm>

QString ProjectNames::withoutDashId(const QString& name)
{
    const int dash = name.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? name : name.left(dash);
}

QString ProjectNames::nameForOpenCounter(const QString& name, int* openTimes)
{
    bool ok = false;
    const int dashId = name.mid(name.lastIndexOf(QLatin1Char('-')) + 1).toInt(&ok, 10);
    const int id = ok ? dashId : 0;
    if (id < *openTimes)
        return name + QLatin1Char('-') + QString::number(*openTimes);
    *openTimes = id;
    return name;
}

QString ProjectNames::fileLabelForOpen(const QString& label, int openTimes)
{
    const int dot = label.lastIndexOf(QLatin1Char('.'));
    const int at = dot < 0 ? label.size() : dot;
    return label.left(at) + QLatin1Char('-') + QString::number(openTimes) + label.mid(at);
}

QString ProjectNames::renameDoseLabelLines(const QString& text,
                                           const QStringList& createdCurveNames,
                                           const QStringList& savedCurveNames)
{
    // The created curve that a first word stands for, -1 for none: a table
    // row names its curve whole, as it was when saved; a project of the
    // first open alone is saved without the dash id "-1".
    const int saved = std::min(createdCurveNames.size(), savedCurveNames.size());
    const auto curveFor = [&](const QString& firstWord) {
        for (int i = saved - 1; i >= 0; --i)
            if (savedCurveNames.at(i) == firstWord)
                return i;
        for (int i = saved - 1; i >= 0; --i)
            if (savedCurveNames.at(i) + QLatin1String("-1") == firstWord)
                return i;
        for (int i = createdCurveNames.size() - 1; i >= 0; --i)
            if (createdCurveNames.at(i).section(QLatin1Char('-'), 0, 0) == firstWord)
                return i;
        return -1;
    };
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        const int blank = line.indexOf(QLatin1Char(' '));
        const QString firstWord = blank < 0 ? line : line.left(blank);
        if (firstWord.isEmpty() || firstWord == QLatin1String("Name"))
            continue;
        const int found = curveFor(firstWord);
        if (found < 0)
            continue;
        const QString& name = createdCurveNames.at(found);
        QString rest = line.mid(firstWord.size());
        const int d = firstWord.size() - name.size();
        if (d > 0) {
            rest.prepend(QString(d, QLatin1Char(' ')));
        } else {
            // Blanks make up the difference, but one stays between the
            // name and a following column.
            int blanks = 0;
            while (blanks < rest.size() && rest.at(blanks) == QLatin1Char(' '))
                ++blanks;
            const int kept = blanks < rest.size() && blanks > 0 ? 1 : 0;
            rest.remove(0, qMin(-d, blanks - kept));
        }
        line = name + rest;
    }
    return lines.join(QLatin1Char('\n'));
}

QString ProjectNames::mergeDoseLabelLines(const QString& oldText, const QString& newText)
{
    // A table emptied by removing every curve has no line to keep: an empty
    // first line would push the loaded table one line down.
    if (oldText.isEmpty())
        return newText;
    QStringList oldLines = oldText.split(QLatin1Char('\n'));
    const int p = oldLines.first().indexOf(QLatin1String("Rp"));
    for (const QString& line : newText.split(QLatin1Char('\n'))) {
        int match = -1;
        for (int i = 0; i < oldLines.size() && match < 0; ++i) {
            const bool same =
                p < 0 ? oldLines.at(i) == line : oldLines.at(i).left(p) == line.left(p);
            if (same)
                match = i;
        }
        if (match < 0)
            oldLines.append(line);
        else
            oldLines[match] = line;
    }
    return oldLines.join(QLatin1Char('\n'));
}
