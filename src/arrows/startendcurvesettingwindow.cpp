/*
 * Lets the user name the start and end curves of one arrow and writes the names to it on
 * confirmation. The boxes open with the arrow's own names or, where it has none, with those
 * remembered in the shared arrow store. Ticking the hidden check box turns the arrow into an MQW
 * arrow, which gives it a serial number, makes both boxes agree and raises the store's MQW count;
 * unticking takes the mark and the count back. The arrow can vanish while the window is open, so
 * the slots that use it call arrowAlive first.
 */
#include "arrows/startendcurvesettingwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrows.h"
#include "chart/curvestore.h"
#include "platform/debugchannel.h"
#include "platform/workbenchsignals.h"

namespace {

const char* const mqwBoxText = "MQW Align Arrow";

QHBoxLayout* labelledRow(const QString& text, QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(text));
    row->addWidget(field, 1);
    return row;
}

} // namespace

StartEndCurveSettingWindow::StartEndCurveSettingWindow(ChartArrows& arrows, ArrowData* arrow)
    : QWidget(nullptr, Qt::WindowStaysOnTopHint), chartArrows(arrows), arrow(arrow)
{
    setWindowTitle(QStringLiteral("Start Curve / End Curve Setting Window"));
    setAttribute(Qt::WA_DeleteOnClose);

    const QStringList names = chartArrows.curves().legendNames();
    const QString startName = arrow->getStartCurveName();
    const QString endName = arrow->getEndCurveName();
    startCurveComboBox =
        makeCurveBox(names, startName.isEmpty() ? getLastStartCurveName() : startName);
    endCurveComboBox = makeCurveBox(names, endName.isEmpty() ? getLastEndCurveName() : endName);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labelledRow(QStringLiteral("Start Curve"), startCurveComboBox));
    layout->addLayout(labelledRow(QStringLiteral("End Curve"), endCurveComboBox));
    layout->addWidget(new QLabel(QStringLiteral("ArrowCreator: ") + arrow->getArrowCreator()));
    layout->addWidget(new QLabel(QStringLiteral("ArrowMemo: ") + arrow->getArrowMemo()));
    auto* confirmed = new QPushButton(QStringLiteral("Confirmed"));
    confirmed->setObjectName(QStringLiteral("confirmedButton"));
    layout->addWidget(confirmed);

    // Kept out of the layout and hidden: they mirror the arrow only.
    mqwAlignArrowCheckBox = new QCheckBox(QString::fromLatin1(mqwBoxText), this);
    mqwAlignArrowCheckBox->hide();
    // The mark is restored before stateChanged is connected, further down. Connected earlier,
    // setChecked would run the slot, which would ask for a new serial number and count the same
    // arrow again.
    if (arrow->isMQWAlignArrow()) {
        mqwAlignArrowCheckBox->setChecked(true);
        mqwAlignArrowCheckBox->setText(QString::fromLatin1(mqwBoxText) + QLatin1Char(' ') +
                                       QString::number(arrow->getMqwSerialNum()));
    }
    auto* idLabel = new QLabel(QStringLiteral("ArrowId:") + arrow->getArrowId(), this);
    idLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    idLabel->hide();
    (new QLabel(QStringLiteral("MatchScore: ") + QString::number(arrow->getMatchScore(), 'g', 6), this))
        ->hide();
    (new QLabel(QStringLiteral("ArrowSource: ") + arrow->getArrowSource(), this))->hide();

    connect(confirmed, &QPushButton::clicked, this,
            &StartEndCurveSettingWindow::confirmedButton_clicked);
    connect(&chartArrows.notices(), &WorkbenchSignals::openSaveWarningDialogStatus, this,
            &StartEndCurveSettingWindow::changeWindowStaysOnTopFlag);
    connect(mqwAlignArrowCheckBox, &QCheckBox::stateChanged, this,
            &StartEndCurveSettingWindow::mqwCheckBoxStateChanged);
    qCDebug(lcTrace).noquote() << arrow->getArrowInfo();
}

StartEndCurveSettingWindow::~StartEndCurveSettingWindow() = default;

