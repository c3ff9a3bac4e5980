/*
 * Keeps the main and the appended pairs, turns a check box change into an ordered list of line
 * changes, and turns the shown pairs into positions and then data-point indices. The shown flag
 * changes through setChecked, which calls show and hide. Lefts and rights are collected over the
 * same pairs in the same order, so equal places in the two lists form one interval.
 */
#include "rework/boundarypairs.h"

#include "numerics/curvesampling.h"

int BoundaryPairs::add()
{
    m_appended.append(Pair());
    return m_appended.size() - 1;
}

// The pointer goes into m_appended, so it must not be kept across add(), which may move the
// storage. An unknown index gives null.
BoundaryPairs::Pair* BoundaryPairs::find(int index)
{
    if (index == mainPair)
        return &m_main;
    return index >= 0 && index < m_appended.size() ? &m_appended[index] : nullptr;
}

BoundaryPairs::Pair BoundaryPairs::pair(int index) const
{
    if (index == mainPair)
        return m_main;
    return index >= 0 && index < m_appended.size() ? m_appended.at(index) : Pair();
}

void BoundaryPairs::moved(int index, double left, double right)
{
    Pair* p = find(index);
    // A hidden pair ignores the move, so the positions it will come back at stay as they were.
    if (p && p->shown) {
        p->left = left;
        p->right = right;
    }
}

BoundaryPairs::Change BoundaryPairs::show(int index)
{
    Pair& p = *find(index);
    if (index != mainPair) {
        // Appended pair 2 starts at 2 x 100 + 150 = 350 and ends at 400. A position of -1 marks a
        // line not placed yet; any other is kept.
        const double start = index * 100.0 + 150.0;
        if (p.left == -1.0)
            p.left = start;
        if (p.right == -1.0)
            p.right = start + 50.0;
    }
    p.shown = true;
    return {index, true, p.left, p.right};
}

BoundaryPairs::Change BoundaryPairs::hide(int index)
{
    Pair& p = *find(index);
    p.shown = false;
    return {index, false, p.left, p.right};
}

QVector<BoundaryPairs::Change> BoundaryPairs::setChecked(int index, bool checked)
{
    QVector<Change> changes;
    Pair* p = find(index);
    if (!p || p->shown == checked)
        return changes;
    if (checked) {
        // The main pair comes first when showing and last when hiding, so no appended pair is
        // shown without it at any step.
        if (index != mainPair && !m_main.shown)
            changes.append(show(mainPair));
        changes.append(show(index));
        return changes;
    }
    if (index == mainPair)
        for (int i = 0; i < m_appended.size(); ++i)
            if (m_appended.at(i).shown)
                changes.append(hide(i));
    changes.append(hide(index));
    return changes;
}

QList<double> BoundaryPairs::allLefts() const
{
    // A hidden main pair still fills the first entry, so the appended pairs start at entry 1
    // either way.
    return QList<double>{m_main.shown ? m_main.left : wholeCurveLeft} + addedLefts();
}

QList<double> BoundaryPairs::allRights() const
{
    return QList<double>{m_main.shown ? m_main.right : wholeCurveRight} + addedRights();
}

QList<double> BoundaryPairs::addedLefts() const
{
    QList<double> positions;
    for (const Pair& p : m_appended)
        if (p.shown)
            positions.append(p.left);
    return positions;
}

QList<double> BoundaryPairs::addedRights() const
{
    QList<double> positions;
    for (const Pair& p : m_appended)
        if (p.shown)
            positions.append(p.right);
    return positions;
}

QList<int> BoundaryPairs::leftIndices(const CurveView& curve, const QList<double>& positions)
{
    QList<int> indices;
    for (double p : positions)
        indices.append(CurveSampling::firstIndexRightOf(curve, p));
    return indices;
}

QList<int> BoundaryPairs::rightIndices(const CurveView& curve, const QList<double>& positions)
{
    QList<int> indices;
    for (double p : positions)
        indices.append(CurveSampling::lastIndexAtOrLeft(curve, p));
    return indices;
}
