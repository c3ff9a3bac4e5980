#include "quantification/rsfcalibration.h"

#include <algorithm>
#include <limits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "numerics/curvesampling.h"
#include "platform/parallelwork.h"

namespace RsfCalibration {

double number(const QString& text)
{
    return text.toDouble();
}

QString text(double value)
{
    return QString::number(value, 'g', 6);
}

double rsf(double concentration, double referenceMean, double elementMean)
{
    return concentration * referenceMean / elementMean;
}

namespace {

// The largest block of the pairwise sum: its values go into eight
// interleaved running sums.
constexpr int blockSize = 128;
// The fewest points worth a share of their own on another thread: fewer
// stay on the calling thread, which sums them sooner than a helper starts.
constexpr qint64 pointsPerShare = 8192;
// The most threads a calculation runs on, the calling one included: the
// sums wait on memory, which a few threads already keep busy.
constexpr int mostThreads = 6;
// How far ahead of the values being added they are asked for, in bytes.
constexpr int prefetchDistance = 512;

// Where the pairwise sum of n values splits them: its first half, a whole
// number of eight.
int firstHalf(int n)
{
    const int half = n / 2;
    return half - half % 8;
}

// The pairwise sum of n values halves them down to blocks of at most 128:
// the order numpy sums an array in, with far smaller rounding errors than
// one running sum and without its wait on each addition. These are the
// blocks' first points, in order.
void appendBlocks(int first, int n, std::vector<int>& starts)
{
    if (n <= blockSize) {
        starts.push_back(first);
        return;
    }
    const int half = firstHalf(n);
    appendBlocks(first, half, starts);
    appendBlocks(first + half, n - half, starts);
}

// The pairwise sum of n values from the sums of its blocks, taken in order
// from `next`: the same additions in the same order whichever thread summed
// which block, so the same sum to the last bit.
double joinBlocks(int n, const double*& next)
{
    if (n <= blockSize)
        return *next++;
    const int half = firstHalf(n);
    const double left = joinBlocks(half, next);
    const double right = joinBlocks(n - half, next);
    return left + right;
}

// One block of n values (at most 128) from `first` on in eight interleaved
// running sums, the way numpy sums it, read in place with the values a few
// points ahead already asked for.
double blockSumStrided(const CurveView& curve, int first, int n)
{
    const unsigned char* const values =
        reinterpret_cast<const unsigned char*>(curve.valueAddress(first));
    const std::ptrdiff_t stride = curve.stride();
    const auto value = [&](int i) {
        return *reinterpret_cast<const double*>(values + i * stride);
    };
    if (n < 8) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += value(i);
        return sum;
    }
    double r[8];
    for (int j = 0; j < 8; ++j)
        r[j] = value(j);
    int i = 8;
    for (; i < n - n % 8; i += 8) {
        __builtin_prefetch(values + i * stride + prefetchDistance);
        __builtin_prefetch(values + (i + 4) * stride + prefetchDistance);
        for (int j = 0; j < 8; ++j)
            r[j] += value(i + j);
    }
    double sum = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
    for (; i < n; ++i)
        sum += value(i);
    return sum;
}

#if defined(__x86_64__)
// The same block of n values (8 or more) on points that hold a key and then
// its value, 16 bytes apart, as the chart keeps them: two points a load, the
// values picked out of each pair of loads, the eight running sums held four
// to a register. Each running sum adds the same values in the same order as
// above, so the sum is the same to the last bit.
__attribute__((target("avx"))) double blockSumKeyValuePairs(const double* pairs, int n)
{
    // Of (k0 v0 k1 v1) and (k2 v2 k3 v3) the high halves are (v0 v2 v1 v3):
    // the running sums 0, 2, 1, 3 and, from the next four points, 4, 6, 5, 7.
    __m256d low = _mm256_unpackhi_pd(_mm256_loadu_pd(pairs), _mm256_loadu_pd(pairs + 4));
    __m256d high = _mm256_unpackhi_pd(_mm256_loadu_pd(pairs + 8), _mm256_loadu_pd(pairs + 12));
    int i = 8;
    for (; i < n - n % 8; i += 8) {
        const double* const p = pairs + 2 * i;
        __builtin_prefetch(reinterpret_cast<const char*>(p) + prefetchDistance);
        __builtin_prefetch(reinterpret_cast<const char*>(p + 8) + prefetchDistance);
        low = _mm256_add_pd(low, _mm256_unpackhi_pd(_mm256_loadu_pd(p), _mm256_loadu_pd(p + 4)));
        high = _mm256_add_pd(high,
                             _mm256_unpackhi_pd(_mm256_loadu_pd(p + 8), _mm256_loadu_pd(p + 12)));
    }
    double lanes[8];
    _mm256_storeu_pd(lanes, low);
    _mm256_storeu_pd(lanes + 4, high);
    const double r[8] = {lanes[0], lanes[2], lanes[1], lanes[3],
                         lanes[4], lanes[6], lanes[5], lanes[7]};
    double sum = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
    for (; i < n; ++i)
        sum += pairs[2 * i + 1];
    return sum;
}

bool hasAvx()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}
#endif