QComboBox* StartEndCurveSettingWindow::makeCurveBox(const QStringList& names, const QString& shown)
{
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(names);
    auto* completer = new QCompleter(names, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    // Comes after addItems, which selects the first entry when the box was empty and puts it in
    // the edit field. The shown name need not be in the list.
    box->setEditText(shown);
    box->setMinimumWidth(180);
    return box;
}

void StartEndCurveSettingWindow::setLastStartCurveName(const QString& name)
{
    // The name goes to the store because this window is deleted on closing, while the next one
    // still needs it.
    chartArrows.store().lastStartCurveName = name;
}

void StartEndCurveSettingWindow::setLastEndCurveName(const QString& name)
{
    chartArrows.store().lastEndCurveName = name;
}

QString StartEndCurveSettingWindow::getLastStartCurveName() const
{
    return chartArrows.store().lastStartCurveName;
}

QString StartEndCurveSettingWindow::getLastEndCurveName() const
{
    return chartArrows.store().lastEndCurveName;
}

bool StartEndCurveSettingWindow::arrowAlive()
{
    // The QPointer turns null when the arrow is destroyed. Closing only schedules the deletion of
    // the window, so the calling slot can still return normally.
    if (arrow)
        return true;
    close();
    return false;
}

void StartEndCurveSettingWindow::confirmedButton_clicked()
{
    if (!arrowAlive())
        return;
    const QString startText = startCurveComboBox->currentText();
    const QString endText = endCurveComboBox->currentText();
    const bool mqw = mqwAlignArrowCheckBox->isChecked();
    // Only ordinary arrows need both names in the legend. On a failure the window stays open and
    // the arrow keeps its old names.
    if (!mqw && (!chartArrows.curves().isInLegend(startText) ||
                 !chartArrows.curves().isInLegend(endText))) {
        chartArrows.warn(
            QStringLiteral("Please type a curveName that exists in vorlix legend, thank you"));
        return;
    }
    arrow->setStartCurveName(startText.trimmed());
    arrow->setEndCurveName(endText.trimmed());
    arrow->markAsUserRevised();
    arrow->setSelected(false);
    chartArrows.redraw();
    // An odd count means that an MQW arrow still lacks its partner.
    if (chartArrows.store().mqwArrowCount % 2 == 1)
        chartArrows.showMqwPairNote();
    // An MQW arrow's names are remembered when the box is ticked, before one field is overwritten
    // with the other. Saving here could replace that pair with two equal names.
    if (!mqw) {
        setLastStartCurveName(startText);
        setLastEndCurveName(endText);
    }
    close();
}

void StartEndCurveSettingWindow::changeWindowStaysOnTopFlag(QString status)
{
    // "Opening" lowers the window beneath the others and "Closing" raises it again; another status
    // leaves the flags alone.
    if (status == QLatin1String("Opening"))
        setWindowFlags(Qt::WindowStaysOnBottomHint);
    else if (status == QLatin1String("Closing"))
        setWindowFlags(Qt::WindowStaysOnTopHint);
    // A change of flags hides the window.
    show();
}

void StartEndCurveSettingWindow::mqwCheckBoxStateChanged(int)
{
    mqwCheckBoxStateChangedRenew();
}

void StartEndCurveSettingWindow::mqwCheckBoxStateChangedRenew()
{
    qCDebug(lcTrace) << "void StartEndCurveSettingWindow::mqwCheckBoxStateChanged(int status) { START";
    if (!arrowAlive())
        return;
    if (mqwAlignArrowCheckBox->isChecked()) {
        // Remembered first, because one of the fields is overwritten below. With A and B in the
        // boxes, serial number 3 leaves A and A, number 4 leaves B and B, and the store keeps A
        // and B in both cases.
        setLastStartCurveName(startCurveComboBox->currentText());
        setLastEndCurveName(endCurveComboBox->currentText());
        const ArrowList single = chartArrows.store().singleActionArrowList;
        const QList<ArrowData*> mqwArrows = single.getMQWArrowList();
        qCDebug(lcTrace) << "mqwArrowList count: " << mqwArrows.size();
        for (const ArrowData* mqwArrow : mqwArrows)
            qCDebug(lcTrace) << "mqw serial num: " << mqwArrow->getMqwSerialNum();
        arrow->setMQWArrowStyle();
        arrow->setMqwSerialNum(single.getNextMqwSerialNum());
        mqwAlignArrowCheckBox->setText(QString::fromLatin1(mqwBoxText) + QLatin1Char(' ') +
                                       QString::number(arrow->getMqwSerialNum()));
        // The pair's two arrows run along one curve name.
        if (arrow->isMqwSerialNumOdd())
            endCurveComboBox->setEditText(startCurveComboBox->currentText());
        else
            startCurveComboBox->setEditText(endCurveComboBox->currentText());
        ++chartArrows.store().mqwArrowCount;
    } else {
        arrow->setNormalArrowStyle();
        arrow->setMqwSerialNum(0);
        mqwAlignArrowCheckBox->setText(QString::fromLatin1(mqwBoxText));
        // Takes back the increment made on ticking, since the count's parity decides about the
        // pair note and the anchor side.
        --chartArrows.store().mqwArrowCount;
    }
    chartArrows.redraw();
    qCDebug(lcTrace) << "void StartEndCurveSettingWindow::mqwCheckBoxStateChanged(int status) { END";
}

void StartEndCurveSettingWindow::showMQWAnchorCount()
{
    if (!arrowAlive())
        return;
    // An odd count, such as 3, selects side 1 and an even one, such as 4, side 0.
    const int side = chartArrows.store().mqwArrowCount % 2 != 0 ? 1 : 0;
    // mqwAnchors is given the arrow and not the boxes, so the current names have to be on the
    // arrow first.
    arrow->setStartCurveName(startCurveComboBox->currentText());
    arrow->setEndCurveName(endCurveComboBox->currentText());
    mqwAnchorCount = chartArrows.mqwAnchors(arrow, side).size();
    mqwAlignArrowCheckBox->setText(QString::fromLatin1(mqwBoxText) + QLatin1Char(' ') +
                                   (mqwAnchorCount ? QString::number(mqwAnchorCount) : QString()));
}
