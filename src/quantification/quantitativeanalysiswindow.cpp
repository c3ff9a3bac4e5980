#include "quantification/quantitativeanalysiswindow.h"

#include <QEvent>

#include "app/vorlixworkbench.h"

QuantitativeAnalysisWindow::QuantitativeAnalysisWindow(VorlixWorkbench* vorlix)
    : AnalyzeWindow(vorlix, QStringLiteral("Quantitative Analysis Window"), nullptr, OwnFrame)
{
}

void QuantitativeAnalysisWindow::enableAllLabel()
{
    m_labelsEnabled = true;
}

void QuantitativeAnalysisWindow::disableAllLabel()
{
    m_labelsEnabled = false;
}

void QuantitativeAnalysisWindow::areaTypeCheckBoxClicked() {}

void QuantitativeAnalysisWindow::mtxListCheckBoxClicked() {}

void QuantitativeAnalysisWindow::keepButtonClicked()
{
    QJsonObject settings = loadedSettings();
    settings.insert(QStringLiteral("type"), QStringLiteral("Quantitative Analysis Window"));
    if (vorlix())
        vorlix()->recordQuantitativeAnalysisWindow_jsonObject(settings);
    close();
}

bool QuantitativeAnalysisWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        emit gotFocus(this);
    return AnalyzeWindow::event(event);
}

void QuantitativeAnalysisWindow::windowClosing()
{
    emit quantitativeAnalysisWindowDestroied(this);
}
