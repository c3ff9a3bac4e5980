#pragma once

#include "plot/chartwidget.h"

// The ticker of every axis of the main chart. It keeps the tick settings the
// program works with per axis (automatic or fixed tick step, automatic or
// fixed sub-tick count, linear or logarithmic ticks) in one place, so the
// log switches and the fine-tuning setters change settings, not tickers.
class TessalineAxisTicker : public QCPAxisTicker
{
public:
    // The ticker of an axis, installed on first use.
    static QSharedPointer<TessalineAxisTicker> of(QCPAxis* axis);

    bool logScale = false;
    double logBase = 10;
    bool autoTickStep = true;
    double tickStep = 1;
    bool autoSubTicks = true;
    int subTickCount = 4;
    // Off: the ticks carry no labels (no fixed label set is ever given).
    bool autoTickLabels = true;

protected:
    double getTickStep(const QCPRange& range) override;
    int getSubTickCount(double tickStep) override;
    QVector<double> createTickVector(double tickStep, const QCPRange& range) override;
    QString getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                         int precision) override;
};
