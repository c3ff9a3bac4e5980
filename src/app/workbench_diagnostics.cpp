// Diagnostic dumps: values written readably to the debug channel or the
// standard output. They change no data; four of them also mark the dumped
// positions on the chart with reference lines.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdio>

#include "app/diagnostictext.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "platform/debugchannel.h"

namespace {
// noquote() keeps QDebug from putting the text in quotation marks and escaping its special
// characters. The category lcTrace decides whether the line is printed at all.
void line(const QString& text)
{
    qCDebug(lcTrace).noquote() << text;
}

// Writes by size and not up to a zero byte, so the bytes go out whole. The flush matters when the
// output is redirected: stdout is then usually buffered, and the dump would otherwise appear late.
// The lcTrace filter has no effect on this path.
void standardOutput(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Copies the nested arrays into the row type that DiagnosticText::twoDArrayLines takes. Rows may
// differ in length, and an empty row stays in place as an empty list, so row numbers do not shift.
QVector<QStringList> rowsOf(const QVarLengthArray<QVarLengthArray<QString>>& array)
{
    QVector<QStringList> rows;
    for (const QVarLengthArray<QString>& row : array) {
        QStringList cells;
        for (const QString& cell : row)
            cells.append(cell);
        rows.append(cells);
    }
    return rows;
}

// The same conversion for numbers; DiagnosticText::asText turns the result into text cells
// afterwards.
QVector<QVector<double>> rowsOf(const QVarLengthArray<QVarLengthArray<double>>& array)
{
    QVector<QVector<double>> rows;
    for (const QVarLengthArray<double>& row : array)
        rows.append(QVector<double>(row.begin(), row.end()));
    return rows;
}

const QString valueSeparator = QStringLiteral(": ");
} // namespace

// A null map prints the description alone, without a total. QMap iterates in ascending key order,
// so the dump is sorted whatever the order of insertion. There is no noquote() here, so the
// description appears in quotation marks, unlike in the overloads that use line().
void VorlixWorkbench::debugVariable(QString description, QMap<double, QList<double>>* anchorsMap)
{
    qCDebug(lcTrace) << description;
    if (!anchorsMap)
        return;
    for (auto it = anchorsMap->constBegin(); it != anchorsMap->constEnd(); ++it)
        qCDebug(lcTrace) << "key: " << it.key() << it.value();
    qCDebug(lcTrace) << "total: " << anchorsMap->size();
}

void VorlixWorkbench::debugVariable(QString description)
{
    line(description);
}

// QString::number writes a double with six significant digits by default: 1234567.0 comes out as
// 1.23457e+06. Two values that differ further down look equal in the dump.
void VorlixWorkbench::debugVariable(QString description, double variable)
{
    line(description + valueSeparator + QString::number(variable));
}

void VorlixWorkbench::debugVariable(QString description, int variable)
{
    line(description + valueSeparator + QString::number(variable));
}

void VorlixWorkbench::debugVariable(QString description, QString variable)
{
    line(description + valueSeparator + variable);
}

void VorlixWorkbench::debugVariable(QString description, bool variable)
{
    line(description + valueSeparator + (variable ? QStringLiteral("true") : QStringLiteral("false")));
}

// Goes through the list overload, so a single point is printed just like a list of one: the
// description, then one line for the point.
void VorlixWorkbench::debugVariable(QString description, QPoint variable)
{
    debugVariable(description, QList<QPoint>{variable});
}

void VorlixWorkbench::debugVariable(QString description, QList<QPoint> variable)
{
    line(description);
    for (const QPoint& point : variable)
        line(QStringLiteral("point_x: ") + QString::number(point.x()) + QStringLiteral(" point_y: ") +
             QString::number(point.y()));
}

void VorlixWorkbench::debugVariable(QString description, QCPGraphData point)
{
    line(description);
    line(QStringLiteral("x: ") + QString::number(point.key) + QStringLiteral(" y: ") +
         QString::number(point.value));
}

// Entries are numbered from 0: the list a, b gives "0: a" and "1: b".
void VorlixWorkbench::debugVariable(QString description, QStringList stringList)
{
    line(description);
    for (int i = 0; i < stringList.size(); ++i)
        line(QString::number(i) + valueSeparator + stringList.at(i));
}

// The two parts go to different places: the description to the trace channel, the object to
// standard output through printJson. With lcTrace switched off, the JSON still appears, but
// without its heading.
void VorlixWorkbench::debugVariable(QString description, QJsonObject jsonObject)
{
    line(QStringLiteral("description: ") + description);
    printJson(jsonObject);
}

void VorlixWorkbench::debugVariable(QString description,
                                    QVarLengthArray<QVarLengthArray<double>> twoDArray)
{
    for (const QString& text : DiagnosticText::twoDArrayLines(description, DiagnosticText::asText(rowsOf(twoDArray))))
        line(text);
}

void VorlixWorkbench::debugVariable(QString description,
                                    QVarLengthArray<QVarLengthArray<QString>> twoDArray)
{
    for (const QString& text : DiagnosticText::twoDArrayLines(description, rowsOf(twoDArray)))
        line(text);
}

namespace {
// The lines of a list dump: its description, its count and one "peak" line
// per entry, each entry's text made by describe.
template <typename Entry, typename Describe>
void peakLines(const QString& description, const QList<Entry>& entries, Describe describe)
{
    line(description);
    line(QStringLiteral("counts: ") + QString::number(entries.size()));
    // For the positions 5 and 7 the lines are "counts: 2", "peak 0 pos: 5" and "peak 1 pos: 7". An
    // empty list gives the description and "counts: 0".
    for (int i = 0; i < entries.size(); ++i)
        line(QStringLiteral("peak ") + QString::number(i) + QStringLiteral(" pos: ") +
             describe(entries.at(i)));
}
} // namespace

void VorlixWorkbench::debugVariable(QString description, QList<QCPGraphData> variable, QString type,
                                    QColor color)
{
    peakLines(description, variable, [](const QCPGraphData& point) {
        return QString::number(point.key) + QStringLiteral(" value: ") + QString::number(point.value);
    });
    // A vertical line stands at the point's key, a horizontal one at its value: the point (3, 200)
    // gives a line at 3 for "vertical" and at 200 for "horizon". With another type the dump stays
    // text only.
    const bool vertical = type == QLatin1String("vertical");
    if (!vertical && type != QLatin1String("horizon"))
        return;
    for (const QCPGraphData& point : variable)
        createReferenceLine(vertical ? point.key : point.value, type, color);
}

// An entry is a bare position here, so the type decides just the direction of the line and not
// which number is used.
void VorlixWorkbench::debugVariable(QString description, QList<double> variable, QString type,
                                    QColor color)
{
    peakLines(description, variable, [](double position) { return QString::number(position); });
    if (type != QLatin1String("vertical") && type != QLatin1String("horizon"))
        return;
    for (double position : variable)
        createReferenceLine(position, type, color);
}

// The unnamed description and type are ignored: the heading is fixed and the lines are vertical. A
// null list or curve leaves keys empty, which prints "counts: 0" and draws nothing.
void VorlixWorkbench::debugIndexList(QString, QList<double>* variable, QCPGraph* curve, QString,
                                     QColor color)
{
    QList<double> keys;
    if (variable && curve) {
        // Indices outside the curve's data are left out.
        for (double index : *variable) {
            // The conversion cuts off the fraction, so index 4.9 reads data point 4. The range
            // check must come before the iterator is moved, since an iterator past the data must
            // not be read.
            const int i = int(index);
            if (i >= 0 && i < curve->data()->size())
                keys.append((curve->data()->constBegin() + i)->key);
        }
    }
    debugVariable(QStringLiteral("src_Al_Curve_AnchorPos_Collection"), keys,
                  QStringLiteral("vertical"), color);
}

void VorlixWorkbench::debugVariable(QString description, QJsonArray jsonArray, QString type)
{
    if (type != QLatin1String("jsonPointList"))
        return;
    line(description);
    // This start value is what an empty array ends with: the horizontal line is then drawn at 1.
    double lastY = 1;
    for (const QJsonValue& value : jsonArray) {
        const QJsonObject object = value.toObject();
        const QString name = object.value(QStringLiteral("graphName")).toString();
        QCPGraph* graph = findGraph(name);
        // An unknown curve ends the whole dump. Vertical lines drawn for earlier entries stay on
        // the chart, and the horizontal line is not drawn.
        if (!graph) {
            line(QStringLiteral("return because graph ") + name + QStringLiteral(" cannot be found"));
            return;
        }
        createReferenceLine(object.value(QStringLiteral("xPos")).toDouble(), QStringLiteral("vertical"),
                            graph->pen().color());
        // Overwritten on each pass, so just the last entry counts: yPos values 2, 5 and 3 give one
        // horizontal line at 3. A missing or non-numeric yPos reads as 0.
        lastY = object.value(QStringLiteral("yPos")).toDouble();
    }
    createReferenceLine(lastY, QStringLiteral("horizon"), QColor(Qt::black));
}

// Indented JSON already ends with a line break, so the added one leaves a blank line after the
// object.
void VorlixWorkbench::printJson(QJsonObject json)
{
    standardOutput(QJsonDocument(json).toJson(QJsonDocument::Indented) + '\n');
}

// This overload writes to standard output, while the QList one below writes to the trace channel
// and gives the size first.
void VorlixWorkbench::printArray(std::vector<double> array)
{
    standardOutput((DiagnosticText::valuesLine(array) + QLatin1Char('\n')).toUtf8());
}

void VorlixWorkbench::printArray(QList<double> array)
{
    line(QStringLiteral("array: size: ") + QString::number(array.size()));
    line(DiagnosticText::valuesLine(array));
}

void VorlixWorkbench::printArray(const ArrowList& array)
{
    line(QStringLiteral("array.count(): ") + QString::number(array.count()));
    for (int i = 0; i < array.count(); ++i) {
        const ArrowData* arrow = array.at(i);
        // A null entry is reported and skipped, so the entries after it are still printed with
        // their true index.
        if (!arrow) {
            line(QStringLiteral("arrowData is nullptr"));
            continue;
        }
        line(QStringLiteral("i: ") + QString::number(i) + QStringLiteral(" startCurve: ") +
             arrow->getStartCurveName() + QStringLiteral(" endCurve: ") + arrow->getEndCurveName() +
             QStringLiteral(" startKey: ") + QString::number(arrow->getStartKey()) +
             QStringLiteral(" endKey: ") + QString::number(arrow->getEndKey()) +
             QStringLiteral(" actionId: ") + QString::number(arrow->getActionId()));
    }
}

void VorlixWorkbench::showMatrix(QList<QList<double>*>* matrix)
{
    for (const QString& text : DiagnosticText::matrixLines(matrix))
        line(text);
}

