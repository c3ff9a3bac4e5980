#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>

// Room for the points of a calculation's result, written in place: a key and
// a value per point in storage that the caller owns and has sized, such as
// the chart's own array of points. A result written there reaches its curve
// without another copy. The storage must outlive the span.
class PointSpan
{
public:
    PointSpan() = default;

    template <class P> static PointSpan ofPoints(P* points, int count)
    {
        static_assert(std::is_standard_layout<P>::value, "points need a plain layout");
        PointSpan span;
        if (points && count > 0) {
            span.m_keys = reinterpret_cast<unsigned char*>(&points->key);
            span.m_values = reinterpret_cast<unsigned char*>(&points->value);
            span.m_count = count;
        }
        span.m_stride = sizeof(P);
        return span;
    }

    // Two plain vectors of one size, keys and values.
    template <class Vector> static PointSpan ofVectors(Vector& keys, Vector& values)
    {
        PointSpan span;
        span.m_count = std::min(int(keys.size()), int(values.size()));
        if (span.m_count > 0) {
            span.m_keys = reinterpret_cast<unsigned char*>(keys.data());
            span.m_values = reinterpret_cast<unsigned char*>(values.data());
        }
        span.m_stride = sizeof(double);
        return span;
    }

    int count() const { return m_count; }
    double key(int i) const
    {
        return *reinterpret_cast<const double*>(m_keys + std::ptrdiff_t(i) * m_stride);
    }
    // Where point i's key lies, and how many bytes on the next one's; its
    // value lies `valueOffset` bytes after it.
    double* keyAddress(int i) const
    {
        return reinterpret_cast<double*>(m_keys + std::ptrdiff_t(i) * m_stride);
    }
    std::ptrdiff_t stride() const { return m_stride; }
    std::ptrdiff_t valueOffset() const { return m_values - m_keys; }
    void set(int i, double key, double value) const
    {
        *reinterpret_cast<double*>(m_keys + std::ptrdiff_t(i) * m_stride) = key;
        *reinterpret_cast<double*>(m_values + std::ptrdiff_t(i) * m_stride) = value;
    }

private:
    unsigned char* m_keys = nullptr;
    unsigned char* m_values = nullptr;
    std::ptrdiff_t m_stride = 0;
    int m_count = 0;
};