double blockSum(const CurveView& curve, int first, int n)
{
#if defined(__x86_64__)
    const double* const key = curve.keyAddress(first);
    if (n >= 8 && hasAvx() && curve.stride() == 2 * std::ptrdiff_t(sizeof(double)) &&
        key + 1 == curve.valueAddress(first))
        return blockSumKeyValuePairs(key, n);
#endif
    return blockSumStrided(curve, first, n);
}

// One span's points by index, its blocks and their sums.
struct SpanBlocks
{
    CurveView curve;
    int first = 0;
    int count = 0;
    std::vector<int> starts; // each block's first point, then the span's end
    std::vector<double> sums;
};

} // namespace

QVector<double> meansBetween(const QVector<Span>& spans)
{
    std::vector<SpanBlocks> blocks;
    blocks.reserve(spans.size());
    qint64 points = 0;
    for (const Span& span : spans) {
        SpanBlocks b;
        b.curve = span.curve;
        b.first = CurveSampling::firstIndexAtOrRight(span.curve, span.left);
        b.count = std::max(0, CurveSampling::firstIndexRightOf(span.curve, span.right) - b.first);
        if (b.count > 0) {
            // Room for every block and the end: a halving of more than 128
            // values leaves at least 57 on either side.
            b.starts.reserve(std::size_t(b.count / 57) + 2);
            appendBlocks(b.first, b.count, b.starts);
            b.sums.resize(b.starts.size());
            b.starts.push_back(b.first + b.count);
            points += b.count;
        }
        blocks.push_back(std::move(b));
    }
    // The sums wait on memory, not on the additions: a share is one stretch
    // of every span, read span after span, one stream at a time, the way the
    // processor's own read-ahead follows best. With helpers to spare each
    // thread gets several shares, so that one that starts late, or is put
    // aside by the system, holds up little; with one helper, one long
    // stretch each reads fastest.
    const int threads = std::min(mostThreads, ParallelWork::threadCount());
    const int sharesPerThread = threads > 2 ? 4 : 1;
    const int shares = int(std::clamp<qint64>(points / pointsPerShare, 1,
                                              qint64(threads) * sharesPerThread));
    const auto sumShare = [&](int share) {
        for (SpanBlocks& b : blocks) {
            const qint64 n = qint64(b.sums.size());
            const int from = int(n * share / shares);
            const int to = int(n * (share + 1) / shares);
            for (int k = from; k < to; ++k) {
                const int start = b.starts[k];
                b.sums[k] = blockSum(b.curve, start, b.starts[k + 1] - start);
            }
        }
    };
    ParallelWork::forEach(shares, sumShare, 0, 0, mostThreads);

    QVector<double> means(spans.size(), std::numeric_limits<double>::quiet_NaN());
    for (int s = 0; s < int(blocks.size()); ++s) {
        const SpanBlocks& b = blocks[s];
        if (b.count == 0)
            continue;
        const double* next = b.sums.data();
        means[s] = (0.0 + joinBlocks(b.count, next)) / b.count;
    }
    return means;
}

double meanBetween(const CurveView& curve, double left, double right)
{
    return meansBetween({{curve, left, right}}).constFirst();
}

Range defaultRange(const CurveView* reference, double axisCentre, double nmToUnit)
{
    Range range;
    if (reference && !reference->isEmpty()) {
        range.left = reference->key(0);
        range.right = reference->key(reference->count() - 1);
        return range;
    }
    const double half = defaultHalfWidthNm * nmToUnit;
    range.left = axisCentre - half;
    range.right = axisCentre + half;
    return range;
}

} // namespace RsfCalibration
