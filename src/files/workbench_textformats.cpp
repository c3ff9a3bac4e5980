// The small text formats that the open action hands on: colour styles, and
// the TOF-SIMS spectrum and peak-list files for the TOF-SIMS window.
#include "app/vorlixworkbench.h"

#include <QJsonObject>

#include "platform/texthelpers.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
// Key and value of a colour-style line; false for a line without either.
bool styleEntry(VorlixWorkbench* window, QString line, QString* key, QString* value)
{
    // A line with a colon is first rewritten by format_strline; one without is split as it stands.
    if (line.contains(QLatin1Char(':')))
        line = window->format_strline(line);
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Words between the first and the last are dropped, and a line of one word gives that word as
    // both key and value. "Theme dark" gives the key "Theme" and the value "dark".
    if (parts.isEmpty())
        return false;
    *key = parts.first();
    *value = parts.last();
    return true;
}

// A colour of three comma-separated components; false when fewer than three.
bool styleColor(const QString& value, const QString& type, QColor* color)
{
    // The value is the last space-separated word of its line, so the components have to arrive
    // joined by commas alone. "255,0,0" under "rgb" gives red; components after the third are
    // ignored.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 3)
        return false;
    // A component that is no whole number becomes 0 and does not make the colour fail.
    const int a = parts.at(0).toInt(), b = parts.at(1).toInt(), c = parts.at(2).toInt();
    if (type == QLatin1String("rgb"))
        *color = QColor(a, b, c);
    else if (type == QLatin1String("hsl"))
        *color = QColor::fromHsl(a, b, c);
    else
        *color = QColor(100, 100, 100);
    return true;
}

// The part of a name after its last dash: "A-B-12" gives "12". Without a dash lastIndexOf returns
// -1, so the cut starts at 0 and the whole name comes back.
QString dashId(const QString& name)
{
    return name.mid(name.lastIndexOf(QLatin1Char('-')) + 1);
}
} // namespace

// Works through the lines from top to bottom, and their order counts: a Type line governs only the
// colours below it. Curve colours are gathered in colorStyleMap and reach the chart together at
// the end, while ranges take effect at their own line.
void VorlixWorkbench::applyColorStyleLines(QStringList lines)
{
    colorStyleMap.clear();
    QString theme = QStringLiteral("light");
    QString type = QStringLiteral("rgb");

    // Two comma-separated bounds into the range edits, then their handlers
    // in the order the panel applies them.
    auto applyRange = [](const QString& value, QLineEdit* minEdit, QLineEdit* maxEdit,
                         const std::function<void()>& first, const std::function<void()>& second) {
        // Both texts are set before either handler runs, so no handler meets one new bound beside
        // an old one. A value with fewer than two bounds leaves the edits alone.
        const QStringList bounds = value.split(QLatin1Char(','));
        if (bounds.size() < 2)
            return;
        minEdit->setText(bounds.at(0));
        maxEdit->setText(bounds.at(1));
        first();
        second();
    };

    for (const QString& line : lines) {
        QString key, value;
        if (!styleEntry(this, line, &key, &value))
            continue;
        if (key == QLatin1String("Theme")) {
            theme = value;
        } else if (key == QLatin1String("Type")) {
            type = value;
        } else if (key == QLatin1String("Vertical_Y")) {
            applyRange(value, ui->lineEdit_Yaxis_min, ui->lineEdit_Yaxis_max,
                       [this] { on_lineEdit_Yaxis_max_editingFinished(); },
                       [this] { on_lineEdit_Yaxis_min_editingFinished(); });
        } else if (key == QLatin1String("Secondary_Y")) {
            applyRange(value, ui->lineEdit_Y2axis_min, ui->lineEdit_Y2axis_max,
                       [this] { on_lineEdit_Y2axis_min_editingFinished(); },
                       [this] { on_lineEdit_Y2axis_max_editingFinished(); });
        } else if (key == QLatin1String("Horizontal_X")) {
            applyRange(value, ui->lineEdit_Xaxis_min, ui->lineEdit_Xaxis_max,
                       [this] { on_lineEdit_Xaxis_max_editingFinished(); },
                       [this] { on_lineEdit_Xaxis_min_editingFinished(); });
        } else if (key == QLatin1String("GroupColor")) {
            // The value is a list of colours joined by "<<", handed out along the legend. With
            // curves A, B and C to colour, A and C sharing a group and B in none,
            // "255,0,0<<0,0,255" makes A and C red and B blue.
            QStringList colors = value.split(QStringLiteral("<<"));
            QStringList names = getLegendCurveNames();
            // The first legend entry takes no part, so the first colour goes to the second entry.
            names.removeFirst();
            QStringList waiting = names;
            for (const QString& name : names) {
                // The name already got its colour through an earlier member of its group and must
                // not use up another one.
                if (!waiting.contains(name))
                    continue;
                if (colors.isEmpty())
                    break;
                QColor color;
                // A colour that cannot be read is used up all the same: this name goes without it
                // and the next waiting name gets the colour after it.
                if (!styleColor(colors.takeFirst(), type, &color))
                    continue;
                const int group = curveAttributes()->groupId(groupMap_keyTransformer(name));
                // Group 0 means ungrouped. Such curves must not be matched with each other, or one
                // colour would spread over them all.
                if (group == 0) {
                    colorStyleMap[name] = color;
                    waiting.removeAll(name);
                    continue;
                }
                // Each group takes one colour, in the legend order of its first member.
                for (QCPGraph* member : plotGraphs()) {
                    const QString memberName = member->name();
                    if (curveAttributes()->groupId(groupMap_keyTransformer(memberName)) == group &&
                        waiting.contains(memberName)) {
                        colorStyleMap[memberName] = color;
                        waiting.removeAll(memberName);
                    }
                }
            }
        } else {
            QColor color;
            // Any other key is taken as a curve name or pattern; a line whose value is no colour
            // is passed over.
            if (!styleColor(value, type, &color))
                continue;
            // A key with a star addresses curves by the part after the last dash: "*-12" colours
            // each curve whose name ends in "-12".
            if (key.contains(QLatin1Char('*'))) {
                const QString id = dashId(key);
                for (QCPGraph* curve : getAllCurves())
                    if (dashId(curve->name()) == id)
                        colorStyleMap[curve->name()] = color;
            } else {
                colorStyleMap[key] = color;
            }
        }
    }

    // Runs even when no line gave a colour; the map is then empty, since it was cleared at the
    // start.
    apply_colorStyle();
    // Least form of the theme menu: "dark" checks it, "light" clears it.
    if (theme == QLatin1String("dark") || theme == QLatin1String("light")) {
        // Without a Theme line the value is still "light", so the dark entry is unchecked. Other
        // words leave the theme as it is.
        uiTheme = theme;
        ui->actionDarkTheme->setChecked(theme == QLatin1String("dark"));
    }
}

