#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "arrows/arrowlist.h"

class ArrowData;
class ArrowStore;

// What the alignment by arrows needs besides the chart: the arrow store,
// handed out whole, the user's arrow-line file, the conversion of the
// service's arrows into per-action lists, the helper's point-to-point action
// order and the status bar. The main window's form is WorkbenchAlignmentHost.
class ArrowAlignmentHost
{
public:
    virtual ~ArrowAlignmentHost() = default;

    virtual ArrowStore& arrowStore() = 0;

    // Whether there is no arrow-line JSON file, its "arrowList" array, and
    // one of its objects as a new arrow without a chart item (null when the
    // object is no arrow), owned by the caller.
    virtual bool arrowLineFileMissing() = 0;
    virtual QJsonArray arrowLines() = 0;
    virtual ArrowData* arrowWithoutItem(const QJsonObject& object) = 0;
    // The anchors of MQW arrows: the start keys and the end keys.
    virtual QList<QList<double>> mqwArrowAnchors(QList<ArrowData*>* mqwArrows) = 0;
    // The service's arrows as the manual arrows of each action.
    virtual QList<ArrowList> manualArrowsPerAction(const ArrowList& serviceArrows) = 0;
    // The point-to-point source curve ids of the first open helper; none
    // when no helper is open.
    virtual std::optional<QStringList> helperPointToPointOrder() = 0;

    // A note in the status bar for timeout milliseconds.
    virtual void showStatus(const QString& msg, int timeout) = 0;
};
