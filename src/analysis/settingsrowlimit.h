#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The bound on the rows that one settings object brings into an analysis
// window. Rows are the entries of the window's row lists (arrays under the
// list keys) in the object and in the objects nested in it, so blocks and
// the rows inside them count together, in the order the window reads them
// (an entry before the rows it holds). Settings files are outside input: a
// file of a few kilobytes may list thousands of rows, each a row of widgets.
namespace SettingsRowLimit {

// The row lists of the windows: their rows, and the rows of their blocks.
const QStringList& rowListKeys();

struct Bounded
{
    QJsonObject settings; // the rows past the limit left out
    int brought = 0;      // every row the object lists
    int kept = 0;
    bool cut() const { return kept < brought; }
};

// Lists nested deeper than this are neither counted nor cut: no window
// reads rows that deep.
constexpr int maximumDepth = 8;

Bounded bound(const QJsonObject& settings, int limit, const QStringList& listKeys = rowListKeys());

// The warning when rows were left out, naming the window and its limit.
QString leftOutMessage(const QString& windowTitle, int limit, int brought,
                       const QString& rowNoun = QStringLiteral("rows"));

} // namespace SettingsRowLimit