// Makes one curve from a spectrum file, m/z as key and intensity as value. The curve is added even
// when no row could be read.
void VorlixWorkbench::openSpectrumLines(QFileInfo fileInfo, QStringList lines, bool decrypted)
{
    // Sent before the curve exists, so a receiver cannot count on finding it on the chart yet.
    emit workbenchSignals()->TOF_SIMS_FileOpened(fileInfo, this);

    QVector<QCPGraphData> points;
    bool headerSeen = false;
    for (const QString& line : lines) {
        // The first empty line ends the reading, even one that stands above the header.
        if (line.isEmpty())
            break;
        if (!headerSeen) {
            // Everything up to and including the column header is skipped, so free text above the
            // table never becomes a point.
            headerSeen = line.contains(QLatin1String("Channel\tm/z\tIntensity"));
            continue;
        }
        // The channel number is dropped: "5", "1.008" and "250" give the point (1.008, 250). Rows
        // with more or fewer than three fields are passed over.
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() == 3)
            points.append({fields.at(1).toDouble(), fields.at(2).toDouble()});
    }

    const QString fileName = fileInfo.fileName();
    // "sample-spectrum.txt" gives the name "sample"; a file name without the marker is used whole,
    // suffix included.
    const int cut = fileName.indexOf(QLatin1String("-spectrum"));
    const QString name = cut >= 0 ? fileName.left(cut) : fileName;

    QCPGraph* curve = addGraph();
    curve->setSelectable(QCP::stNone);
    curve->setPen(QPen(Qt::black));
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(10), 6));
    // Markers off, as every newly read curve starts.
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    curve->setName(name);
    setGraphPoints(curve, std::move(points));

    // The file name, placed by its ratio of the axis rectangle.
    if ((!decrypted || fileName.contains(QLatin1String("-spectrum"))) && labelManager) {
        // A decrypted file gets this label only if its name contains "-spectrum".
        TextLabel* label = labelManager->createTextLabel(name, QStringLiteral("editableTextLabel"));
        label->setColor(Qt::black);
        label->setFontSize(15);
        label->setPositionType(QCPItemPosition::ptAxisRectRatio);
        // Ratios run from the top left corner of the axis rectangle, so this is near the right
        // edge, a fifth of the way down, and stays there when the ranges change.
        label->setCoords(0.9, 0.2);
        label->setSelectable(false);
    }
}

// Turns the rows of a peak list into a JSON array of assignment and centre mass and hands it on by
// signal, without drawing anything itself.
void VorlixWorkbench::openPeakListLines(QStringList lines)
{
    QJsonArray assignments;
    bool started = false;
    for (const QString& line : lines) {
        // The list belongs to the one spectrum on the chart.
        if (getLegendCurveCount() != 1)
            break;
        // Even an empty line splits into one empty field, which the first() below relies on.
        const QStringList fields = line.split(QLatin1Char('\t'));
        // A row is taken only once an earlier row has set the flag, and only with five fields or
        // more: the fifth is the assignment, the second the centre mass.
        if (started && fields.size() >= 5) {
            QJsonObject peak;
            peak.insert(QStringLiteral("assignment"), convertMarkupToSuperSubscript(fields.at(4)));
            peak.insert(QStringLiteral("centerMassXPos"), fields.at(1).toDouble());
            assignments.append(peak);
        }
        if (fields.first() == QLatin1String("1"))
            started = true;
    }
    // Sent in every case; the array is empty when the chart did not hold exactly one curve or no
    // row matched.
    emit workbenchSignals()->TOF_SIMS_PeakAssignmentOpened(assignments, this);
}
