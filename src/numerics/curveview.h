#pragma once

#include <QVector>
#include <algorithm>
#include <cstddef>
#include <type_traits>

// A read-only view of one curve's points in ascending key order, with the
// axis modes that decide how its values compare and interpolate. It looks
// into storage it does not own, without copying: two plain vectors, or an
// array of points with `key` and `value` members such as the chart's own
// data. The storage must outlive the view and stay unchanged while it is used.
class CurveView
{
public:
    CurveView() = default;

    static CurveView ofVectors(const QVector<double>& keys, const QVector<double>& values,
                               bool xLog = false, bool yLog = false)
    {
        CurveView view;
        view.m_keys = reinterpret_cast<const unsigned char*>(keys.constData());
        view.m_values = reinterpret_cast<const unsigned char*>(values.constData());
        view.m_stride = sizeof(double);
        view.m_count = std::min(keys.size(), values.size());
        view.xLog = xLog;
        view.yLog = yLog;
        return view;
    }

    // A view of temporary vectors would outlive them.
    static CurveView ofVectors(QVector<double>&&, const QVector<double>&, bool = false,
                               bool = false) = delete;
    static CurveView ofVectors(const QVector<double>&, QVector<double>&&, bool = false,
                               bool = false) = delete;

    template <class P>
    static CurveView ofPoints(const P* points, int count, bool xLog = false, bool yLog = false)
    {
        static_assert(std::is_standard_layout<P>::value, "points need a plain layout");
        CurveView view;
        if (points && count > 0) {
            view.m_keys = reinterpret_cast<const unsigned char*>(&points->key);
            view.m_values = reinterpret_cast<const unsigned char*>(&points->value);
            view.m_count = count;
        }
        view.m_stride = sizeof(P);
        view.xLog = xLog;
        view.yLog = yLog;
        return view;
    }

    int count() const { return m_count; }
    bool isEmpty() const { return m_count <= 0; }
    double key(int i) const { return at(m_keys, i); }
    double value(int i) const { return at(m_values, i); }
    // Where point i's value lies, and how many bytes on the next one's: for
    // a long walk over the values that reads them in place.
    const double* valueAddress(int i) const
    {
        return reinterpret_cast<const double*>(m_values + std::ptrdiff_t(i) * m_stride);
    }
    std::ptrdiff_t stride() const { return m_stride; }
    // Where point i's key lies, on the same stride as the values.
    const double* keyAddress(int i) const
    {
        return reinterpret_cast<const double*>(m_keys + std::ptrdiff_t(i) * m_stride);
    }

    // Whether the key axis, and the axis that governs the values, are logarithmic.
    bool xLog = false;
    bool yLog = false;

private:
    double at(const unsigned char* first, int i) const
    {
        return *reinterpret_cast<const double*>(first + std::ptrdiff_t(i) * m_stride);
    }

    const unsigned char* m_keys = nullptr;
    const unsigned char* m_values = nullptr;
    std::ptrdiff_t m_stride = sizeof(double);
    int m_count = 0;
};
