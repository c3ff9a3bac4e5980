#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "numerics/curveview.h"

// Dynamic time warping: pairs every element of a first sequence (n
// elements, the rows) with elements of a second (m elements, the columns)
// so that the summed local cost along the pairing is smallest while both are
// walked in order. Cell [i][j] (i, j >= 1) is reached from the left
// [i][j - 1], from below [i - 1][j] or diagonally [i - 1][j - 1]; on equal
// costs left wins over down and down over the diagonal. Row 0 and column 0
// cost +infinity except [0][0], which costs 0.
//
// The table keeps one byte per cell (the step that reached it) and two
// rolling columns of costs, so its memory is n * m bytes; above the cell
// limit it is refused without being built.
class DynamicTimeWarping
{
public:
    enum Step : std::uint8_t { NoStep = 0, Left = 1, Down = 2, Diagonal = 3 };

    static constexpr double defaultCellLimit = 2e8;
    // The text table of the named slots holds a string per cell; it is made
    // only for inputs up to this many cells.
    static constexpr double textTableCellLimit = 4e6;

    // The step codes of a table: one byte per cell, not cleared (every
    // cell is written), on large pages where the system offers them, since
    // touching a large table page by page costs more than filling it.
    class StepBuffer
    {
    public:
        void allocate(std::size_t cells);
        std::uint8_t* data() { return m_data.get(); }
        const std::uint8_t* data() const { return m_data.get(); }
        std::size_t size() const { return m_size; }
        bool isEmpty() const { return m_size == 0; }

    private:
        struct Free
        {
            void operator()(std::uint8_t* p) const;
        };
        std::unique_ptr<std::uint8_t, Free> m_data;
        std::size_t m_size = 0;
    };

    struct Table
    {
        int rows = 0;    // n
        int columns = 0; // m
        bool refused = false;
        double totalCost = 0.0; // the cost of [n][m]
        // The step of cell [i][j], i and j from 1, column by column.
        StepBuffer steps;

        Step stepAt(int i, int j) const
        {
            return Step(steps.data()[std::ptrdiff_t(j - 1) * rows + (i - 1)]);
        }
        double cells() const { return double(rows) * double(columns); }
    };

    struct Path
    {
        enum Status {
            Done,
            // A sequence was empty: no cell to walk.
            Empty,
            // More cells than the limit.
            Refused,
            // The walk met a cell that no way reached (costs that are no
            // numbers) before the start; the path begins at that cell.
            Broken
        };
        Status status = Empty;
        // (index in the first sequence, index in the second), ascending.
        QVector<QPoint> pairs;
        double totalCost = 0.0;
    };

    // --- Local costs ---

    // |a - b|
    static double localCost(double a, double b);
    // The distance of two key-value points; on a logarithmic value axis the
    // keys count in hundreds and the values as log10, values below 1 taken as
    // 1 so that a zero count stays a number.
    static double localCost(double x1, double y1, double x2, double y2, bool yLog);
    // The distance of two points, every coordinate as log10 (below 1 taken
    // as 1) on a logarithmic value axis.
    static double localCost(QPointF a, QPointF b, bool yLog);

    // --- Tables of the three input forms ---

    static Table table(const QVector<double>& first, const QVector<double>& second,
                       double cellLimit = defaultCellLimit);
    static Table table(const QVector<double>& firstKeys, const QVector<double>& firstValues,
                       const QVector<double>& secondKeys, const QVector<double>& secondValues,
                       bool yLog, double cellLimit = defaultCellLimit);
    static Table table(const QVector<QPointF>& first, const QVector<QPointF>& second, bool yLog,
                       double cellLimit = defaultCellLimit);

    // The walk back from [n][m] to [0][0].
    static Path path(const Table& table);
    // The warping path between two curves by keys and values, the value
    // axis's log mode taken from the first view.
    static Path warp(const CurveView& first, const CurveView& second,
                     double cellLimit = defaultCellLimit);

    // --- The text form of the table ---

    // (n + 1) rows of (m + 1) texts: "l ", "d ", "ld" or "" per cell, and at
    // [0][0] the total cost with 6 significant digits. Empty for a refused
    // table or one above the text-table limit.
    using TextTable = QVarLengthArray<QVarLengthArray<QString>>;
    static TextTable textTable(const Table& table);
    // The walk back over a text table; a text that is no step ends it.
    static Path path(const TextTable& table);
};
