// Placement of the chart and the control panel by hand over the form's
// layout, full screen, the panel toggle, drag acceptance and the interface
// with which an embedding window strips a main window to a bare chart.
#include "app/vorlixworkbench.h"

#include <QDragEnterEvent>

#include "app/ui_vorlixworkbench.h"
#include "chart/chartlook.h"
#include "chart/windowlayout.h"
#include "plot/tessalineplot.h"

void VorlixWorkbench::resizeEvent(QResizeEvent*)
{
    reLocateLayoutWidget();
    reLocateCustomPlot();
    // Placing the logo follows the window's theme; it arrives with it.
    if (metaObject()->indexOfSlot("reLocateLogo()") >= 0)
        QMetaObject::invokeMethod(this, "reLocateLogo");
}

void VorlixWorkbench::reLocateCustomPlot()
{
    // A main window embedded as a plot, without its panel, is all chart.
    if (parentWidget() && ui->layoutWidget->isHidden()) {
        ui->customPlot->setGeometry(QRect(QPoint(0, 0), ui->centralWidget->size()));
        return;
    }
    ui->customPlot->setGeometry(
        WindowLayout::chartRect(ui->centralWidget->size(), controlPanelHeight, chartBottomGap));
}

void VorlixWorkbench::reLocateLayoutWidget()
{
    ui->layoutWidget->setGeometry(
        WindowLayout::controlPanelRect(ui->centralWidget->size(), controlPanelHeight));
}

void VorlixWorkbench::toggleFullScreen()
{
    setWindowState(isFullScreen() ? Qt::WindowNoState : Qt::WindowFullScreen);
}

void VorlixWorkbench::toggleControlPanel()
{
    if (ui->layoutWidget->isVisible()) {
        ui->layoutWidget->hide();
        return;
    }
    ui->layoutWidget->show();
    reLocateLayoutWidget();
    reLocateCustomPlot();
}

void VorlixWorkbench::on_actionFullScreen_toggled(bool)
{
    toggleFullScreen();
}

void VorlixWorkbench::on_actionControlPanel_toggled(bool)
{
    toggleControlPanel();
}

void VorlixWorkbench::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void VorlixWorkbench::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void VorlixWorkbench::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void VorlixWorkbench::setCustomPlotGeometry(int x, int y, int w, int h)
{
    ui->customPlot->setGeometry(x, y, w, h);
}

void VorlixWorkbench::setControlPanelVisible(bool visible)
{
    ui->layoutWidget->setVisible(visible);
}

void VorlixWorkbench::setFixedWindowSize(int w, int h)
{
    setMaximumSize(w, h);
    setMinimumSize(w, h);
}

void VorlixWorkbench::setMenuBarVisible(bool visible)
{
    ui->menuBar->setVisible(visible);
}

void VorlixWorkbench::setMainToolBarVisible(bool visible)
{
    ui->mainToolBar->setVisible(visible);
}

void VorlixWorkbench::setStatusBarVisible(bool visible)
{
    ui->statusBar->setVisible(visible);
}

void VorlixWorkbench::setToolBarVisible(bool visible)
{
    ui->toolBar->setVisible(visible);
}

// Seen at the next redraw; the theme never touches the logo's visibility.
void VorlixWorkbench::setLogoVisible(bool visible)
{
    if (QCPItemPixmap* logo = m_chartLook->state().logo)
        logo->setVisible(visible);
}
