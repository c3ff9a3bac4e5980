#pragma once

#include <QList>
#include <functional>
#include <vector>

#include "plot/resultpoints.h"

// The result curves of a calculation of many rows, each row's arithmetic
// writing into its curve's points (ResultPoints). Rows are added once their
// result curves are on the chart; run() then runs them side by side on the
// application's threads where no row writes a curve that another row reads
// or writes, else one after the other in their order. The curves take their
// points over in the rows' order.
class ResultBatch
{
public:
    // Writes a row's points into room for its count and says how many it
    // kept. It reads the curves where they are when it runs, touches nothing
    // else that other rows use and shows nothing.
    using Work = std::function<int(const PointSpan& out)>;
    // What follows on the calling thread once the row's curve holds the
    // points kept, in the rows' order: a note to the user, say.
    using Done = std::function<void(int kept)>;

    void add(QCPGraph* result, int count, const QList<const QCPGraph*>& inputs,
             ResultPoints::KeyOrder order, Work work, Done done = {});
    bool isEmpty() const { return m_rows.empty(); }
    void run();

private:
    struct Row
    {
        QCPGraph* result;
        int count;
        QList<const QCPGraph*> inputs;
        ResultPoints::KeyOrder order;
        Work work;
        Done done;
    };
    bool rowsIndependent() const;

    std::vector<Row> m_rows;
};
