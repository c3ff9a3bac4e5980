/*
 * Matches two sequences element by element by dynamic time warping: a forward pass finds the
 * cheapest way to reach each pair of elements, and a walk back from the last pair to the first
 * reads off the matching. The forward pass keeps one step byte per cell and only rolling slices of
 * the costs, so the walk relies on the steps alone. Curves can go through both passes in one call,
 * or a table can be built first and walked later. A small table can also be written as text and
 * walked from that form with the same routine. Tables over the cell limit are marked refused
 * instead of being built.
 */
#include "features/dynamictimewarping.h"

#include <QDebug>
#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <new>
#include <cstdlib>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include "platform/debugchannel.h"
#endif

namespace {
// Marks cells that no path can reach; as no sum is strictly below it, such a neighbour is not
// chosen as a step.
constexpr double warpInfinity = std::numeric_limits<double>::infinity();

// log10 with values below 1 taken as 1: a zero count on a logarithmic axis
// would otherwise cost -infinity and break the path.
inline double warpLog(double v)
{
    return std::log10(std::max(v, 1.0));
}

// The elements of one sequence as points in the cost's coordinates.
struct WarpSequence
{
    // Both vectors have the same length, which is why size() asks only one of them.
    std::vector<double> x, y;
    int size() const { return int(x.size()); }
};

template <class KeyAt, class ValueAt>
WarpSequence warpSequence(int n, KeyAt keyAt, ValueAt valueAt, double keyScale, bool logKeys,
                          bool logValues)
{
    WarpSequence s;
    s.x.resize(std::max(n, 0));
    s.y.resize(std::max(n, 0));
    for (int i = 0; i < n; ++i) {
        const double k = keyAt(i), v = valueAt(i);
        // keyScale acts on linear keys only; logarithmic keys ignore it.
        s.x[i] = logKeys ? warpLog(k) : k * keyScale;
        s.y[i] = logValues ? warpLog(v) : v;
    }
    return s;
}

// Builds the step table column by column with two rolling cost columns.
// cost.fillColumn(j, first, count, out) gives the local costs of elements
// first .. first + count - 1 of the first sequence against element j of the
// second.
template <class Cost>
DynamicTimeWarping::Table warpTable(int n, int m, double cellLimit, Cost cost)
{
    // Each cell costs its local cost plus the cheapest of three neighbours: D[i][j] = cost +
    // min(D[i][j-1], D[i-1][j], D[i-1][j-1]). Rows and columns count from 1 here, while the
    // sequences count from 0.
    DynamicTimeWarping::Table table;
    table.rows = std::max(n, 0);
    table.columns = std::max(m, 0);
    if (table.rows == 0 || table.columns == 0)
        return table;
    const double cells = table.cells();
    // The count is held as a double, so a huge product is compared here before it is narrowed for
    // the allocation. A refused table has no steps, so readers must look at the flag first.
    if (cells > cellLimit || cells > double(INT_MAX)) {
        table.refused = true;
        return table;
    }
    table.steps.allocate(std::size_t(cells));
    std::uint8_t* steps = table.steps.data();
    // The rows go in strips, each walked across every column, so that the
    // column of costs being built stays in the fastest cache whatever the
    // curves' lengths. boundary[j] carries D[last row of the strip above][j].
    constexpr int stripRows = 512;
    // This starts as row 0 of the costs: 0 at the origin and infinity elsewhere, so that each path
    // has to begin with the first pair of elements.
    std::vector<double> boundary(std::size_t(m) + 1, warpInfinity);
    boundary[0] = 0.0;
    std::vector<double> column(stripRows);
    std::vector<double> costs(stripRows);
    // 1000 rows make two strips, of 512 and 488 rows.
    for (int i0 = 1; i0 <= n; i0 += stripRows) {
        const int rows = std::min(stripRows, n - i0 + 1);
        std::fill(column.begin(), column.begin() + rows, warpInfinity); // D[i][0]
        // Saved before the next line overwrites it. It is 0 for the first strip and infinity for
        // the later ones, so only cell [1][1] can step from the origin.
        double diagonalTop = boundary[0];
        boundary[0] = warpInfinity; // D[i0 + rows - 1][0] for the strip below
        for (int j = 1; j <= m; ++j) {
            cost.fillColumn(j - 1, i0 - 1, rows, costs.data());
            // The steps lie column after column: with n = 3, cell [2][3] is at 2 * 3 + 1 = 7.
            // Table::stepAt has to read the same layout. The wide type keeps the product from
            // overflowing an int.
            std::uint8_t* out = steps + std::ptrdiff_t(j - 1) * n + (i0 - 1);
            double down = boundary[j];
            double diagonal = diagonalTop;
            // Column j + 1 needs this value as its diagonal, and the end of this column replaces
            // it with the strip's last row.
            diagonalTop = boundary[j];
            double* col = column.data();
            const double* c = costs.data();
            for (int k = 0; k < rows; ++k) {
                // col[k] still holds the cost from the column before, until this pass overwrites
                // it.
                const double left = col[k];
                // Strictly lower wins, in the order left, down, diagonal:
                // ties keep the earlier step; no number never wins.
                double best = warpInfinity;
                std::uint8_t step = DynamicTimeWarping::NoStep;
                if (left < best) {
                    best = left;
                    step = DynamicTimeWarping::Left;
                }
                if (down < best) {
                    best = down;
                    step = DynamicTimeWarping::Down;
                }
                if (diagonal < best) {
                    best = diagonal;
                    step = DynamicTimeWarping::Diagonal;
                }
                // Moving one row down, the cell just computed becomes the next "down" neighbour
                // and the old column value becomes its diagonal.
                down = best + c[k];
                diagonal = left;
                col[k] = down;
                out[k] = step;
            }
            boundary[j] = down;
        }
    }
    // After the last strip the boundary holds row n, so this is the cost of the whole path.
    table.totalCost = boundary[m];
    return table;
}

// Euclidean distance of two prepared sequences.
struct PlaneCost
{
    // Only references are kept, so both sequences must outlive the cost object; the callers hold
    // them as locals until warpTable returns.
    const WarpSequence& a;
    const WarpSequence& b;
    void fillColumn(int j, int first, int n, double* out) const
    {
        const double bx = b.x[j], by = b.y[j];
        const double* ax = a.x.data() + first;
        const double* ay = a.y.data() + first;
        for (int i = 0; i < n; ++i) {
            const double dx = ax[i] - bx, dy = ay[i] - by;
            out[i] = std::sqrt(dx * dx + dy * dy);
        }
    }
};

// The cost for plain value lists without keys or logarithms: 3 against 5 costs 2.
struct AbsoluteCost
{
    const QVector<double>& a;
    const QVector<double>& b;
    void fillColumn(int j, int first, int n, double* out) const
    {
        const double bj = b[j];
        const double* ai = a.constData() + first;
        for (int i = 0; i < n; ++i)
            out[i] = std::abs(ai[i] - bj);
    }
};

void warpDebugSize(int b, int c)
{
    qCDebug(lcTrace) << "retrieve_WarpingPath_elements: n: " << b << "m: " << c;
}

// The walk back; stepAt(b, c) is the step of cell [b][c], b and c from 1.
template <class StepAt>
DynamicTimeWarping::Path walkBack(int n, int m, StepAt stepAt)
{
    DynamicTimeWarping::Path path;
    if (n <= 0 || m <= 0)
        return path;
    warpDebugSize(n, m);
    std::vector<QPoint> reversed;
    // Every step lowers b + c by at least one, so n + m entries are enough.
    reversed.reserve(std::size_t(n) + std::size_t(m));
    int b = n, c = m;
    path.status = DynamicTimeWarping::Path::Done;
    while (b != 0 || c != 0) {
        // Only the corner [0][0] ends a path properly. Reaching one border early, say at b = 0 and
        // c = 2, means the steps do not fit together. The pairs gathered so far are still returned
        // with the Broken status.
        if (b == 0 || c == 0) {
            path.status = DynamicTimeWarping::Path::Broken;
            break;
        }
        // Recorded before its step is read, so a cell without a step still appears as the earliest
        // pair of a broken path.
        reversed.push_back(QPoint(b - 1, c - 1));
        const DynamicTimeWarping::Step step = stepAt(b, c);
        if (step == DynamicTimeWarping::Left) {
            --c;
        } else if (step == DynamicTimeWarping::Down) {
            --b;
        } else if (step == DynamicTimeWarping::Diagonal) {
            --b;
            --c;
        } else {
            path.status = DynamicTimeWarping::Path::Broken;
            break;
        }
    }
    path.pairs.reserve(int(reversed.size()));
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it)
        path.pairs.append(*it);
    return path;
}
} // namespace

