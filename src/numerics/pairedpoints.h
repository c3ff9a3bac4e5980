#pragma once

#include <cstddef>

#include "numerics/curveview.h"
#include "numerics/pointspan.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

// The chart keeps a curve's points as a key and then its value, 16 bytes
// apart. A walk over such points can take four at a time: the two loads of
// two points each give their four values in the lane order v0 v2 v1 v3,
// the same for every curve loaded so, which arithmetic lane by lane does not
// mind, and a result goes back beside its keys in that order. Each lane
// goes through the very operations of the walk one point at a time, so the
// results are the same to the last bit. The four-point walks need AVX,
// which is looked for when the program runs.
namespace PairedPoints {

constexpr std::ptrdiff_t pointBytes = 2 * std::ptrdiff_t(sizeof(double));

inline bool arePaired(const CurveView& view)
{
    return view.count() > 0 && view.stride() == pointBytes &&
           view.valueAddress(0) == view.keyAddress(0) + 1;
}

inline bool arePaired(const PointSpan& span)
{
    return span.count() > 0 && span.stride() == pointBytes &&
           span.valueOffset() == std::ptrdiff_t(sizeof(double));
}

// Whether the processor runs the four-point walks.
bool fourAtATime();

// How far ahead of the points being read they are asked for, in points: the
// walks stream through curves far larger than the caches.
constexpr int prefetchPoints = 512;

// A result far larger than the caches is streamed to memory: its lines are
// written whole without being read in first, a third less traffic for a
// walk that reads two curves and writes one. A smaller one is written
// through the caches, where the chart reads it next.
constexpr std::ptrdiff_t streamedBytes = std::ptrdiff_t(1) << 20;

// The stream writes 32 bytes at a time from the value of a point: a value,
// the next key, the next value and the key after (the chart's arrays start
// 8 bytes past a 16-byte boundary, so its points never line up themselves).
// Steps of two points from `first` (0 or 1) to `end`: step k writes the
// values of points k and k + 1 and the keys of points k + 1 and k + 2, so
// the walk around it writes points up to `first` and from `end` on itself.
// No steps (end == first) for a result of `count` points in `out` that is
// not streamed.
struct StreamedSteps
{
    int first = 0;
    int end = 0;
};
StreamedSteps streamedSteps(const PointSpan& out, int count);

#if defined(__x86_64__)
// The values of the four points at `pairs`, in the order v0 v2 v1 v3.
__attribute__((target("avx"))) inline __m256d values(const double* pairs)
{
    return _mm256_unpackhi_pd(_mm256_loadu_pd(pairs), _mm256_loadu_pd(pairs + 4));
}

// Their keys, in the same order.
__attribute__((target("avx"))) inline __m256d keys(const double* pairs)
{
    return _mm256_unpacklo_pd(_mm256_loadu_pd(pairs), _mm256_loadu_pd(pairs + 4));
}

// Four points from keys and values in that order.
__attribute__((target("avx"))) inline void store(double* pairs, __m256d keys, __m256d values)
{
    _mm256_storeu_pd(pairs, _mm256_unpacklo_pd(keys, values));
    _mm256_storeu_pd(pairs + 4, _mm256_unpackhi_pd(keys, values));
}

// The two points at `pairs` from the first one's value: v0 k1 v1 k2. They
// are loaded on their own, as values() and keys() are, so that arithmetic on
// them takes its operands in the order the point-by-point walk does (which
// of two numbers that are no numbers comes out depends on it).
__attribute__((target("avx"))) inline __m256d shifted(const double* pairs)
{
    __m256d points = _mm256_loadu_pd(pairs + 1);
    asm("" : "+x"(points));
    return points;
}

// Streams the values of `result` (lanes 0 and 2) with the keys of `source`
// (lanes 1 and 3), both as shifted() gives them, to the 32-byte boundary at
// `pairs` + 1; the walk ends with endStream().
__attribute__((target("avx"))) inline void streamShifted(double* pairs, __m256d result,
                                                         __m256d source)
{
    _mm256_stream_pd(pairs + 1, _mm256_blend_pd(result, source, 0xa));
}

// Orders the streamed points before the stores that follow them.
inline void endStream()
{
    _mm_sfence();
}

// Asks for the points `prefetchPoints` ahead of the four at `pairs` (one
// line of the cache holds four points).
inline void prefetch(const double* pairs)
{
    __builtin_prefetch(pairs + 2 * prefetchPoints);
}
#endif

} // namespace PairedPoints
