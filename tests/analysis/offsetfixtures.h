#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"
#include "support/testenvironment.h"

// Profiles opened through the program's own open path, so that each curve
// gets its offset curve and its file label as an analyst's would.

// A curve table: one (key, value) column pair per curve, all on the same keys.
inline QByteArray curveTable(const QStringList& names, const QVector<double>& keys,
                             const QVector<QVector<double>>& values)
{
    QByteArray text;
    for (const QString& name : names)
        text += "x\t" + name.toUtf8() + "\t";
    text += "\r\n";
    for (int row = 0; row < keys.size(); ++row) {
        for (int c = 0; c < names.size(); ++c)
            text += QByteArray::number(keys.at(row), 'g', 15) + " \t" +
                    QByteArray::number(values.at(c).at(row), 'g', 15) + " \t";
        text += "\r\n";
    }
    return text;
}

// Opens the table as the file-open counter's next file: with counter 2,
// "si.txt" gives curves such as Si-3 and the file label "si-3.txt".
inline void openProfile(const TestEnvironment& env, VorlixWorkbench* wb, const QString& fileName,
                        const QStringList& names, const QVector<double>& keys,
                        const QVector<QVector<double>>& values, int counter = -1)
{
    if (counter >= 0)
        wb->openTimes = counter;
    wb->openFile(env.writeFile(fileName, curveTable(names, keys, values)));
}