// --- The step buffer ---

void DynamicTimeWarping::StepBuffer::allocate(std::size_t cells)
{
    // The old buffer is released first, so the two do not take up memory together, and a failed
    // allocation leaves an empty buffer behind.
    m_data.reset();
    m_size = 0;
    if (cells == 0)
        return;
    constexpr std::size_t largePage = std::size_t(2) << 20;
    void* memory = nullptr;
    // Rounds up to whole pages of 2 MiB: 3,000,000 cells take two pages, 4,194,304 bytes.
    const std::size_t bytes = (cells + largePage - 1) / largePage * largePage;
    if (cells >= largePage) {
        // A failed aligned request is not final: the null pointer leads to the plain malloc below,
        // and only its failure throws.
        if (posix_memalign(&memory, largePage, bytes) != 0)
            memory = nullptr;
#ifdef MADV_HUGEPAGE
        // Only a hint to the kernel, so its result is ignored; the memory is usable either way.
        if (memory)
            madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    }
    if (!memory)
        memory = std::malloc(cells);
    if (!memory)
        throw std::bad_alloc();
    m_data.reset(static_cast<std::uint8_t*>(memory));
    // The size is the number of cells, not the rounded bytes. The memory is not cleared, which
    // works because warpTable writes each cell.
    m_size = cells;
}

