#include "quantification/quantitativeanalysiswindow.h"

#include <QEvent>

#include "analysis/analysishost.h"

QuantitativeAnalysisWindow::QuantitativeAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Quantitative Analysis Window"), nullptr, OwnFrame)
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
    if (host())
        host()->recordQuantitativeAnalysisWindow_jsonObject(settings);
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
