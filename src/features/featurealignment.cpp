#include "features/featurealignment.h"

#include "app/vorlixworkbench.h"

FeatureAlignment::FeatureAlignment(VorlixWorkbench& workbench)
    : QObject(&workbench), m_executor(workbench, *this)
{
}
