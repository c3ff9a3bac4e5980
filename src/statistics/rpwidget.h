#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "plot/chartwidget.h"

class QLabel;
class QSpinBox;

// One curve's row of the dose inputs: the shifts of its left and right Rp
// points and the two tracers that mark them on the chart. The row owns the
// tracers and takes them off the chart when it goes.
class RpWidget : public QWidget
{
    Q_OBJECT
public:
    RpWidget(QCPGraph* graph, QCPItemTracer* leftTracer, QCPItemTracer* rightTracer, QWidget* parent);
    ~RpWidget() override;

    // The curve's name when the row was made; a later rename does not reach it.
    QString getCurveName() const { return m_curveName; }
    int getLShift() const;
    int getRShift() const;
    void setTracersVisible(bool visible);
    // Both tracers onto the curve at these keys; the read-out shows the
    // values of the data points they sit on.
    void setRpPosition(double rpL, double rpR);
    QString getReadOut() const;
    QCPItemTracer* leftTracer() const { return m_leftTracer.data(); }
    QCPItemTracer* rightTracer() const { return m_rightTracer.data(); }

    QSpinBox* lShiftSpinBox = nullptr;
    QSpinBox* rShiftSpinBox = nullptr;

signals:
    void spinBoxValueChanged(int value);

public slots:
    void lShiftSpinBoxValueChanged(int value);
    void rShiftSpinBoxValueChanged(int value);

private:
    QPointer<QCPGraph> m_graph;
    QString m_curveName;
    QPointer<QCPItemTracer> m_leftTracer;
    QPointer<QCPItemTracer> m_rightTracer;
    QLabel* m_readOut = nullptr;
};
