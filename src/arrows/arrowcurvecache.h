#pragma once

#include <QHash>
#include <memory>

#include "arrows/arrowhost.h"

// A host that finds each curve once and keeps its levels (log10 of the
// values on a logarithmic axis), for an operation that optimises many arrows
// between the same few curves. It must not outlive the operation: the
// curves must stay unchanged while it is used.
class ArrowCurveCache : public ArrowHost
{
public:
    explicit ArrowCurveCache(ArrowHost& host) : m_host(host) {}

    ArrowCurve findCurve(const QString& name) const override;
    QCustomPlot* plot() const override { return m_host.plot(); }
    void warn(const QString& msg, const QString& title) override { m_host.warn(msg, title); }

private:
    struct Entry
    {
        ArrowCurve curve;
        QVector<double> levels;
    };

    ArrowHost& m_host;
    mutable QHash<QString, std::shared_ptr<Entry>> m_entries;
};
