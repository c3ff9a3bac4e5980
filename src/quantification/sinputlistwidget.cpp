/*
 * Keeps a growing column of input rows and turns it into numbers per tag, a segment tag text and a
 * JSON object. The rows are kept in inputWidgetLayout alone, and the tag, boundary, save, link and
 * lock code walks that layout, so a row taken out of it drops out of the results at once. Edited
 * numbers travel in a circle: a row reports the change, the list passes it on while locked, and
 * the rows with the same tag take it over. Linking joins a row's right boundary to the left one of
 * the row below, so both must be in the layout first.
 */
#include "quantification/sinputlistwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/analyzewindow.h"
#include "analysis/layouthelpers.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "numerics/curvesampling.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/scombobox.h"
#include "quantification/sinputwidget.h"
#include "rework/segmenttags.h"

// A tag's place in getTagList() picks its colour here. With these 13 entries a list of 13 distinct
// tags can be locked and one of 14 is refused.
const QStringList SInputListWidget::tagColors = {
    QStringLiteral("#C9CBA3"), QStringLiteral("#FFE1A8"), QStringLiteral("#E26D5C"),
    QStringLiteral("#723D46"), QStringLiteral("#7678ED"), QStringLiteral("#F7B801"),
    QStringLiteral("#4F772D"), QStringLiteral("#284B63"), QStringLiteral("#3C6E71"),
    QStringLiteral("#F35B04"), QStringLiteral("#4ECDC4"), QStringLiteral("#FF6B6B"),
    QStringLiteral("#FFE66D")};

namespace {
void paintRow(QWidget* row, const QColor& color)
{
    QPalette palette = row->palette();
    palette.setColor(QPalette::All, QPalette::Window, color);
    row->setPalette(palette);
    // A child widget does not paint its Window colour by itself, so without this the new palette
    // would not show.
    row->setAutoFillBackground(true);
}
} // namespace

SInputListWidget::SInputListWidget(AnalyzeWindow* parent, AnalysisHost* mainHost)
    : QWidget(parent), host(mainHost), analyzeWindow(parent)
{
    // Closing the list also deletes it, so a pointer kept elsewhere must not be used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    inputWidgetLayout = new QVBoxLayout();
    titleLabel = new SettingsRowCaption(QStringLiteral("title"), this);
    createdElementLabel = new SettingsRowCaption(QStringLiteral("createdElementLabel"), this);
    SettingsRowCaption::setColoured(createdElementLabel, QColor(242, 147, 18), Qt::white);
    createdElementLabel->hide();
    element1Label = new SettingsRowCaption(QStringLiteral("element1"), this);
    element2Label = new SettingsRowCaption(QStringLiteral("element2"), this);
    element1ComboBox = createCurveNameComboBox(this, host);
    element2ComboBox = createCurveNameComboBox(this, host);
    for (SComboBox* box : {element1ComboBox, element2ComboBox}) {
        box->setMinimumWidth(85);
        box->setMaximumWidth(85);
    }
    linkedAllCheckBox = new SettingsRowButton<QCheckBox>(QStringLiteral("Linked"), this);
    lockedCheckBox = new SettingsRowButton<QCheckBox>(QStringLiteral("Locked"), this);
    auto* addButton = new SettingsRowButton<QPushButton>(QStringLiteral("+"), this);

    auto* header = new QHBoxLayout();
    header->addWidget(createdElementLabel);
    header->addStretch();
    header->addWidget(element1Label);
    header->addWidget(element1ComboBox);
    header->addWidget(element2Label);
    header->addWidget(element2ComboBox);
    header->addWidget(linkedAllCheckBox);
    header->addWidget(lockedCheckBox);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel);
    layout->addLayout(header);
    layout->addLayout(inputWidgetLayout);
    layout->addWidget(addButton);

    connect(addButton, &QPushButton::clicked, this, &SInputListWidget::addInputButtonClicked);
    // The signal is clicked, which setChecked() does not emit. Code can therefore set this box
    // without ticking or unticking the box of each row.
    connect(linkedAllCheckBox, &QCheckBox::clicked, this,
            &SInputListWidget::emitLinkedAllCheckBoxClicked);
    connect(lockedCheckBox, &QCheckBox::clicked, this, &SInputListWidget::lockedCheckBoxClicked);
}

