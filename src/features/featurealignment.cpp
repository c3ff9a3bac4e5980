#include "features/featurealignment.h"

#include "app/vorlixworkbench.h"

FeatureAlignment::FeatureAlignment(VorlixWorkbench& workbench)
    : QObject(&workbench), m_host(workbench), m_procedures(m_host, *this),
      m_executor(workbench, *this)
{
}
