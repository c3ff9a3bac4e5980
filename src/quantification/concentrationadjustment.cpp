/*
 * Turns the texts of input rows into numbers and uses them to stretch a curve's keys or to correct
 * its values. Rows pass through intervalsOf into adjustKeys, which builds a new key vector, or
 * through piecesOf into applyPieces, which changes the given points in place. The functions share
 * no state. adjustKeys does not test its factors, so a caller has to ask firstNonFiniteFactor
 * beforehand.
 */
#include "quantification/concentrationadjustment.h"

#include <QJsonObject>
#include <QJsonValue>
#include <cmath>

#include "features/backgroundadjustment.h"
#include "numerics/curvesampling.h"

namespace {
// A missing key gives 0 as well, and so does a value stored as a JSON number, because toString
// returns an empty text for anything that is not a string.
double numberOf(const QJsonObject& row, const char* key)
{
    // The texts as typed; no number reads as 0.
    return row.value(QLatin1String(key)).toString().toDouble();
}

constexpr double openLeft = -1e20;
constexpr double openRight = 1e20;
} // namespace

QVector<ConcentrationAdjustment::Interval> ConcentrationAdjustment::intervalsOf(
    const QJsonArray& rows)
{
    QVector<Interval> intervals;
    intervals.reserve(rows.size());
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        intervals.append({numberOf(row, "LB"), numberOf(row, "RB"), numberOf(row, "lineEdit1")});
    }
    return intervals;
}

QVector<double> ConcentrationAdjustment::adjustKeys(const QVector<double>& keys,
                                                    const QVector<Interval>& intervals)
{
    QVector<double> adjusted(keys.size());
    if (keys.isEmpty())
        return adjusted;
    adjusted[0] = keys[0];
    // The new keys are the old ones plus the length that the scaled steps
    // gained so far: keys before the first scaled step stay exactly as they
    // were, and the unscaled position is the old key itself, free of the
    // rounding that summing the steps would add.
    double shift = 0.0;
    // Keys 0, 1, 2, 3 with one interval [1, 2) of factor 2 become 0, 1, 3, 4: the step from 1 to 2
    // doubles, and its gain of 1 moves the later keys along.
    int row = 0;
    for (int j = 0; j + 1 < keys.size(); ++j) {
        const double step = keys[j + 1] - keys[j];
        const double position = keys[j];
        if (!intervals.isEmpty() && intervals[row].lb <= position && position < intervals[row].rb)
            shift += intervals[row].factor * step - step;
        adjusted[j + 1] = keys[j + 1] + shift;
        // The end key of this step is the start of the next one, so the next step already meets
        // the following row. The last row is never left, which keeps row a valid index.
        if (!intervals.isEmpty() && keys[j + 1] >= intervals[row].rb && row + 1 < intervals.size())
            ++row;
    }
    return adjusted;
}

int ConcentrationAdjustment::firstNonFiniteFactor(const QVector<Interval>& intervals)
{
    for (int i = 0; i < intervals.size(); ++i)
        if (!std::isfinite(intervals[i].factor))
            return i;
    return -1;
}

QString ConcentrationAdjustment::nonFiniteFactorMessage(int index, const QString& factorText)
{
    return QStringLiteral("The factor of row %1, \"%2\", is no finite number.\n"
                          "Nothing was adjusted.")
        .arg(index + 1)
        .arg(factorText);
}

QVector<ConcentrationAdjustment::Piece> ConcentrationAdjustment::piecesOf(const QJsonArray& rows)
{
    QVector<Piece> pieces;
    pieces.reserve(rows.size());
    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        pieces.append({numberOf(row, "LB"), numberOf(row, "RB"), numberOf(row, "lineEdit1"),
                       numberOf(row, "lineEdit2")});
    }
    return pieces;
}

void ConcentrationAdjustment::applyPieces(NumericPoints& points, const QVector<Piece>& pieces,
                                          ZeroBound zero)
{
    if (points.isEmpty())
        return;
    // With keys from 5 to 80, a piece from 0 to 20 covers 5 to 20 under CurveEnd and -1e20 to 20
    // under OpenEnd.
    const bool curveEnds = zero == ZeroBound::CurveEnd;
    const double left = curveEnds ? points.first().key : openLeft;
    const double right = curveEnds ? points.last().key : openRight;
    for (const Piece& piece : pieces) {
        // The background formula divides by its factor: 1 / factor makes it
        // the multiplication the rows mean.
        BackgroundAdjustment::applyFormula(points, 1.0 / piece.factor, piece.constant,
                                           piece.lb == 0 ? left : piece.lb,
                                           piece.rb == 0 ? right : piece.rb);
    }
}

bool ConcentrationAdjustment::isBelowThreshold(const CurveView& view, double threshold,
                                               double left, double right, double* lowest)
{
    const int index = CurveSampling::lowestIndexBetween(view, left, right);
    // Without a point in the range *lowest keeps the caller's value, so it must be set beforehand
    // if it is read afterwards.
    if (index < 0)
        return false;
    const double value = view.value(index);
    if (lowest)
        *lowest = value;
    // The comparison is strict: a threshold equal to the lowest value gives false.
    return threshold > value;
}

QString ConcentrationAdjustment::xResultName(const QString& curveName)
{
    return QStringLiteral("adjustXAxis_") + curveName;
}

QString ConcentrationAdjustment::previewName(const QString& dashName)
{
    return dashName + QStringLiteral("-TEMP");
}

QString ConcentrationAdjustment::yResultName(const QString& curveName)
{
    return curveName + QStringLiteral("-adjustYAxis");
}
