#pragma once

#include <QVector>

// A table of doubles of fixed size; reads outside it give -1 and writes
// outside it are refused.
class DoubleTable
{
public:
    DoubleTable(int rows, int cols, double initialValue);

    double at(int row, int col) const;
    bool set(int row, int col, double value);
    bool isValid(int row, int col) const;
    int getRowCount() const { return m_rowCount; }
    int getColCount() const { return m_colCount; }
    // One debug line per row.
    void print() const;

private:
    int m_rowCount;
    int m_colCount;
    QVector<QVector<double>> m_rows;
};
