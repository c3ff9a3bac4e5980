/*
 * Collects rows of curve arithmetic and runs them in one go, side by side where no row touches
 * another's curve, else in the order added. Either way a row passes through the same steps: room
 * for its points, the work, the hand-over to its curve, then the optional note.
 */
#include "calibration/resultbatch.h"

#include <QSet>
#include <memory>

#include "platform/parallelwork.h"

namespace {
// Below this many points in all the rows are run on the calling thread.
constexpr qint64 pointsWorthThreads = 1 << 16;
} // namespace

void ResultBatch::add(QCPGraph* result, int count, const QList<const QCPGraph*>& inputs,
                      ResultPoints::KeyOrder order, Work work, Done done)
{
    if (result && work)
        m_rows.push_back({result, count, inputs, order, std::move(work), std::move(done)});
}

bool ResultBatch::rowsIndependent() const
{
    QSet<const QCPGraph*> results;
    for (const Row& row : m_rows)
        if (results.contains(row.result))
            return false;
        else
            results.insert(row.result);
    // The set holds every row's result by now, so a row that reads its own result, or one written
    // further down, also sends the batch down the one-by-one path.
    for (const Row& row : m_rows)
        for (const QCPGraph* input : row.inputs)
            if (results.contains(input))
                return false;
    return true;
}

void ResultBatch::run()
{
    const bool independent = rowsIndependent();
    // The batch is emptied before any work runs, so a row added from a callback waits for the next
    // run().
    std::vector<Row> rows;
    rows.swap(m_rows);
    if (!independent) {
        // A row reads or writes what an earlier one wrote: each runs once
        // those before it are on their curves.
        for (const Row& row : rows) {
            ResultPoints points(row.result, row.count, row.inputs);
            const int kept = row.work(points.span());
            points.handOver(kept, row.order);
            if (row.done)
                row.done(kept);
        }
        return;
    }
    std::vector<std::unique_ptr<ResultPoints>> points;
    points.reserve(rows.size());
    qint64 total = 0;
    for (const Row& row : rows) {
        points.push_back(std::make_unique<ResultPoints>(row.result, row.count, row.inputs));
        total += row.count;
    }
    std::vector<int> kept(rows.size(), 0);
    ParallelWork::forEach(
        int(rows.size()), [&](int i) { kept[i] = rows[i].work(points[i]->span()); }, total,
        pointsWorthThreads);
    // Every curve has its points before the first note is given.
    for (std::size_t i = 0; i < rows.size(); ++i)
        points[i]->handOver(kept[i], rows[i].order);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].done)
            rows[i].done(kept[i]);
}
