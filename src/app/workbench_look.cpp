// The chart's look: theme and redraw, logo, arrow colours of the theme,
// curve colours and highlights, markers and pen widths. Each forwards to
// ChartLook.
#include "app/vorlixworkbench.h"

#include "chart/chartlook.h"

// Hands the window's look requests to the single ChartLook object behind m_chartLook, so that
// callers and actions can go on using the window's own names. Arguments and results pass through
// unaltered, apart from a few parameterless variants that fill in a fixed pen width or an empty
// curve list. No theme, colour or marker state is kept in these methods, and the ChartLook object
// must exist before the first forwarding call.
ChartLook& VorlixWorkbench::chartLook() const
{
    return *m_chartLook;
}

// --- Theme, logo and redraw ---

void VorlixWorkbench::replot()
{
    m_chartLook->replot();
}

void VorlixWorkbench::renew_ui_theme()
{
    m_chartLook->renew_ui_theme();
}

void VorlixWorkbench::switch_UI_theme(QString theme)
{
    m_chartLook->switch_UI_theme(theme);
}

// The checked state is passed on as the wanted theme, true for dark. ChartLook is told which state
// to reach rather than to flip the present one, so a repeated call with the same value asks for
// the same theme.
void VorlixWorkbench::on_actionDarkTheme_toggled(bool on)
{
    m_chartLook->setDarkTheme(on);
}

void VorlixWorkbench::switch_UI_theme_checkableMenu(QString theme)
{
    m_chartLook->switch_UI_theme_checkableMenu(theme);
}

QString VorlixWorkbench::get_ui_theme()
{
    return m_chartLook->get_ui_theme();
}

bool VorlixWorkbench::isUIDarkTheme()
{
    return m_chartLook->isUIDarkTheme();
}

QColor VorlixWorkbench::getPanelBackgroundColor()
{
    return m_chartLook->getPanelBackgroundColor();
}

QColor VorlixWorkbench::switch_colorBy_uiTheme(QColor inputColor)
{
    return m_chartLook->switch_colorBy_uiTheme(inputColor);
}

QColor VorlixWorkbench::generateColorBy_uiTheme(int colorCandidateCount)
{
    return m_chartLook->generateColorBy_uiTheme(colorCandidateCount);
}

// No ownership is taken here: the pointer is handed on and not stored by this method, so the
// pixmap has to stay valid for the length of the call.
void VorlixWorkbench::changeLogoColor(QPixmap* logoPixmap, QColor color)
{
    m_chartLook->changeLogoColor(logoPixmap, color);
}

// resizeEvent finds this method by the text "reLocateLogo()" through the meta object. It must stay
// a slot with this exact name and no parameters; otherwise the lookup fails quietly and resizing
// no longer places the logo.
void VorlixWorkbench::reLocateLogo()
{
    m_chartLook->reLocateLogo();
}

void VorlixWorkbench::layerChanged()
{
    m_chartLook->layerChanged();
}

// No file is kept open for the chart.
QFileInfo* VorlixWorkbench::get_OpenFileInfo()
{
    // The result is null on every call, so a caller has to test it before reading a name or path
    // from it.
    return nullptr;
}

QColor VorlixWorkbench::get_arrowColor_dependOnCurrentTheme()
{
    return m_chartLook->get_arrowColor_dependOnCurrentTheme();
}

QColor VorlixWorkbench::get_arrowSelectedColor_dependOnCurrentTheme()
{
    return m_chartLook->get_arrowSelectedColor_dependOnCurrentTheme();
}

QColor VorlixWorkbench::get_arrowColorTransparent_dependOnCurrentTheme()
{
    return m_chartLook->get_arrowColorTransparent_dependOnCurrentTheme();
}

QPen VorlixWorkbench::get_arrowPen_dependOnCurrenTheme()
{
    return m_chartLook->get_arrowPen_dependOnCurrenTheme();
}

QPen VorlixWorkbench::get_arrowPenTransparent_dependOnCurrenTheme()
{
    return m_chartLook->get_arrowPenTransparent_dependOnCurrenTheme();
}

void VorlixWorkbench::setLegendBackgroundColor(QColor color)
{
    m_chartLook->setLegendBackgroundColor(color);
}

void VorlixWorkbench::setLegendBorderColor(QColor color)
{
    m_chartLook->setLegendBorderColor(color);
}

// --- Curve colours and highlights ---

void VorlixWorkbench::setColorOperation(QCPGraph* graph, QColor color)
{
    m_chartLook->setColorOperation(graph, color);
}

void VorlixWorkbench::setColor(QCPGraph* curve, QColor color)
{
    m_chartLook->setColor(curve, color);
}

void VorlixWorkbench::setHighLightColor(QCPGraph* curve, QColor color)
{
    m_chartLook->setHighLightColor(curve, color);
}

QColor VorlixWorkbench::showColorDialog(QColor inputColor)
{
    return m_chartLook->showColorDialog(inputColor);
}

// With no colour from the caller, the starting colour is left to ChartLook's own overload.
QColor VorlixWorkbench::showColorDialog()
{
    return m_chartLook->showColorDialog();
}

void VorlixWorkbench::setLegendClickedCurveColor()
{
    m_chartLook->setLegendClickedCurveColor();
}

void VorlixWorkbench::setCurveColor()
{
    m_chartLook->setCurveColor();
}

// The list is passed by pointer and not kept here, so it stays the caller's and must outlive the
// call.
void VorlixWorkbench::setGradientLayer(QList<QCPGraph*>* curveSeries, QColor color)
{
    m_chartLook->setGradientLayer(curveSeries, color);
}

