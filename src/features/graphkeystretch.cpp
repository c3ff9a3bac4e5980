#include "features/graphkeystretch.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/debugchannel.h"
#include "platform/parallelwork.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"

namespace {

// A block of keys that stays in the first-level cache beside the points.
constexpr int blockSize = 2048;
// Below this many points in all the curves are moved on the calling thread.
constexpr qint64 parallelPoints = 200000;

struct Stretched
{
    QCPGraph* curve = nullptr;
    QVector<QCPGraphData> points;
    bool refused = false;
    bool increasing = true;
};

// Writes the curve's points, keys moved, into `out`, whose room is reserved.
void writeStretched(Stretched& out, const KeyStretch& mapAscending)
{
    const QCPGraphDataContainer& data = *out.curve->data();
    const int n = data.size();
    const QCPGraphData* from = data.constBegin();
    // One fill within the reserved room; the walk then writes plain memory.
    out.points.insert(out.points.end(), n, from[0]);
    QCPGraphData* to = out.points.data();
    QVector<double> block;
    for (int start = 0; start < n; start += blockSize) {
        const int count = std::min(blockSize, n - start);
        block.resize(count);
        double* keys = block.data();
        for (int i = 0; i < count; ++i)
            keys[i] = from[start + i].key;
        mapAscending(block);
        for (int i = 0; i < count; ++i) {
            const int at = start + i;
            if (std::isfinite(from[at].key) && !std::isfinite(keys[i])) {
                out.refused = true;
                return;
            }
            if (at > 0 && !(to[at - 1].key < keys[i]))
                out.increasing = false;
            to[at].key = keys[i];
            to[at].value = from[at].value;
        }
    }
}

} // namespace

int stretchGraphKeys(const QList<QCPGraph*>& curves, const KeyStretch& mapAscending)
{
    std::vector<Stretched> moving;
    qint64 points = 0;
    for (QCPGraph* curve : curves) {
        if (!curve || curve->data()->isEmpty() ||
            std::any_of(moving.cbegin(), moving.cend(),
                        [curve](const Stretched& s) { return s.curve == curve; }))
            continue;
        Stretched stretched;
        stretched.curve = curve;
        stretched.points.reserve(curve->data()->size());
        points += curve->data()->size();
        moving.push_back(std::move(stretched));
    }
    ParallelWork::forEach(
        int(moving.size()), [&](int i) { writeStretched(moving[size_t(i)], mapAscending); }, points,
        parallelPoints);
    int refused = 0;
    for (Stretched& s : moving) {
        if (s.refused) {
            qCDebug(lcTrace) << "stretch refused, it would leave keys that are no numbers:"
                             << s.curve->name();
            ++refused;
        } else if (s.increasing) {
            s.curve->data()->set(s.points, true);
        } else {
            setGraphPoints(s.curve, std::move(s.points));
        }
        // The points given back go to the heap here, on this thread.
        s.points = QVector<QCPGraphData>();
    }
    return refused;
}
