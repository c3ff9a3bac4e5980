#include "quantification/rsfcalibration.h"

#include <algorithm>
#include <limits>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "numerics/curvesampling.h"
#include "numerics/pairedpoints.h"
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
// The fewest points a piece of a sum is cut down to for another thread:
// fewer are summed sooner than a helper starts.
constexpr int pointsPerPiece = 4096;
// The most threads a calculation runs on, the calling one included: the
// sums wait on memory, which a few threads already keep busy.
constexpr int mostThreads = 6;
// How far ahead of the values being added they are asked for, in bytes: as
// far as the walks over the chart's points ask.
constexpr int prefetchDistance = PairedPoints::prefetchPoints * PairedPoints::pointBytes;

// Where the pairwise sum of n values splits them: its first half, a whole
// number of eight.
int firstHalf(int n)
{
    const int half = n / 2;
    return half - half % 8;
}

// The pairwise sum halves the n values down to blocks of at most 128 and
// adds the halves' sums: the order numpy sums an array in, with far smaller
// rounding errors than one running sum and without its wait on each
// addition. A block goes into eight interleaved running sums, the way numpy
// sums it. This walk reads the values in place, a few points ahead already
// asked for.
double pairwiseSum(const CurveView& curve, int first, int n)
{
    if (n > blockSize) {
        const int half = firstHalf(n);
        const double left = pairwiseSum(curve, first, half);
        const double right = pairwiseSum(curve, first + half, n - half);
        return left + right;
    }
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
// The same sum on points that hold a key and then its value, 16 bytes
// apart, as the chart keeps them (`pairs`: the first point's key): two
// points a load, the values picked out of each pair of loads, the eight
// running sums held four to a register. Each running sum adds the same
// values in the same order as above, so the sum is the same to the last bit.
__attribute__((target("avx"))) double pairwiseSumOfPairs(const double* pairs, int n)
{
    if (n > blockSize) {
        const int half = firstHalf(n);
        const double left = pairwiseSumOfPairs(pairs, half);
        const double right = pairwiseSumOfPairs(pairs + 2 * std::ptrdiff_t(half), n - half);
        return left + right;
    }
    if (n < 8) {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += pairs[2 * i + 1];
        return sum;
    }
    // Of (k0 v0 k1 v1) and (k2 v2 k3 v3) the high halves are (v0 v2 v1 v3):
    // the running sums 0, 2, 1, 3 and, from the next four points, 4, 6, 5, 7.
    __m256d low = _mm256_unpackhi_pd(_mm256_loadu_pd(pairs), _mm256_loadu_pd(pairs + 4));
    __m256d high = _mm256_unpackhi_pd(_mm256_loadu_pd(pairs + 8), _mm256_loadu_pd(pairs + 12));
    int i = 8;
    for (; i < n - n % 8; i += 8) {
        const double* const p = pairs + 2 * i;
        PairedPoints::prefetch(p);
        PairedPoints::prefetch(p + 8);
        low = _mm256_add_pd(low, _mm256_unpackhi_pd(_mm256_loadu_pd(p), _mm256_loadu_pd(p + 4)));
        high = _mm256_add_pd(high,
                             _mm256_unpackhi_pd(_mm256_loadu_pd(p + 8), _mm256_loadu_pd(p + 12)));
    }
    double lanes[8];
    _mm256_storeu_pd(lanes, low);
    _mm256_storeu_pd(lanes + 4, high);
    double sum = ((lanes[0] + lanes[2]) + (lanes[1] + lanes[3])) +
                 ((lanes[4] + lanes[6]) + (lanes[5] + lanes[7]));
    for (; i < n; ++i)
        sum += pairs[2 * i + 1];
    return sum;
}
#endif

// The pairwise sum of a curve's points first .. first + n - 1.
double pairwiseSumOf(const CurveView& curve, int first, int n)
{
#if defined(__x86_64__)
    if (PairedPoints::fourAtATime() && PairedPoints::arePaired(curve))
        return pairwiseSumOfPairs(curve.keyAddress(first), n);
#endif
    return pairwiseSum(curve, first, n);
}

// A piece of a span's pairwise sum, the halves of the halves down to a
// depth, summed on any thread.
struct Piece
{
    const CurveView* curve = nullptr;
    int first = 0;
    int count = 0;
    double sum = 0.0;
};

bool splits(int n, int depth)
{
    return depth > 0 && n > blockSize && n >= 2 * pointsPerPiece;
}

void cut(const CurveView& curve, int first, int n, int depth, std::vector<Piece>& pieces)
{
    if (!splits(n, depth)) {
        pieces.push_back({&curve, first, n, 0.0});
        return;
    }
    const int half = firstHalf(n);
    cut(curve, first, half, depth - 1, pieces);
    cut(curve, first + half, n - half, depth - 1, pieces);
}

// The span's sum from its pieces' sums, taken in order from `next`: the
// halves added as the walk above adds them, so the same sum to the last bit
// whichever thread summed which piece.
double join(int n, int depth, const Piece*& next)
{
    if (!splits(n, depth))
        return (next++)->sum;
    const int half = firstHalf(n);
    const double left = join(half, depth - 1, next);
    const double right = join(n - half, depth - 1, next);
    return left + right;
}

} // namespace

QVector<double> meansBetween(const QVector<Span>& spans)
{
    QVector<int> firsts(spans.size()), counts(spans.size());
    for (int s = 0; s < spans.size(); ++s) {
        firsts[s] = CurveSampling::firstIndexAtOrRight(spans[s].curve, spans[s].left);
        counts[s] =
            std::max(0, CurveSampling::firstIndexRightOf(spans[s].curve, spans[s].right) - firsts[s]);
    }
    // The sums wait on memory, not on the additions. Each span is cut into
    // pieces along its halvings, each piece one stream of reads, the kind
    // the processor's own read-ahead follows best. With helpers to spare
    // each thread gets several pieces, so that one that starts late, or is
    // put aside by the system, holds up little; with one helper, a piece is
    // a half, the longest stream.
    const int threads = std::min(mostThreads, ParallelWork::threadCount());
    const int piecesPerSpan = threads > 2 ? threads * 4 : threads;
    int depth = 0;
    while ((1 << depth) < piecesPerSpan)
        ++depth;
    std::vector<Piece> pieces;
    for (int s = 0; s < spans.size(); ++s)
        if (counts[s] > 0)
            cut(spans[s].curve, firsts[s], counts[s], depth, pieces);
    ParallelWork::forEach(int(pieces.size()), [&](int p) {
        Piece& piece = pieces[std::size_t(p)];
        piece.sum = pairwiseSumOf(*piece.curve, piece.first, piece.count);
    }, 0, 0, mostThreads);

    QVector<double> means(spans.size(), std::numeric_limits<double>::quiet_NaN());
    const Piece* next = pieces.data();
    for (int s = 0; s < spans.size(); ++s)
        if (counts[s] > 0)
            means[s] = (0.0 + join(counts[s], depth, next)) / counts[s];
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