QList<SInputWidget*> SInputListWidget::inputWidgets() const
{
    // The layout is the one record of the rows. Their order in it is the order for tags, saving
    // and linking.
    return widgetsOfLayout<SInputWidget>(inputWidgetLayout);
}

void SInputListWidget::setElement1Visible(bool visible)
{
    element1Label->setVisible(visible);
    element1ComboBox->setVisible(visible);
}

void SInputListWidget::setElement2Visible(bool visible)
{
    element2Label->setVisible(visible);
    element2ComboBox->setVisible(visible);
}

void SInputListWidget::setInput1Visible(bool visible)
{
    // Only remembered for rows added later; the present rows stay as they are.
    input1Visible = visible;
}

void SInputListWidget::setInput2Visible(bool visible)
{
    input2Visible = visible;
}

SInputWidget* SInputListWidget::firstRowTagged(const QString& tag) const
{
    for (SInputWidget* row : inputWidgets())
        if (row->tagLineEdit->text() == tag)
            return row;
    return nullptr;
}

double SInputListWidget::getInput1ByTag(const QString& tag) const
{
    const SInputWidget* row = firstRowTagged(tag);
    return row ? row->lineEdit1->text().toDouble() : 1.0;
}

double SInputListWidget::getInput2ByTag(const QString& tag) const
{
    const SInputWidget* row = firstRowTagged(tag);
    return row ? row->lineEdit2->text().toDouble() : 0.0;
}

QStringList SInputListWidget::getTagList() const
{
    // The order matters to callers: the position of a tag selects its colour and is the index
    // handed on with its segment tag. Rows tagged A, B, A give the list A, B.
    QStringList tags;
    for (SInputWidget* row : inputWidgets())
        if (!tags.contains(row->tagLineEdit->text()))
            tags.append(row->tagLineEdit->text());
    return tags;
}

QList<double> SInputListWidget::getLBListByTag(const QString& tag) const
{
    // One value per row with this tag, in row order. getRBListByTag() walks the rows the same way,
    // so entries at the same position in both lists belong to the same row.
    QList<double> values;
    for (SInputWidget* row : inputWidgets())
        if (row->tagLineEdit->text() == tag)
            values.append(row->LBLineEdit->text().toDouble());
    return values;
}

QList<double> SInputListWidget::getRBListByTag(const QString& tag) const
{
    QList<double> values;
    for (SInputWidget* row : inputWidgets())
        if (row->tagLineEdit->text() == tag)
            values.append(row->RBLineEdit->text().toDouble());
    return values;
}

QString SInputListWidget::getSegmentTagString() const
{
    // Without a host, or when no curve has the chosen name, curve stays null and each boundary
    // below becomes -1.
    QCPGraph* curve = host ? host->curveSet().find(element1ComboBox->currentText()) : nullptr;
    const CurveView view = curve ? curveView(curve) : CurveView();
    // Left boundaries go to the first point right of them, right
    // boundaries to the last point at or left of them.
    const auto indices = [&](const QList<double>& positions, bool left) {
        QList<double> result;
        for (double position : positions)
            result.append(!curve ? -1
                          : left ? CurveSampling::firstIndexRightOf(view, position)
                                 : CurveSampling::lastIndexAtOrLeft(view, position));
        return result;
    };
    QString text;
    const QStringList tags = getTagList();
    // Several rows of one tag become one segment tag with several intervals. Rows A 0 to 10, B 10
    // to 20 and A 20 to 30 give A the left positions 0, 20 and the right positions 10, 30. Its two
    // inputs come from the first A row.
    for (int i = 0; i < tags.size(); ++i)
        text += createSegmentTagString(getInput1ByTag(tags[i]), getInput2ByTag(tags[i]),
                                       indices(getLBListByTag(tags[i]), true),
                                       indices(getRBListByTag(tags[i]), false), 1, i);
    return text;
}

