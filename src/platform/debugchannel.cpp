#include "platform/debugchannel.h"

#include <QtGlobal>

Q_LOGGING_CATEGORY(lcTrace, "tessaline.trace")

bool DebugChannel::isOn()
{
    return qEnvironmentVariable("TESSALINE_DEBUG") == QLatin1String("1");
}

void DebugChannel::configure()
{
    // A rule of the API; QT_LOGGING_RULES, read after it, can still override.
    QLoggingCategory::setFilterRules(
        isOn() ? QString()
               : QStringLiteral("tessaline.trace.debug=false\ndefault.debug=false"));
}
