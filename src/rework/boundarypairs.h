#pragma once

#include <QList>
#include <QVector>

#include "numerics/curveview.h"

// The depth intervals of a background adjustment window: the main boundary
// pair and the appended pairs, each a left and a right vertical line shown
// while its check box is checked. A hidden pair keeps its positions, so it
// comes back where it was left; a pair never shown first appears at its
// start positions (the main pair at 50 and 100, appended pair i at
// i x 100 + 150 and 50 further). The window draws and removes the lines as
// told and hands back where the user dragged them (moved) before the
// positions are read.
class BoundaryPairs
{
public:
    // The main pair's index; appended pairs count from 0.
    static constexpr int mainPair = -1;
    // The interval of a hidden main pair: the whole curve.
    static constexpr double wholeCurveLeft = 0.0;
    static constexpr double wholeCurveRight = 1e20;

    struct Pair
    {
        bool shown = false;
        double left = -1.0;
        double right = -1.0;
    };
    struct Change
    {
        int index = mainPair;
        bool shown = false; // true: draw both lines at left and right; false: remove them
        double left = 0.0;
        double right = 0.0;
    };

    int appendedCount() const { return m_appended.size(); }
    // A new appended pair, hidden; returns its index.
    int add();
    Pair pair(int index) const;
    bool isShown(int index) const { return pair(index).shown; }
    // The lines of a shown pair now stand at left and right.
    void moved(int index, double left, double right);

    // A pair's check box changed. Checking an appended pair shows the main
    // pair too; unchecking the main pair hides every pair. Returns the line
    // changes in the order to make them.
    QVector<Change> setChecked(int index, bool checked);

    // The intervals: the main pair (0 and 1e20 while hidden), then the shown
    // appended pairs in creation order.
    QList<double> allLefts() const;
    QList<double> allRights() const;
    // The shown appended pairs only.
    QList<double> addedLefts() const;
    QList<double> addedRights() const;

    // Data-point indices of boundary positions: a left boundary maps to the
    // first point right of it, a right boundary to the last point at or left
    // of it (-1 when there is none).
    static QList<int> leftIndices(const CurveView& curve, const QList<double>& positions);
    static QList<int> rightIndices(const CurveView& curve, const QList<double>& positions);

    // The n-th entry that is not null, n counting from 1; null when the
    // list has fewer such entries.
    template <class T> static T* nthPresent(const QList<T*>& list, int n)
    {
        for (T* entry : list)
            if (entry && --n == 0)
                return entry;
        return nullptr;
    }

private:
    Pair* find(int index);
    Change show(int index);
    Change hide(int index);

    Pair m_main{false, 50.0, 100.0};
    QVector<Pair> m_appended;
};
