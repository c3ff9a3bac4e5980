/*
 * Builds the central area of the main window: a chart, and below it a row of four group boxes for
 * curve data, axis ranges, curve editing and mathematics. setupCentral makes the chart and the
 * empty row, then calls one function per box; each fills its box and appends it to the shared
 * horizontalLayout, so the call order is the order in the row. Small helpers create each widget
 * with its parent and object name, and Qt's parent-child tree then owns it. Almost all visible
 * text is left to retranslatePanel, which uses the finished widgets and so must run after
 * setupCentral.
 */
#include "app/ui_vorlixworkbench_panel.h"

#include <QCoreApplication>

#include "plot/tessalineplot.h"

namespace Ui {

namespace {
const Qt::Alignment kCentred = Qt::AlignCenter;
// Qt gives AlignTrailing the same value as AlignRight, so the two together mean one horizontal
// flag. Without AlignAbsolute, Qt mirrors it in a right-to-left layout.
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

// Returns the pointer it was given with its concrete type, so a widget can be created, named and
// stored in a single expression. Nothing checks that the string equals the member's name; the two
// must be kept the same by hand.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// QWidget takes its size policy as one value, so the stretch factors must be set on it before it
// is handed over. Both default to 0, which asks for no preferred share of the spare room.
QSizePolicy policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int hStretch = 0,
                   int vStretch = 0)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(hStretch);
    p.setVerticalStretch(vStretch);
    return p;
}

// The label stays empty until retranslatePanel sets its text. The plain name label belongs to a
// member of the panel, which would hide a free function of that name inside the member functions.
QLabel* makeLabel(QWidget* parent, const char* name, Qt::Alignment alignment = kCentred)
{
    auto* l = named(new QLabel(parent), name);
    l->setAlignment(alignment);
    return l;
}

// A line edit of the panel; the curve read-outs are read-only.
QLineEdit* lineEdit(QWidget* parent, const char* name, QSize maximum, Qt::Alignment alignment,
                    bool readOnly)
{
    auto* e = named(new QLineEdit(parent), name);
    // A default QSize() is -1 by -1 and so not valid; callers pass it to leave the field without a
    // size limit, as for lineEdit_curveAvgValue.
    if (maximum.isValid())
        e->setMaximumSize(maximum);
    e->setAlignment(alignment);
    e->setReadOnly(readOnly);
    return e;
}

