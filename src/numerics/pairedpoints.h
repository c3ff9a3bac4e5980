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

// Asks for the points `prefetchPoints` ahead of the four at `pairs` (one
// line of the cache holds four points).
inline void prefetch(const double* pairs)
{
    __builtin_prefetch(pairs + 2 * prefetchPoints);
}
#endif

} // namespace PairedPoints
