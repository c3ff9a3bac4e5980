#include "arrows/arrowdata.h"

#include "app/usercharacter.h"

ArrowData::ArrowData(QString startCurve, QString endCurve, double startKey, double endKey,
                     int actionId)
    : m_startCurve(std::move(startCurve)), m_endCurve(std::move(endCurve)), m_startKey(startKey),
      m_endKey(endKey), m_actionId(actionId)
{
}

int ArrowData::getDefaultTraitPointsCount()
{
    return defaultTraitPointsCount;
}
