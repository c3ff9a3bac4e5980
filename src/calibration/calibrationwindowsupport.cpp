#include "calibration/calibrationwindowsupport.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "quantification/scombobox.h"

namespace CalibrationWindowSupport {

QComboBox* createCurvesComboBox(QWidget* parent, AnalysisHost* host)
{
    QComboBox* box = createCurveNameComboBox(parent, host);
    box->setMinimumWidth(85);
    return box;
}

void widenFrameToFit(QWidget* content)
{
    auto* frame = content ? qobject_cast<QScrollArea*>(content->window()) : nullptr;
    if (!frame || !frame->widget())
        return;
    if (QLayout* layout = frame->widget()->layout())
        layout->activate();
    const int needed = frame->widget()->minimumSizeHint().width() + 2 * frame->frameWidth() +
                       frame->verticalScrollBar()->sizeHint().width();
    if (frame->width() < needed)
        frame->resize(needed, frame->height());
}

} // namespace CalibrationWindowSupport
