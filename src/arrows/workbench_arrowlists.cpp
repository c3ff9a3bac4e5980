// The main window's arrow lists as the rework windows, the helper and the
// service replies see them: the step's arrows, the export list written
// beside each text save, the total service lists with their parallel copy,
// and the Y-axis items.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QSet>
#include <algorithm>

#include "arrows/arrowdata.h"
#include "arrows/arrowfilters.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstore.h"
#include "arrows/arrowtraits.h"
#include "arrows/serviceresultreaders.h"
#include "autoprocess/sautoprocesser.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"
#include "service/servicearrows.h"

// --- The service results for the rework windows ---

void VorlixWorkbench::loadArrowData_from88TotalArrowList(QString curveId, QString arrowCreator,
                                                         QString arrowMemo)
{
    Q_UNUSED(arrowMemo)
    const ArrowList& total = arrows()->totalArrowList;
    if (total.isEmpty())
        return;
    for (const ArrowData* source :
         ServiceResultReaders::arrowsStartingOn(total, curveId, arrowCreator)) {
        qCDebug(lcTrace).noquote() << ServiceArrows::arrowDataToString(source);
        // A copy: the total list keeps its own arrow.
        ArrowData* arrow = createArrowItem(source->getStartKey(), source->getStartValue(),
                                           source->getEndKey(), source->getEndValue(), false);
        arrow->setStartCurveName(source->getStartCurveName());
        arrow->setEndCurveName(source->getEndCurveName());
        arrow->setMatchScore(source->getMatchScore());
        arrow->setDeduped(source->isDeduped());
        arrow->setArrowSource(source->getArrowSource());
        arrow->setArrowCreator(source->getArrowCreator());
        arrow->setArrowMemo(source->getArrowMemo());
        arrow->setCreatorColor(source->getCreatorColor());
        // Ends without axes of their own stay on the chart's main axes.
        if (source->getStartKeyAxis() && source->getStartValueAxis())
            arrow->setStartAxes(source->getStartKeyAxis(), source->getStartValueAxis());
        if (source->getEndKeyAxis() && source->getEndValueAxis())
            arrow->setEndAxes(source->getEndKeyAxis(), source->getEndValueAxis());
        QCPGraph* startCurve = findGraph(source->getStartCurveName());
        QCPGraph* endCurve = findGraph(source->getEndCurveName());
        haveArrowPointStickyOnCurveLine(arrow, startCurve, endCurve);
        haveArrowPointStickyOnCurveAxis(arrow, startCurve, endCurve);
    }
    replot();
}