QJsonObject SInputListWidget::toJsonObject() const
{
    QJsonArray rows;
    for (SInputWidget* row : inputWidgets())
        rows.append(row->toJsonObject());
    QJsonObject object;
    object.insert(QStringLiteral("type"), QStringLiteral("SInputListWidget"));
    object.insert(QStringLiteral("inputWidgetList"), rows);
    object.insert(QStringLiteral("element1"), element1ComboBox->currentText());
    object.insert(QStringLiteral("element2"), element2ComboBox->currentText());
    object.insert(QStringLiteral("linkedAllCheckBox"), linkedAllCheckBox->isChecked());
    object.insert(QStringLiteral("lockedCheckBox"), lockedCheckBox->isChecked());
    return object;
}

void SInputListWidget::loadJsonObject(QJsonObject object)
{
    const HiddenWhileFilling hidden(this);
    // A loaded row takes its numbers before its tag: under the lock they
    // would reach the rows of the tag it has until then.
    m_loading = true;
    // A missing or wrongly typed entry reads as an empty array, so no row is added.
    for (const QJsonValue& row : object.value(QStringLiteral("inputWidgetList")).toArray())
        addInputButtonClicked()->loadJsonObject(row.toObject());
    m_loading = false;
    // setChecked() emits no clicked, so the rows keep the Linked states just loaded for them.
    linkedAllCheckBox->setChecked(object.value(QStringLiteral("linkedAllCheckBox")).toBool());
    // Loading ticks the boxes without making connections, so the links are made here. All rows
    // must exist by now, as a link needs the row below. Linking also copies the right boundary
    // into that row's left input, so a differing saved text there gives way.
    for (SInputWidget* row : inputWidgets())
        if (row->linkedCheckBox->isChecked())
            linkCheckBoxRB_toNextCheckBoxLB(row->linkedCheckBox);
    lockedCheckBox->setChecked(object.value(QStringLiteral("lockedCheckBox")).toBool());
    // Called by hand because setChecked() emits no clicked. It colours the rows, tells the
    // listeners, and takes the tick away again if there are too many tags.
    lockedCheckBoxClicked(lockedCheckBox->isChecked());
    // The box is editable, so a saved name that is not among its items still stands as its text.
    element1ComboBox->setCurrentText(object.value(QStringLiteral("element1")).toString());
    element2ComboBox->setCurrentText(object.value(QStringLiteral("element2")).toString());
}

void SInputListWidget::emitTagTextChanged(QString tagText, QString changedText, QString widget)
{
    // The signal reaches the sending row too. Setting a text that is already there emits nothing,
    // so the circle ends once the rows of the tag agree.
    if (lockedCheckBox->isChecked() && !m_loading)
        emit tagTextChanged(tagText, changedText, widget);
}

void SInputListWidget::emitLinkedAllCheckBoxClicked(bool checked)
{
    emit linkedAllCheckBoxClicked(checked);
}

