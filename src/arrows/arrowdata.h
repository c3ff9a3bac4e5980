#pragma once

#include <QColor>
#include <QString>

// One alignment arrow: from a point of a start curve to a point of an end
// curve, made by one action. Least form: the data the dumps and the lists
// read; the chart items that draw it come with the arrows subsystem.
class ArrowData
{
public:
    ArrowData(QString startCurve, QString endCurve, double startKey, double endKey, int actionId);

    static int getDefaultTraitPointsCount();

    QString getStartCurveName() const { return m_startCurve; }
    QString getEndCurveName() const { return m_endCurve; }
    double getStartKey() const { return m_startKey; }
    double getEndKey() const { return m_endKey; }
    int getActionId() const { return m_actionId; }
    QString creatorColor;
    QColor color;
    QColor selectedColor;

private:
    QString m_startCurve;
    QString m_endCurve;
    double m_startKey = 0;
    double m_endKey = 0;
    int m_actionId = 0;
};