void VorlixWorkbench::setSerialCurveSameColor(QString namePattern, QColor color)
{
    m_chartLook->setSerialCurveSameColor(namePattern, color);
}

void VorlixWorkbench::apply_colorStyle()
{
    m_chartLook->apply_colorStyle();
}

// Three overloads share this name: curve with colour, colour alone, and no argument. A connection
// by member pointer has to pick one with qOverload or a cast.
void VorlixWorkbench::setHighLightColor(QColor color)
{
    m_chartLook->setHighLightColor(color);
}

void VorlixWorkbench::setSelectedHighLightColor(QColor color)
{
    m_chartLook->setSelectedHighLightColor(color);
}

void VorlixWorkbench::legendClickedGraph_StandOut()
{
    m_chartLook->legendClickedGraph_StandOut();
}

void VorlixWorkbench::setHighLightColor()
{
    m_chartLook->setHighLightColor();
}

void VorlixWorkbench::setSelectedHighLightColor()
{
    m_chartLook->setSelectedHighLightColor();
}

void VorlixWorkbench::setAllHighLightColor()
{
    m_chartLook->setAllHighLightColor();
}

// --- Markers and pen width ---

void VorlixWorkbench::setWidth(QCPGraph* curve, int width)
{
    m_chartLook->setWidth(curve, width);
}

void VorlixWorkbench::setCurvePenWidth(QCPGraph* curve, int w)
{
    m_chartLook->setCurvePenWidth(curve, w);
}

void VorlixWorkbench::setPenWidth(int w)
{
    m_chartLook->setPenWidth(w);
}

// Widths 0 to 3 have a parameterless slot each, which suits a signal that carries no width, such
// as QAction::triggered. They end in the same ChartLook call as setPenWidth(int).
void VorlixWorkbench::setPenWidth0()
{
    m_chartLook->setPenWidth(0);
}

void VorlixWorkbench::setPenWidth1()
{
    m_chartLook->setPenWidth(1);
}

void VorlixWorkbench::setPenWidth2()
{
    m_chartLook->setPenWidth(2);
}

void VorlixWorkbench::setPenWidth3()
{
    m_chartLook->setPenWidth(3);
}

void VorlixWorkbench::setSelectedPenWidth(int w)
{
    m_chartLook->setSelectedPenWidth(w);
}

// Same scheme as setPenWidth0 to setPenWidth3, but the width goes to setSelectedPenWidth; the two
// families must not be mixed when a width is added.
void VorlixWorkbench::setSelectedPenWidth0()
{
    m_chartLook->setSelectedPenWidth(0);
}

void VorlixWorkbench::setSelectedPenWidth1()
{
    m_chartLook->setSelectedPenWidth(1);
}

void VorlixWorkbench::setSelectedPenWidth2()
{
    m_chartLook->setSelectedPenWidth(2);
}

void VorlixWorkbench::setSelectedPenWidth3()
{
    m_chartLook->setSelectedPenWidth(3);
}

void VorlixWorkbench::setBareOperation(QCPGraph* curve)
{
    m_chartLook->setBareOperation(curve);
}

// The shape number is neither checked nor mapped here, so its valid range is whatever ChartLook
// accepts.
void VorlixWorkbench::setCurve_scatterStyle(QCPGraph* curve, int scatterShapeID)
{
    m_chartLook->setCurve_scatterStyle(curve, scatterShapeID);
}

void VorlixWorkbench::setScatterShapeOperation(QCPGraph* graph)
{
    m_chartLook->setScatterShapeOperation(graph);
}

void VorlixWorkbench::setMarkerSizeOperation(QCPGraph* curve)
{
    m_chartLook->setMarkerSizeOperation(curve);
}

void VorlixWorkbench::setMarkerShapeOperation(QCPGraph* curve)
{
    m_chartLook->setMarkerShapeOperation(curve);
}

void VorlixWorkbench::setLegendClickedCurveBare()
{
    m_chartLook->setLegendClickedCurveBare();
}

void VorlixWorkbench::setLegendClickedCurveScatterShape()
{
    m_chartLook->setLegendClickedCurveScatterShape();
}

void VorlixWorkbench::setCurveScatterShape()
{
    m_chartLook->setCurveScatterShape();
}

void VorlixWorkbench::setLegendClickedCurveMarkerSize()
{
    m_chartLook->setLegendClickedCurveMarkerSize();
}

void VorlixWorkbench::setCurveMarkerSize()
{
    m_chartLook->setCurveMarkerSize();
}

void VorlixWorkbench::setLegendClickedCurveMarkerShape()
{
    m_chartLook->setLegendClickedCurveMarkerShape();
}

void VorlixWorkbench::setCurveMarkerShape()
{
    m_chartLook->setCurveMarkerShape();
}

// Taking the list by value copies no curve: Qt shares the list's storage, and the pointers in it
// still refer to the same graphs.
void VorlixWorkbench::setCurveBare(QList<QCPGraph*> graphList)
{
    m_chartLook->setCurveBare(graphList);
}

void VorlixWorkbench::setCurveBare()
{
    // The empty list names no curve, so ChartLook decides which ones are meant. A caller of the
    // list overload whose list happens to be empty lands in the same case.
    m_chartLook->setCurveBare(QList<QCPGraph*>());
}

void VorlixWorkbench::toggleMarker()
{
    m_chartLook->toggleMarker();
}
