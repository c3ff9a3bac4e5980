/*
 * Keeps the split line, its check box and its position field in step, and also switches the
 * anti-negative band. The set of reference lines owns the graphs; the code here reads the
 * controls, calls the set and queues the replot. Position travels both ways: writeField puts a
 * chart x into the field, and fieldPosition turns the field back into an x for placing the line.
 * The box state gates place, stretch and duplicate, so it has to be set before they are called.
 */
#include "interaction/splitline.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "interaction/interactionmodes.h"
#include "interaction/interactionstate.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"

bool SplitLine::xLog() const
{
    return m_pointer.plot().xAxis->scaleType() == QCPAxis::stLogarithmic;
}

void SplitLine::writeField(double x)
{
    const double value = ReferenceLineRules::splitFieldValue(x, xLog());
    QLineEdit* field = m_pointer.controls().splitField;
    field->setText(ReferenceLineRules::splitFieldText(value));
    // Read back from the field, so that the comparison in fieldPosition is with what the field
    // really holds.
    m_pointer.lines().splitFieldWrittenText = field->text();
    m_pointer.lines().splitFieldWrittenValue = value;
}

double SplitLine::fieldPosition() const
{
    const QString text = m_pointer.controls().splitField->text();
    const ReferenceLineSet& set = m_pointer.lines();
    // An untouched field gives the exact value: if 1234.5678 was written and shows as 1234.57, the
    // line still goes to 1234.5678. Once the text differs, the text itself is parsed.
    if (!set.splitFieldWrittenText.isEmpty() && text == set.splitFieldWrittenText)
        return xLog() ? std::pow(10.0, set.splitFieldWrittenValue) : set.splitFieldWrittenValue;
    return ReferenceLineRules::splitLineX(text, xLog());
}

void SplitLine::setShown(bool shown)
{
    const PointerControls& c = m_pointer.controls();
    if (shown) {
        // A second check keeps the one split line instead of leaving an
        // orphan on the chart.
        if (!m_pointer.lines().splitLine()) {
            const QCPRange x = m_pointer.plot().xAxis->range();
            writeField(ReferenceLineRules::axisCentre(x.lower, x.upper, xLog()));
            m_pointer.lines().showSplitLine(fieldPosition());
        }
        // For a line that already exists this is the only step that moves it, to the field's
        // position; the view's centre is used just for a new one.
        place();
        c.splitField->show();
        c.getPoint->show();
        m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
    } else {
        remove();
        c.splitField->hide();
        c.getPoint->hide();
    }
}

void SplitLine::uncheck()
{
    QCheckBox* box = m_pointer.controls().splitLine;
    if (!box->isChecked())
        return;
    box->setChecked(false);
    setShown(false);
}

void SplitLine::place()
{
    if (m_pointer.controls().splitLine->isChecked())
        m_pointer.lines().placeSplitLine(fieldPosition());
}

void SplitLine::fieldEdited()
{
    place();
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

void SplitLine::stretch()
{
    QCPGraph* line = m_pointer.lines().splitLine();
    if (!m_pointer.controls().splitLine->isChecked() || !line || line->data()->isEmpty())
        return;
    m_pointer.lines().stretchSplitLine();
    // A dragged split line shows its new place in the field.
    writeField(line->data()->constBegin()->key);
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

void SplitLine::remove()
{
    m_pointer.lines().removeSplitLine();
    // While other graphs are still selected, the mode and the legend-clicked curve stay as they
    // are.
    if (m_pointer.plot().selectedGraphs().isEmpty()) {
        m_pointer.state().currentMode = InteractionState::mWindow;
        m_pointer.modes().resetLegendCurve();
    }
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

void SplitLine::duplicate()
{
    QCPGraph* line = m_pointer.lines().splitLine();
    QCheckBox* box = m_pointer.controls().splitLine;
    if (!box->isChecked() || !line || line->data()->isEmpty())
        return;
    // Taken first, because the line is removed below and its replacement starts at the centre of
    // the view. With a linear view of 0 to 1000 and the line at 250, the new one appears at 500,
    // placeSplitLine returns it to 250, and stretch writes 250 into the field.
    const double s = line->data()->constBegin()->key;
    m_pointer.lines().drawAt(s, QStringLiteral("vertical"), QColor(0, 204, 255));
    // The split line is made anew so that it is drawn above the copy.
    box->setChecked(false);
    setShown(false);
    box->setChecked(true);
    setShown(true);
    m_pointer.lines().placeSplitLine(s);
    stretch();
}

QCPGraph* SplitLine::panelLine(QCPGraph* line, double pos, const QString& lineType,
                               const QColor& color)
{
    QCPGraph* made = m_pointer.lines().createPanelLine(line, pos, lineType, color);
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
    return made;
}

void SplitLine::setBandShown(bool shown)
{
    ReferenceLineSet& lines = m_pointer.lines();
    if (shown) {
        lines.showAntiNegtiveBand();
    } else {
        // The start makes the Up line the legend-clicked curve when the
        // chart holds nothing else: never keep a pointer to a removed line.
        QCPGraph* clicked = m_pointer.host().legendCurve();
        // Compared before the removal, while the set still holds both lines. The null test keeps
        // an absent legend curve from matching an absent band line.
        const bool clickedBand = clicked && (clicked == lines.antiNegtiveLineUp() ||
                                             clicked == lines.antiNegtiveLineDown());
        lines.removeAntiNegtiveBand();
        if (clickedBand)
            m_pointer.modes().resetLegendCurve();
    }
    m_pointer.host().redraw();
}

void SplitLine::stretchBand()
{
    if (!m_pointer.controls().antiNegtiveMode->isChecked())
        return;
    m_pointer.lines().stretchAntiNegtiveBand();
    m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
}

bool SplitLine::anyCurveNegative(const QList<QSharedPointer<QCPGraphDataContainer>>* dataMaps,
                                 const QList<QString>* names) const
{
    if (!dataMaps || !names)
        return false;
    QVector<double> firstKeys;
    QVector<bool> reference;
    for (int i = 0; i < dataMaps->size(); ++i) {
        const QSharedPointer<QCPGraphDataContainer>& data = dataMaps->at(i);
        // Data is sorted by key, so the first key is the lowest. A missing or empty curve gets
        // NaN, which keeps both lists aligned by index and is not below 0.
        firstKeys.append(data && !data->isEmpty() ? data->constBegin()->key : std::nan(""));
        // Past the end of the names, value gives an empty name, which counts as a reference line.
        reference.append(m_pointer.lines().isReferenceLine(names->value(i)));
    }
    return ReferenceLineRules::anyCurveStartsNegative(firstKeys, reference);
}
