/*
 * Keeps a grid of doubles whose size is fixed at construction, with at() and set() both checking
 * indexes through isValid().
 */
#include "numerics/doubletable.h"

#include <QDebug>
#include <QString>
#include <algorithm>
#include "platform/debugchannel.h"

// Negative sizes become 0. The counts must stay declared before m_rows, whose initialiser reads
// them.
DoubleTable::DoubleTable(int rows, int cols, double initialValue)
    : m_rowCount(std::max(rows, 0)), m_colCount(std::max(cols, 0)),
      m_rows(m_rowCount, QVector<double>(m_colCount, initialValue))
{
}

bool DoubleTable::isValid(int row, int col) const
{
    return row >= 0 && row < m_rowCount && col >= 0 && col < m_colCount;
}

double DoubleTable::at(int row, int col) const
{
    // A cell may itself hold -1, so only isValid() tells the two cases apart.
    return isValid(row, col) ? m_rows[row][col] : -1.0;
}

bool DoubleTable::set(int row, int col, double value)
{
    if (!isValid(row, col))
        return false;
    m_rows[row][col] = value;
    return true;
}

void DoubleTable::print() const
{
    for (const QVector<double>& row : m_rows) {
        QString line;
        for (double cell : row)
            line +=
                QLatin1Char(' ') + QString::fromLatin1("%1").arg(cell, 2, 'g', 6, QLatin1Char('0'));
        qCDebug(lcTrace).noquote().nospace() << line;
    }
}