void SInputListWidget::lockedCheckBoxClicked(bool checked)
{
    const QList<SInputWidget*> rows = inputWidgets();
    if (checked) {
        // An empty tag counts as a category of its own.
        const QStringList tags = getTagList();
        if (tags.size() > tagColors.size()) {
            if (host)
                host->messages().tell(QStringLiteral("Too many category, please call manager for help."),
                              QStringLiteral("Warning"));
            // This emits no clicked and the function returns here, so the rows keep their colours
            // and lockedCheckBoxChecked is not sent.
            lockedCheckBox->setChecked(false);
            return;
        }
        // Rows with an empty tag are painted transparent, yet the empty tag still uses up its
        // place. With the tags "" and "A", A gets the second colour.
        for (int i = 0; i < tags.size(); ++i) {
            const QColor color(tagColors[i]);
            qCDebug(lcTrace).noquote() << "tag: " + tags[i] + " colorname: " + color.name();
            for (SInputWidget* row : rows)
                if (row->tagLineEdit->text() == tags[i])
                    paintRow(row, tags[i].isEmpty() ? QColor(Qt::transparent) : color);
        }
    } else {
        for (SInputWidget* row : rows)
            paintRow(row, QColor(Qt::transparent));
    }
    emit lockedCheckBoxChecked(checked);
}

SInputWidget* SInputListWidget::addInputButtonClicked()
{
    auto* row = new SInputWidget(this, host);
    row->label1->setText(label1Text);
    row->label2->setText(label2Text);
    row->setInput1Visible(input1Visible);
    row->setInput2Visible(input2Visible);
    // Set before the row's signals are connected to the list. Otherwise, in a locked list, this
    // default would be copied into the other rows that carry the tag a new row starts with.
    row->lineEdit1->setText(defaultInput1Text);
    row->LBLineEdit->defaultPosition = 0.0;
    // A new row reaches to the end of the element 1 curve.
    const QString element = element1ComboBox->currentText();
    // Points are sorted by key, so the one before constEnd() has the largest. The test for an
    // empty curve is needed because there is no such point then.
    if (QCPGraph* curve = (host && !element.isEmpty()) ? host->curveSet().find(element) : nullptr)
        if (!curve->data()->isEmpty())
            row->RBLineEdit->defaultPosition = (curve->data()->constEnd() - 1)->key;
    // The layout makes the row a child of the list and puts it last, which makes it the next row
    // of the one above.
    inputWidgetLayout->addWidget(row);
    connect(row, &SInputWidget::tagTextChanged, this, &SInputListWidget::emitTagTextChanged);
    connect(row, &SInputWidget::linkedCheckBoxChecked, this,
            &SInputListWidget::linkCheckBoxRB_toNextCheckBoxLB);
    connect(row, &SInputWidget::inputTextEditingFinished, this,
            &SInputListWidget::emitInputTextEditingFinished);
    return row;
}

void SInputListWidget::linkCheckBoxRB_toNextCheckBoxLB(QCheckBox* checkedLinkCheckBox)
{
    if (!checkedLinkCheckBox)
        return;
    const bool checked = checkedLinkCheckBox->isChecked();
    // Unticking one row means that not all are linked any more. No clicked is emitted here, so the
    // links of the other rows stay.
    if (!checked)
        linkedAllCheckBox->setChecked(false);
    const QList<SInputWidget*> rows = inputWidgets();
    int found = -1;
    // The last row is left out because nothing follows it. Of three rows only the first two can be
    // found, and a tick on the third makes no link.
    for (int i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]->linkedCheckBox == checkedLinkCheckBox)
            found = i;
    if (found < 0) {
        qCDebug(lcTrace) << " Return because of !found";
        return;
    }
    SInputWidget* row = rows[found];
    SInputWidget* next = rows[found + 1];
    if (!checked) {
        row->unlinkFromNext();
        return;
    }
    // The connections made below carry later changes only, so the present text is copied first to
    // start both inputs equal.
    next->setLBLineEditText(row->RBLineEdit->text());
    if (host)
        host->chartItems().redraw();
    row->linkToNext(next);
}

void SInputListWidget::emitInputTextEditingFinished()
{
    emit inputTextEditingFinished();
}

void SInputListWidget::closeEvent(QCloseEvent* event)
{
    // Qt sends no close event to child widgets when their parent closes. Each row is closed here
    // so that its own closeEvent() runs.
    for (SInputWidget* row : inputWidgets())
        row->close();
    QWidget::closeEvent(event);
}
