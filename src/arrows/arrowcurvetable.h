#pragma once

#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVector>

#include "arrows/arrowhost.h"

// Arrow work off the chart: named curves held as plain key and value
// vectors, no chart, and the warnings kept in a list instead of shown.
class ArrowCurveTable : public ArrowHost
{
public:
    struct Curve
    {
        QVector<double> keys;
        QVector<double> values;
        bool xLog = false;
        bool yLog = false;
        QCPAxis* keyAxis = nullptr;
        QCPAxis* valueAxis = nullptr;
    };

    // Keys in ascending order; a curve of the same name is replaced.
    void setCurve(const QString& name, Curve curve) { m_curves.insert(name, std::move(curve)); }
    void removeCurve(const QString& name) { m_curves.remove(name); }
    Curve* curve(const QString& name)
    {
        auto it = m_curves.find(name);
        return it == m_curves.end() ? nullptr : &it.value();
    }

    ArrowCurve findCurve(const QString& name) const override
    {
        ArrowCurve result;
        auto it = m_curves.constFind(name);
        if (it == m_curves.constEnd())
            return result;
        result.found = true;
        result.view = CurveView::ofVectors(it->keys, it->values, it->xLog, it->yLog);
        result.keyAxis = it->keyAxis;
        result.valueAxis = it->valueAxis;
        return result;
    }
    QCustomPlot* plot() const override { return nullptr; }
    void warn(const QString& msg, const QString& title) override
    {
        messages.append(qMakePair(title, msg));
    }

    // (title, text) of every warning, in order.
    QList<QPair<QString, QString>> messages;

private:
    QHash<QString, Curve> m_curves;
};
