#include "autoprocess/sautoprocesser.h"

#include <QCloseEvent>

#include "app/vorlixworkbench.h"

SAutoProcesser::SAutoProcesser(VorlixWorkbench* vorlix, int autoProcessId, QStringList names)
    : QWidget(vorlix, Qt::Window), autoProcess_id(autoProcessId), curveNames(std::move(names))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Auto-Process Helper"));
}

void SAutoProcesser::Vorlix_Renewed_LegendNameList(QStringList nameList)
{
    curveNames = nameList;
}

void SAutoProcesser::changeWindowStaysOnTopFlag(QString) {}

void SAutoProcesser::closeEvent(QCloseEvent* event)
{
    emit sAutoProcesserClosed(autoProcess_id);
    QWidget::closeEvent(event);
}
