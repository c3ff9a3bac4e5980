// The auto-process step executor of the main window: forwarders to the
// feature-alignment state it owns.
#include "app/vorlixworkbench.h"

#include "features/featurealignment.h"

FeatureAlignment& VorlixWorkbench::featureAlignment()
{
    // Built on first use, so doManipulateExecute and clear_AnchorsCollection go through this
    // accessor: the pointer may still be null when they run. Clearing anchors before the first
    // step therefore builds the object too.
    if (!m_featureAlignment)
        m_featureAlignment = new FeatureAlignment(*this);
    return *m_featureAlignment;
}

void VorlixWorkbench::doManipulateExecute(int manipulate_id, int autoProcess_id,
                                          QStringList manipulateDetail)
{
    featureAlignment().executor().run(manipulate_id, autoProcess_id, manipulateDetail);
}

bool VorlixWorkbench::misMatch_checking(QString srcName, QString processName, QString desName)
{
    // Does not go through featureAlignment(), so a name check leaves it unbuilt.
    return StepProcesses::misMatch_checking(srcName, processName, desName);
}

void VorlixWorkbench::clear_AnchorsCollection()
{
    featureAlignment().anchorsCollection.clear();
}
