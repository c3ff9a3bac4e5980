/*
 * Registers the compiled-in resources once, through a function outside any namespace as
 * Q_INIT_RESOURCE requires.
 */
#include "platform/appresources.h"

#include <QtGlobal>

static void registerResourceBundle()
{
    Q_INIT_RESOURCE(resources);
}

void initAppResources()
{
    static const bool registered = (registerResourceBundle(), true);
    Q_UNUSED(registered);
}