void DynamicTimeWarping::StepBuffer::Free::operator()(std::uint8_t* p) const
{
    // Memory from posix_memalign and from malloc must both go back through free, not delete.
    std::free(p);
}

// --- Local costs ---

double DynamicTimeWarping::localCost(double a, double b)
{
    return std::abs(a - b);
}

double DynamicTimeWarping::localCost(double x1, double y1, double x2, double y2, bool yLog)
{
    if (yLog) {
        // Dividing by 100 matches the key scale of 0.01 in the tables, so the two must change
        // together. On a logarithmic axis (100, 10) against (300, 1000) differs by 2 in both
        // coordinates and costs about 2.83.
        x1 /= 100;
        x2 /= 100;
        y1 = warpLog(y1);
        y2 = warpLog(y2);
    }
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double DynamicTimeWarping::localCost(QPointF a, QPointF b, bool yLog)
{
    if (yLog) {
        // Unlike the four-number form, this one takes the logarithm of the keys too, as the table
        // built from QPointF does. A value of 0.5 counts as 1 and becomes 0.
        a = QPointF(warpLog(a.x()), warpLog(a.y()));
        b = QPointF(warpLog(b.x()), warpLog(b.y()));
    }
    const double dx = a.x() - b.x(), dy = a.y() - b.y();
    return std::sqrt(dx * dx + dy * dy);
}

// --- Tables ---

DynamicTimeWarping::Table DynamicTimeWarping::table(const QVector<double>& first,
                                                    const QVector<double>& second,
                                                    double cellLimit)
{
    // For {1, 3} against {1, 2} the last cell costs 1 and is reached diagonally from the free
    // first pair, so the total cost is 1.
    return warpTable(first.size(), second.size(), cellLimit, AbsoluteCost{first, second});
}

DynamicTimeWarping::Table
DynamicTimeWarping::table(const QVector<double>& firstKeys, const QVector<double>& firstValues,
                          const QVector<double>& secondKeys, const QVector<double>& secondValues,
                          bool yLog, double cellLimit)
{
    // When keys and values differ in length, the surplus of the longer list is ignored.
    const int n = std::min(firstKeys.size(), firstValues.size());
    const int m = std::min(secondKeys.size(), secondValues.size());
    // On a logarithmic axis a key distance of 100 weighs as much as one decade of value.
    const double keyScale = yLog ? 0.01 : 1.0;
    const WarpSequence a = warpSequence(
        n, [&](int i) { return firstKeys[i]; }, [&](int i) { return firstValues[i]; }, keyScale,
        false, yLog);
    const WarpSequence b = warpSequence(
        m, [&](int i) { return secondKeys[i]; }, [&](int i) { return secondValues[i]; },
        keyScale, false, yLog);
    return warpTable(n, m, cellLimit, PlaneCost{a, b});
}

DynamicTimeWarping::Table DynamicTimeWarping::table(const QVector<QPointF>& first,
                                                    const QVector<QPointF>& second, bool yLog,
                                                    double cellLimit)
{
    const WarpSequence a = warpSequence(
        first.size(), [&](int i) { return first[i].x(); }, [&](int i) { return first[i].y(); },
        1.0, yLog, yLog);
    const WarpSequence b = warpSequence(
        second.size(), [&](int i) { return second[i].x(); },
        [&](int i) { return second[i].y(); }, 1.0, yLog, yLog);
    return warpTable(first.size(), second.size(), cellLimit, PlaneCost{a, b});
}

DynamicTimeWarping::Path DynamicTimeWarping::path(const Table& table)
{
    Path path;
    // Checked before any step is read, since a refused table has no step buffer.
    if (table.refused) {
        path.status = Path::Refused;
        return path;
    }
    path = walkBack(table.rows, table.columns, [&](int b, int c) {
        const Step step = table.stepAt(b, c);
        if (step == NoStep)
            qCDebug(lcTrace) << "backTrack_msg: " << "";
        return step;
    });
    // Set after the walk, because the assignment from walkBack replaced the whole path.
    path.totalCost = table.totalCost;
    qCDebug(lcTrace) << "warping_Path Score: " << QString::number(table.totalCost, 'g', 6);
    return path;
}

DynamicTimeWarping::Path DynamicTimeWarping::warp(const CurveView& first,
                                                  const CurveView& second, double cellLimit)
{
    // The first curve's axis decides for both, so the costs compare like with like even if the
    // second is flagged differently.
    const bool yLog = first.yLog;
    const double keyScale = yLog ? 0.01 : 1.0;
    const WarpSequence a = warpSequence(
        first.count(), [&](int i) { return first.key(i); }, [&](int i) { return first.value(i); },
        keyScale, false, yLog);
    const WarpSequence b = warpSequence(
        second.count(), [&](int i) { return second.key(i); },
        [&](int i) { return second.value(i); }, keyScale, false, yLog);
    // The table is a temporary that is released once the walk is done; only the path is kept.
    return path(warpTable(first.count(), second.count(), cellLimit, PlaneCost{a, b}));
}

// --- The text form ---

DynamicTimeWarping::TextTable DynamicTimeWarping::textTable(const Table& table)
{
    TextTable text;
    // The caller gets an empty text table here, which path() turns into a path without pairs.
    if (table.refused || table.cells() > textTableCellLimit)
        return text;
    static const QString left = QStringLiteral("l ");
    static const QString down = QStringLiteral("d ");
    static const QString diagonal = QStringLiteral("ld");
    // One extra row and column form the border, so text cells use the same indices from 1 as
    // stepAt. They stay blank except for the corner, which carries the total cost.
    text.resize(table.rows + 1);
    for (int i = 0; i <= table.rows; ++i) {
        QVarLengthArray<QString>& row = text[i];
        row.resize(table.columns + 1);
        if (i == 0)
            continue;
        for (int j = 1; j <= table.columns; ++j) {
            switch (table.stepAt(i, j)) {
            case Left:
                row[j] = left;
                break;
            case Down:
                row[j] = down;
                break;
            case Diagonal:
                row[j] = diagonal;
                break;
            case NoStep:
                break;
            }
        }
    }
    // Six significant digits are kept, so a cost read back from the text is rounded.
    text[0][0] = QString::number(table.totalCost, 'g', 6);
    return text;
}

DynamicTimeWarping::Path DynamicTimeWarping::path(const TextTable& table)
{
    const int n = table.size() - 1;
    // An empty table has no first row to ask; the -1 makes walkBack return at once and keeps the
    // corner below from being read.
    const int m = table.isEmpty() ? -1 : table[0].size() - 1;
    Path path = walkBack(n, m, [&](int b, int c) {
        // Rows may differ in length in this form; a cell beyond its row's end counts as no step
        // and breaks the path.
        if (b >= table.size() || c >= table[b].size())
            return NoStep;
        const QString& code = table[b][c];
        // The codes must match those textTable writes, including the trailing blank of the
        // one-letter ones.
        if (code == QLatin1String("l "))
            return Left;
        if (code == QLatin1String("d "))
            return Down;
        if (code == QLatin1String("ld"))
            return Diagonal;
        qCDebug(lcTrace) << "backTrack_msg: " << code;
        return NoStep;
    });
    if (n >= 0 && m >= 0) {
        path.totalCost = table[0][0].toDouble();
        qCDebug(lcTrace) << "warping_Path Score: " << table[0][0];
    }
    return path;
}
