#pragma once

#include <QJsonArray>
#include <QString>
#include <QVector>

#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// The piecewise corrections of the two element-concentration adjustment
// windows, on plain vectors. Rows arrive as the input list's row objects,
// whose numbers are the texts typed: a text that is no number counts as 0.
class ConcentrationAdjustment
{
public:
    // --- Along x: the depth scale ---

    // A depth interval [lb, rb) whose key steps are scaled by factor.
    struct Interval
    {
        double lb = 0.0;
        double rb = 0.0;
        double factor = 0.0;
    };
    // "LB", "RB" and "lineEdit1" of each row, in list order.
    static QVector<Interval> intervalsOf(const QJsonArray& rows);
    // The keys (ascending) after each step whose first point lies in the
    // current interval took that interval's factor; the first key stays and
    // everything after a scaled step moves along. The current interval
    // starts with the first row and moves on by one row per step, once the
    // unscaled position reached its right boundary, so the rows are taken
    // from left to right in list order.
    static QVector<double> adjustKeys(const QVector<double>& keys,
                                      const QVector<Interval>& intervals);
    // The index of the first interval whose factor is no finite number
    // ("1e400" reads as infinity, "nan" as no number), -1 when none: such a
    // factor would make keys infinite or drop points.
    static int firstNonFiniteFactor(const QVector<Interval>& intervals);
    // The warning that refuses it, with the factor as the row holds it.
    static QString nonFiniteFactorMessage(int index, const QString& factorText);

    // --- Along y: the values ---

    // The values of [lb, rb] (both ends included, in either order) become
    // value * factor - constant.
    struct Piece
    {
        double lb = 0.0;
        double rb = 0.0;
        double factor = 0.0;
        double constant = 0.0;
    };
    // What a boundary of exactly 0 stands for: the curve's first (left) and
    // last (right) key, or an open end (-1e20, 1e20).
    enum class ZeroBound { CurveEnd, OpenEnd };
    // "LB", "RB", "lineEdit1" and "lineEdit2" of each row, in list order.
    static QVector<Piece> piecesOf(const QJsonArray& rows);
    // The pieces applied in turn to the points (ascending keys): a point in
    // several pieces is changed once by each.
    static void applyPieces(NumericPoints& points, const QVector<Piece>& pieces, ZeroBound zero);

    // The threshold test of the corrected curve: true when threshold is
    // above the lowest value with left <= key <= right (*lowest receives it).
    // A range without a point passes.
    static bool isBelowThreshold(const CurveView& view, double threshold, double left,
                                 double right, double* lowest = nullptr);

    // The name of the x result curve, of the y preview and of the y result.
    static QString xResultName(const QString& curveName);
    static QString previewName(const QString& dashName);
    static QString yResultName(const QString& curveName);
};
