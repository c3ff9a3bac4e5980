#include "platform/debugchannel.h"

#include <QLoggingCategory>
#include <QtGlobal>

bool DebugChannel::isOn()
{
    return qEnvironmentVariable("TESSALINE_DEBUG") == QLatin1String("1");
}

void DebugChannel::configure()
{
    // A rule of the API; QT_LOGGING_RULES, read after it, can still override.
    QLoggingCategory::setFilterRules(isOn() ? QString() : QStringLiteral("default.debug=false"));
}