// The read-only variant of lineEdit for curve values. The field may grow beyond its size hint, but
// only up to the maximum width of 100.
QLineEdit* readOut(QWidget* parent, const char* name, Qt::Alignment alignment)
{
    auto* e = lineEdit(parent, name, QSize(100, 25), alignment, true);
    e->setSizePolicy(policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    return e;
}

QSlider* slider(QWidget* parent, const char* name, int minimum, int maximum, int value)
{
    auto* s = named(new QSlider(parent), name);
    s->setSizePolicy(policy(QSizePolicy::Expanding, QSizePolicy::Fixed, 1));
    s->setMaximumSize(109, 22);
    s->setOrientation(Qt::Horizontal);
    // The range has to come before the value. QSlider starts with the range 0 to 99 and clamps, so
    // a value of 1000 set first would become 99 and stay there when the range widened.
    s->setRange(minimum, maximum);
    s->setValue(value);
    s->setSliderPosition(value);
    return s;
}

QDoubleSpinBox* spinBox(QWidget* parent, const char* name, int maxWidth, double minimum,
                        double maximum, int decimals, double value)
{
    auto* s = named(new QDoubleSpinBox(parent), name);
    s->setSizePolicy(policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    s->setMaximumSize(maxWidth, 20);
    s->setAlignment(kCentred);
    // Decimals come first because QDoubleSpinBox rounds its bounds and value to them: with no
    // decimals, a minimum of 0.01 would turn into 0. The range comes before the value for the same
    // reason as in slider: 500 would be cut to the default upper bound of about 100.
    s->setDecimals(decimals);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

// Leaves the alignment at Qt's default, unlike makeLabel. The fixed policy holds the caption at
// its size hint, so spare width in the grid goes to the sliders beside it.
QLabel* fixedLabel(QWidget* parent, const char* name)
{
    auto* l = named(new QLabel(parent), name);
    l->setSizePolicy(policy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    return l;
}

// With a fixed policy in both directions the box keeps the size its contents ask for. A longer
// translation therefore makes the box wider, and takes room from the row.
QGroupBox* groupBox(QWidget* parent, const char* name)
{
    auto* box = named(new QGroupBox(parent), name);
    box->setSizePolicy(policy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    return box;
}

// A negative margin means leave the margins alone, and the callers pass -1 for layouts nested
// inside another one. Being a template, it returns the concrete type, so the result can be stored
// directly in a QGridLayout or QHBoxLayout member.
template <typename L>
L* spaced(L* layout, const char* name, int spacing, int margins)
{
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    if (margins >= 0)
        layout->setContentsMargins(margins, margins, margins, margins);
    return layout;
}
} // namespace

// The order matters here: the box functions use layoutWidget1 as parent and add to
// horizontalLayout, so both must exist before the first of them is called.
void VorlixWorkbenchPanel::setupCentral(QMainWindow* window)
{
    centralWidget = named(new QWidget(window), "centralWidget");
    verticalLayout_5 = spaced(new QVBoxLayout(centralWidget), "verticalLayout_5", 6, 11);

    customPlot = named(new TessalinePlot(centralWidget), "customPlot");
    // The vertical stretch of 2 stands against 1 for layoutWidget below, a split of two to one
    // while verticalLayout_5 is active. Once that layout is disabled at the end, the factors no
    // longer place anything.
    customPlot->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Preferred, 0, 2));
    customPlot->setMinimumSize(10, 10);
    customPlot->setSizeIncrement(10, 10);
    customPlot->setBaseSize(10, 10);
    customPlot->setEnabled(true);

    // Both number displays are children of the chart and belong to no layout, so they lie on top
    // of it at coordinates counted from its top left corner. This one reaches to x = 570 + 201 =
    // 771 and y = 360 + 91 = 451; a smaller chart cuts it off unless it is moved.
    magnifyXScaleNumber = named(new QLCDNumber(customPlot), "magnifyXScaleNumber");
    magnifyXScaleNumber->setGeometry(570, 360, 201, 91);
    QFont xFont(QStringLiteral("Consolas"), 18);
    xFont.setBold(true);
    magnifyXScaleNumber->setFont(xFont);
    magnifyXScaleNumber->setFrameShape(QFrame::NoFrame);
    magnifyXScaleNumber->setSegmentStyle(QLCDNumber::Flat);
    // The intValue property is written through QLCDNumber::display, so this shows 0.
    magnifyXScaleNumber->setProperty("intValue", QVariant(0));

    magnifyYScaleNumber = named(new QLCDNumber(customPlot), "magnifyYScaleNumber");
    magnifyYScaleNumber->setGeometry(10, 200, 201, 91);
    magnifyYScaleNumber->setFont(QFont(QStringLiteral("Consolas"), 18));
    magnifyYScaleNumber->setFrameShape(QFrame::NoFrame);
    magnifyYScaleNumber->setSegmentStyle(QLCDNumber::Flat);
    verticalLayout_5->addWidget(customPlot);

    layoutWidget = named(new QWidget(centralWidget), "layoutWidget");
    layoutWidget->setSizePolicy(policy(QSizePolicy::Preferred, QSizePolicy::Preferred, 0, 1));
    // Placed by fixed geometry inside layoutWidget, not by a layout. The row ends at x = 8 + 1554
    // = 1562 and y = 10 + 222 = 232, so layoutWidget must be at least that large to show it whole.
    // Wider boxes need a wider rectangle here.
    layoutWidget1 = named(new QWidget(layoutWidget), "layoutWidget1");
    layoutWidget1->setGeometry(8, 10, 1554, 222);
    horizontalLayout = spaced(new QHBoxLayout(layoutWidget1), "horizontalLayout", 0, 0);

    setupCurveInfoBox();
    setupAxisRangeBox();
    setupAdvancedBox();
    setupMathBox();

    verticalLayout_5->addWidget(layoutWidget);
    // The main window places chart and panel by hand for its window size
    // (reLocateCustomPlot, reLocateLayoutWidget); a live layout would undo it.
    verticalLayout_5->setEnabled(false);
    window->setCentralWidget(centralWidget);

    // Links fields from two different boxes, so it can only run after both box functions have
    // created them. pushButton_curve_split starts disabled, and Tab passes over it until it is
    // enabled.
    QWidget::setTabOrder(horizontalSlider_Param_2, doubleSpinBox_Param_2);
    QWidget::setTabOrder(doubleSpinBox_Param_2, pushButton_curve_split);
}

// Rows 4 to 6 form a table: row 4 holds the headings X, Y1, Y2 and Y3 in columns 1 to 4, row 5 the
// maxima and row 6 the minima. Grid positions are explicit, so the order of the calls does not
// move a widget, but Qt's default tab order follows the order of creation.
void VorlixWorkbenchPanel::setupCurveInfoBox()
{
    QWidget* box = groupBox_curve_info = groupBox(layoutWidget1, "groupBox_curve_info");
    verticalLayout_4 = spaced(new QVBoxLayout(box), "verticalLayout_4", 6, 11);
    // Created without a parent, so nothing owns this layout until verticalLayout_4 takes it at the
    // end of the function. Its widgets already have the box as parent and do not depend on that
    // step.
    gridLayout_3 = spaced(new QGridLayout(), "gridLayout_3", 6, -1);
    QGridLayout* g = gridLayout_3;

    g->addWidget(label_File = makeLabel(box, "label_File"), 0, 0);
    // The one field in this box that the user can edit; the others are read-only. It spans columns
    // 1 to 3.
    lineEdit_file_name = lineEdit(box, "lineEdit_file_name", QSize(350, 25), kCentred, false);
    g->addWidget(lineEdit_file_name, 0, 1, 1, 3);
    g->addWidget(label_3 = makeLabel(box, "label_3"), 4, 3);
    g->addWidget(label_11 = makeLabel(box, "label_11"), 4, 4);
    g->addWidget(label_9 = makeLabel(box, "label_9"), 5, 0);
    g->addWidget(lineEdit_curve_max_x = readOut(box, "lineEdit_curve_max_x", kRight), 5, 1);
    g->addWidget(lineEdit_curve_max_y = readOut(box, "lineEdit_curve_max_y", kRight), 5, 2);
    // lineEdit always sets an alignment, so the default is read from a temporary QLineEdit and
    // passed on. The two Y3 fields thus keep Qt's default alignment while the X, Y1 and Y2 values
    // are right-aligned.
    lineEdit_curve_max_y3 =
        lineEdit(box, "lineEdit_curve_max_y3", QSize(100, 25), QLineEdit().alignment(), true);
    g->addWidget(lineEdit_curve_max_y3, 5, 4);
    g->addWidget(label_13 = makeLabel(box, "label_13"), 6, 0);
    g->addWidget(lineEdit_curve_min_x = readOut(box, "lineEdit_curve_min_x", kRight), 6, 1);
    g->addWidget(lineEdit_curve_max_y2 = readOut(box, "lineEdit_curve_max_y2", kRight), 5, 3);
    g->addWidget(label = makeLabel(box, "label"), 1, 0);
    g->addWidget(lineEdit_curve_name = readOut(box, "lineEdit_curve_name", kCentred), 1, 1);
    g->addWidget(lineEdit_curve_count = readOut(box, "lineEdit_curve_count", kCentred), 1, 3);
    g->addWidget(label_2 = makeLabel(box, "label_2"), 1, 2);
    g->addWidget(label_CurveInfo_Vertical = makeLabel(box, "label_CurveInfo_Vertical"), 4, 2);
    g->addWidget(lineEdit_curve_min_y = readOut(box, "lineEdit_curve_min_y", kRight), 6, 2);
    lineEdit_curve_min_y3 =
        lineEdit(box, "lineEdit_curve_min_y3", QSize(100, 25), QLineEdit().alignment(), true);
    g->addWidget(lineEdit_curve_min_y3, 6, 4);
    lineEdit_curve_min_y2 = lineEdit(box, "lineEdit_curve_min_y2", QSize(100, 25), kRight, true);
    g->addWidget(lineEdit_curve_min_y2, 6, 3);
    g->addWidget(label_8 = makeLabel(box, "label_8"), 4, 1);
    g->addWidget(label_7 = makeLabel(box, "label_7"), 3, 0);
    checkBox_avgBoundaryLines = named(new QCheckBox(box), "checkBox_avgBoundaryLines");
    // Right-to-left direction puts the tick box after its text, next to the average value in
    // column 1.
    checkBox_avgBoundaryLines->setLayoutDirection(Qt::RightToLeft);
    g->addWidget(checkBox_avgBoundaryLines, 2, 0);
    lineEdit_curveAvgValue = lineEdit(box, "lineEdit_curveAvgValue", QSize(), kCentred, true);
    g->addWidget(lineEdit_curveAvgValue, 2, 1, 1, 2);
    lineEdit_curveDescription =
        lineEdit(box, "lineEdit_curveDescription", QSize(350, 25), kCentred, true);
    g->addWidget(lineEdit_curveDescription, 3, 1, 1, 3);
    g->addWidget(lineEdit_curve_MinMax = readOut(box, "lineEdit_curve_MinMax", kCentred), 2, 3);

    verticalLayout_4->addLayout(gridLayout_3);
    horizontalLayout->addWidget(box);
}

// Columns 2 to 5 stand for X, Y1, Y2 and Y3; the members named Yaxis without a number belong to
// Y1. Rows 1 to 4 hold the lock button, heading, maximum and minimum, so the maximum of Y2 is at
// row 3, column 4. Column 0 carries the check boxes and row captions.
void VorlixWorkbenchPanel::setupAxisRangeBox()
{
    QWidget* box = groupBox_Axis_range = groupBox(layoutWidget1, "groupBox_Axis_range");
    gridLayout_4 = spaced(new QGridLayout(box), "gridLayout_4", 6, 11);
    gridLayout = spaced(new QGridLayout(), "gridLayout", 6, -1);
    QGridLayout* g = gridLayout;
    const QSize edit(100, 25);
    const Qt::Alignment bottom = Qt::AlignBottom | Qt::AlignHCenter;
    // Caps the heading at 25 pixels high and aligns its text to the bottom, close to the field
    // under it. The X, Y1 and Y2 headings use it; the Y3 heading is a plain centred label without
    // the cap.
    auto rangeLabel = [box](const char* name, Qt::Alignment alignment) {
        QLabel* l = makeLabel(box, name, alignment);
        l->setMaximumHeight(25);
        return l;
    };

    g->addWidget(lineEdit_Y3axis_min = lineEdit(box, "lineEdit_Y3axis_min", edit, kRight, false), 4, 5);
    pushButton_Y3axis_lock = named(new QPushButton(box), "pushButton_Y3axis_lock");
    pushButton_Y3axis_lock->setMaximumSize(100, 25);
    g->addWidget(pushButton_Y3axis_lock, 1, 5);
    g->addWidget(lineEdit_Y3axis_max = lineEdit(box, "lineEdit_Y3axis_max", edit, kRight, false), 3, 5);
    g->addWidget(label_axisRange_Y3 = makeLabel(box, "label_axisRange_Y3"), 2, 5);
    g->addWidget(label_axisRange_X = rangeLabel("label_axisRange_X", bottom), 2, 2);
    g->addWidget(lineEdit_Yaxis_max = lineEdit(box, "lineEdit_Yaxis_max", edit, kRight, false), 3, 3);
    g->addWidget(lineEdit_Yaxis_min = lineEdit(box, "lineEdit_Yaxis_min", edit, kRight, false), 4, 3);
    g->addWidget(lineEdit_Xaxis_max = lineEdit(box, "lineEdit_Xaxis_max", edit, kRight, false), 3, 2);
    g->addWidget(lineEdit_Xaxis_min = lineEdit(box, "lineEdit_Xaxis_min", edit, kRight, false), 4, 2);
    g->addWidget(label_19 = makeLabel(box, "label_19"), 4, 0);
    g->addWidget(label_18 = makeLabel(box, "label_18"), 3, 0);
    g->addWidget(pushButton_Yaxis_lock = named(new QPushButton(box), "pushButton_Yaxis_lock"), 1, 3);
    g->addWidget(pushButton_Y2axis_lock = named(new QPushButton(box), "pushButton_Y2axis_lock"), 1, 4);
    g->addWidget(pushButton_Xaxis_lock = named(new QPushButton(box), "pushButton_Xaxis_lock"), 1, 2);
    g->addWidget(checkBox_SubGridLine = named(new QCheckBox(box), "checkBox_SubGridLine"), 2, 0);
    g->addWidget(lineEdit_Y2axis_min = lineEdit(box, "lineEdit_Y2axis_min", edit, kRight, false), 4, 4);
    g->addWidget(lineEdit_Y2axis_max = lineEdit(box, "lineEdit_Y2axis_max", edit, kRight, false), 3, 4);
    g->addWidget(checkBox_GridLine = named(new QCheckBox(box), "checkBox_GridLine"), 1, 0);
    g->addWidget(label_axisRange_Y2 = rangeLabel("label_axisRange_Y2", bottom), 2, 4);
    g->addWidget(label_axisRange_Y1 = rangeLabel("label_axisRange_Y1", bottom), 2, 3);
    g->addWidget(checkBox_ShowY3Axis = named(new QCheckBox(box), "checkBox_ShowY3Axis"), 0, 0);

    gridLayout_4->addLayout(gridLayout, 1, 0);
    horizontalLayout->addWidget(box);
}

// A vertical layout stacks widgets in the order they are added, so here, unlike in the grids,
// moving a call moves the widget on screen.
void VorlixWorkbenchPanel::setupAdvancedBox()
{
    QWidget* box = groupBox_curve_section = groupBox(layoutWidget1, "groupBox_curve_section");
    verticalLayout_3 = spaced(new QVBoxLayout(box), "verticalLayout_3", 6, 11);
    verticalLayout_3->addWidget(checkBox_AdvancedLocker =
                                    named(new QCheckBox(box), "checkBox_AdvancedLocker"));
    verticalLayout_3->addWidget(checkBox_LinePos = named(new QCheckBox(box), "checkBox_LinePos"));

    horizontalLayout_4 = spaced(new QHBoxLayout(), "horizontalLayout_4", 1, -1);
    // setContentsMargins replaces all four sides at once, so the current margins are read first to
    // carry top and right over while left and bottom become 0.
    const QMargins styleMargins = horizontalLayout_4->contentsMargins();
    horizontalLayout_4->setContentsMargins(0, styleMargins.top(), styleMargins.right(), 0);
    lineEdit_Xaxis_Pos = lineEdit(box, "lineEdit_Xaxis_Pos", QSize(), kRight, false);
    lineEdit_Xaxis_Pos->setSizePolicy(policy(QSizePolicy::Minimum, QSizePolicy::Fixed));
    // Limits the width only, since the field was made without a maximum size. The limit overrides
    // the size hint that the Minimum policy would otherwise hold as a lower bound.
    lineEdit_Xaxis_Pos->setMaximumWidth(50);
    horizontalLayout_4->addWidget(lineEdit_Xaxis_Pos);
    pushButton_Get_point = named(new QPushButton(box), "pushButton_Get_point");
    pushButton_Get_point->setMaximumWidth(30);
    horizontalLayout_4->addWidget(pushButton_Get_point);
    verticalLayout_3->addLayout(horizontalLayout_4);

    pushButton_curve_split = named(new QPushButton(box), "pushButton_curve_split");
    // Starts disabled, and nothing in this setup enables it; the same goes for
    // pushButton_curve_merge below.
    pushButton_curve_split->setEnabled(false);
    verticalLayout_3->addWidget(pushButton_curve_split);
    // Easily confused with pushButton_curve_merge: this one is labelled Merge curve and starts
    // enabled, the other is labelled Merge sections and starts disabled.
    pushButton_Merge_curve = named(new QPushButton(box), "pushButton_Merge_curve");
    verticalLayout_3->addWidget(pushButton_Merge_curve);
    pushButton_curve_merge = named(new QPushButton(box), "pushButton_curve_merge");
    pushButton_curve_merge->setEnabled(false);
    verticalLayout_3->addWidget(pushButton_curve_merge);
    pushButton_Math_enable = named(new QPushButton(box), "pushButton_Math_enable");
    verticalLayout_3->addWidget(pushButton_Math_enable);

    horizontalLayout->addWidget(box);
}

// Each of rows 2 to 5 has a caption in column 0, a slider in column 1 and a number field in column
// 3. The Param numbers do not follow the rows: from the top they run 1, 4, 2, 3. No signals are
// connected here, so this function alone does not make a slider and its field follow each other.
void VorlixWorkbenchPanel::setupMathBox()
{
    QWidget* box = groupBox_math_operation = groupBox(layoutWidget1, "groupBox_math_operation");
    groupBox_math_operation->setEnabled(true);
    verticalLayout = spaced(new QVBoxLayout(box), "verticalLayout", 6, 11);
    gridLayout_2 = spaced(new QGridLayout(), "gridLayout_2", 6, -1);
    QGridLayout* g = gridLayout_2;

    g->addWidget(label_10 = fixedLabel(box, "label_10"), 3, 0);
    // QSlider holds whole numbers, and its range matches the spin box below at 100 steps per unit:
    // 1 against 0.01, 10000 against 100, and the start 1000 against 10.00. Changing one range or
    // start value means changing the other.
    g->addWidget(horizontalSlider_Param_4 = slider(box, "horizontalSlider_Param_4", 1, 10000, 1000), 3, 1);
    horizontalLayout_2 = spaced(new QHBoxLayout(), "horizontalLayout_2", 6, -1);
    doubleSpinBox_Param_4 = spinBox(box, "doubleSpinBox_Param_4", 49, 0.01, 100, 2, 10.0);
    doubleSpinBox_Param_4->setSingleStep(0.01);
    horizontalLayout_2->addWidget(doubleSpinBox_Param_4);
    lineEdit_pointpitch = lineEdit(box, "lineEdit_pointpitch", QSize(32, 22), kCentred, true);
    lineEdit_pointpitch->setSizePolicy(policy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    horizontalLayout_2->addWidget(lineEdit_pointpitch);
    g->addLayout(horizontalLayout_2, 3, 3);
    // Covers 200 to 1200, while doubleSpinBox_Param_1 accepts 5 to 50000. A typed 5000 handed to
    // this slider would be clamped to 1200, so the slider cannot stand in for the field's value.
    g->addWidget(horizontalSlider_Param_1 = slider(box, "horizontalSlider_Param_1", 200, 1200, 500), 2, 1);
    horizontalSlider_Param_1->setTickPosition(QSlider::NoTicks);
    g->addWidget(label_4 = fixedLabel(box, "label_4"), 2, 0);
    // Slider and field share the range 0 to 120 in whole steps, and both start at the upper end.
    g->addWidget(doubleSpinBox_Param_2 = spinBox(box, "doubleSpinBox_Param_2", 81, 0, 120, 0, 120), 4, 3);
    g->addWidget(label_6 = fixedLabel(box, "label_6"), 5, 0);
    adjustBG_pushbutton = named(new QPushButton(box), "adjustBG_pushbutton");
    adjustBG_pushbutton->setSizePolicy(policy(QSizePolicy::Maximum, QSizePolicy::Fixed));
    adjustBG_pushbutton->setEnabled(true);
    adjustBG_pushbutton->setFlat(false);
    // Auto-default, like the setDefault call at the end of retranslatePanel, governs which button
    // the Enter key presses in a QDialog.
    adjustBG_pushbutton->setAutoDefault(false);
    g->addWidget(adjustBG_pushbutton, 6, 1);
    g->addWidget(horizontalSlider_Param_2 = slider(box, "horizontalSlider_Param_2", 0, 120, 120), 4, 1);
    horizontalLayout_3 = spaced(new QHBoxLayout(), "horizontalLayout_3", 6, -1);
    doubleSpinBox_Param_1 = spinBox(box, "doubleSpinBox_Param_1", 81, 5, 50000, 0, 500);
    horizontalLayout_3->addWidget(doubleSpinBox_Param_1);
    mathOperation_addPoint_checkBox = named(new QCheckBox(box), "mathOperation_addPoint_checkBox");
    mathOperation_addPoint_checkBox->setMaximumWidth(30);
    horizontalLayout_3->addWidget(mathOperation_addPoint_checkBox);
    g->addLayout(horizontalLayout_3, 2, 3);
    g->addWidget(doubleSpinBox_Param_3 = spinBox(box, "doubleSpinBox_Param_3", 81, 0, 100, 0, 0), 5, 3);
    label_math_active = named(new QLabel(box), "label_math_active");
    label_math_active->setEnabled(false);
    QFont activeFont;
    activeFont.setPointSize(10);
    activeFont.setBold(true);
    activeFont.setStrikeOut(false);
    // The font is set here, but the red colour comes from the rich text in retranslatePanel, so a
    // translation has to keep the span to stay red.
    label_math_active->setFont(activeFont);
    label_math_active->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    g->addWidget(label_math_active, 6, 0);
    g->addWidget(label_5 = fixedLabel(box, "label_5"), 4, 0);
    g->addWidget(horizontalSlider_Param_3 = slider(box, "horizontalSlider_Param_3", 0, 30, 1), 5, 1);
    horizontalLayout_6 = spaced(new QHBoxLayout(), "horizontalLayout_6", 6, -1);
    // Built by hand because the spinBox helper makes a QDoubleSpinBox and this value is a whole
    // number. The size policy, size limit and alignment repeat the helper's, so a change to the
    // common look has to be made in both places.
    spinBox_BGlayer = named(new QSpinBox(box), "spinBox_BGlayer");
    spinBox_BGlayer->setSizePolicy(policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    spinBox_BGlayer->setMaximumSize(81, 20);
    spinBox_BGlayer->setAlignment(kCentred);
    spinBox_BGlayer->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    spinBox_BGlayer->setRange(1, 15);
    spinBox_BGlayer->setValue(5);
    horizontalLayout_6->addWidget(spinBox_BGlayer);
    // Has no caption, so the tool tip set in retranslatePanel is its only explanation on screen.
    checkBox_BG_reference_interval = named(new QCheckBox(box), "checkBox_BG_reference_interval");
    horizontalLayout_6->addWidget(checkBox_BG_reference_interval);
    g->addLayout(horizontalLayout_6, 6, 3);

    verticalLayout->addLayout(gridLayout_2);
    horizontalLayout->addWidget(box);
}

// Only writes to existing widgets and creates none, so it can run again after a new translator is
// installed. The window argument is not used.
void VorlixWorkbenchPanel::retranslatePanel(QMainWindow*)
{
    // Looks each string up under the context VorlixWorkbench, which must match the one in the
    // translation files. The source text is the key: if it is edited, the old translation is no
    // longer found and the source text itself is shown.
    auto tr = [](const char* text) {
        return QCoreApplication::translate("VorlixWorkbench", text);
    };
    customPlot->setToolTip(tr("test"));

    groupBox_curve_info->setTitle(tr("Curve Information"));
    label_File->setText(tr("File"));
    label_3->setText(tr("Y2"));
    label_11->setText(tr("Y3"));
    label_9->setText(tr("Max"));
    label_13->setText(tr("Min"));
    label->setText(tr("Element"));
    label_2->setText(tr("Data Point"));
    label_CurveInfo_Vertical->setText(tr("Y1"));
    label_8->setText(tr("X"));
    label_7->setText(tr("Annotation"));
    checkBox_avgBoundaryLines->setText(tr("Average"));
    lineEdit_curve_MinMax->setToolTip(
        tr("<html><head/><body><p>Max point pitch / Min point pitch</p></body></html>"));

    groupBox_Axis_range->setTitle(tr("Axis Range"));
    // All four lock buttons use the same key, so one translation serves them all. Max, Min, X, Y1,
    // Y2 and Y3 are likewise shared between this box and the curve box.
    pushButton_Y3axis_lock->setText(tr("Lock"));
    label_axisRange_Y3->setText(tr("Y3"));
    label_axisRange_X->setText(tr("X"));
    label_19->setText(tr("Min"));
    label_18->setText(tr("Max"));
    pushButton_Yaxis_lock->setText(tr("Lock"));
    pushButton_Y2axis_lock->setText(tr("Lock"));
    pushButton_Xaxis_lock->setText(tr("Lock"));
    checkBox_SubGridLine->setText(tr("SubGrid Line"));
    checkBox_GridLine->setText(tr("Grid Line"));
    label_axisRange_Y2->setText(tr("Y2"));
    label_axisRange_Y1->setText(tr("Y1"));
    checkBox_ShowY3Axis->setText(tr("Show Y3"));

    groupBox_curve_section->setTitle(tr("Advanced"));
    checkBox_AdvancedLocker->setText(tr("Locked"));
    checkBox_LinePos->setText(tr("Split Line"));
    pushButton_Get_point->setText(tr("Get"));
    pushButton_curve_split->setText(tr("Split curve"));
    pushButton_Merge_curve->setText(tr("Merge curve"));
    pushButton_curve_merge->setText(tr("Merge sections"));
    pushButton_Math_enable->setText(tr("Enable Math"));

    groupBox_math_operation->setTitle(tr("Mathematical Operation"));
    // The leading space in this and the other slider captions is part of the lookup key; removing
    // it would lose the translation.
    label_10->setText(tr(" Point Pitch"));
    // This is a start value, not a caption, and it agrees with the 10.0 that doubleSpinBox_Param_4
    // starts with. Every call writes it again, replacing what the field showed.
    lineEdit_pointpitch->setText(tr("10.00"));
    label_4->setText(tr(" Point (number)"));
    label_6->setText(tr(" Smooth (iterations)"));
    adjustBG_pushbutton->setText(tr("Adjust BG"));
    mathOperation_addPoint_checkBox->setText(QString());
    label_math_active->setText(tr("<html><head/><body><p><span style=\" "
                                  "color:#ff0000;\">ENABLED!</span></p></body></html>"));
    label_5->setText(tr(" Noise figure (dB)"));
    checkBox_BG_reference_interval->setToolTip(
        tr("<html><head/><body><p>Reference interval</p></body></html>"));
    checkBox_BG_reference_interval->setText(QString());
    adjustBG_pushbutton->setDefault(false);
}

} // namespace Ui
