/*
 * Shows a rework curve beside its reference and offers one split-line panel for adjusting it by
 * hand, plus a button that repeats the peak align. The constructor gets both curves and builds the
 * controls only when showTwoCurvesOnly() succeeds. The process name decides whether the repeat
 * button is visible and whether its slot acts.
 */
#include "rework/mqwalignreworkwindow.h"

#include <QBoxLayout>
#include <QPushButton>

#include "chart/curvestore.h"
#include "plot/chartwidget.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/splitlinemagnifycontroller.h"

namespace {
const QString peakAlignByMagnify = QStringLiteral("peak align by magnify");
} // namespace

MQWAlignReworkWindow::MQWAlignReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                           QString referenceName, QString process)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName)), processName(std::move(process))
{
    if (!showTwoCurvesOnly(reworkCurveName, referenceCurveName, reworkCurve, referenceCurve))
        return;
    if (reworkCurveName == QLatin1String("Al-2"))
        host->showSeries(QStringLiteral("In-2"), false);
    createUI();
}

void MQWAlignReworkWindow::createUI()
{
    setWindowTitle(QStringLiteral("MQW Align Rework Window - ") + reworkCurveName);
    splitLineMagnifyController = new SplitLineMagnifyController(host, reworkCurveName, false);
    splitLineMagnifyController->set_SplitLinePos(0);
    // The panel also joins the controllers list, besides its place in the layout.
    controllers.append(splitLineMagnifyController.data());

    autoPlayButton = new QPushButton(QStringLiteral("Auto Play: ") + processName);
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton, MadeFirst::Continue);
    auto* outer = new QVBoxLayout;
    outer->addWidget(autoPlayButton);
    outer->addWidget(splitLineMagnifyController);
    setLayoutOverEndButtons(outer, endButtons, true);
    // The button is made and laid out for each process and then hidden, so autoPlayButton is valid
    // whenever createUI() has run.
    if (processName != peakAlignByMagnify)
        autoPlayButton->hide();

    connect(autoPlayButton, &QPushButton::clicked, this, &MQWAlignReworkWindow::autoPlayClicked);
    move_to_Vorlix_center();
}

void MQWAlignReworkWindow::autoPlayClicked()
{
    // The slot is public and can be called without the button, so it checks the process name
    // again.
    if (processName != peakAlignByMagnify || !host)
        return;
    // The curves may have been rebuilt by a restore of the chart since the window opened.
    if (!reworkCurve)
        reworkCurve = host->curves().find(reworkCurveName);
    // A QPointer becomes null when its curve is deleted, so only a lost curve is looked up again
    // by name.
    if (!referenceCurve)
        referenceCurve = host->curves().find(referenceCurveName);
    host->edits().alignPeakByMagnify(reworkCurve, referenceCurve);
}

void MQWAlignReworkWindow::finished_and_continue()
{
    continueAndEnd();
}
