/*
 * Builds one labelled rework selector and six reference selectors in a horizontal layout, and
 * reads or sets their texts. All boxes come from createCurvesComboBox, so they behave alike. The
 * shown text and the current item are separate: the constructor sets only the text, while
 * selectComboIndex changes the item.
 */
#include "rework/curveselectorrow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>

#include "platform/debugchannel.h"

// The order matters: entry 0 labels the rework selector and entry i + 1 reference selector i, so
// there must be referenceCount + 1 texts.
const QStringList CurveSelectorRow::labelTexts = {
    QStringLiteral("rework"),      QStringLiteral("reference"),   QStringLiteral("reference 2"),
    QStringLiteral("reference 3"), QStringLiteral("reference 4"), QStringLiteral("reference 5"),
    QStringLiteral("reference 6")};

CurveSelectorRow::CurveSelectorRow(QWidget* parent, const QStringList& reworkNames,
                                   const QStringList& referenceNames, const QString& reworkText,
                                   const QString& referenceText)
{
    for (const QString& text : labelTexts) {
        auto* label = new QLabel(text, parent);
        label->setAlignment(Qt::AlignHCenter);
        labels.append(label);
    }
    reworkSelector = createCurvesComboBox(parent, reworkNames);
    reworkSelector->setEditText(reworkText);
    for (int i = 0; i < referenceCount; ++i) {
        QComboBox* box = createCurvesComboBox(parent, referenceNames);
        box->setEditText(referenceText);
        referenceSelectors.append(box);
    }
    // The layout is given no parent here; it takes effect once the window installs it.
    layout = new QHBoxLayout;
    layout->addWidget(labels.at(0));
    layout->addWidget(reworkSelector);
    for (int i = 0; i < referenceCount; ++i) {
        layout->addWidget(labels.at(i + 1));
        layout->addWidget(referenceSelectors.at(i));
    }
}

QComboBox* CurveSelectorRow::createCurvesComboBox(QWidget* parent, const QStringList& names)
{
    auto* box = new QComboBox(parent);
    box->setEditable(true);
    box->addItems(names);
    // The completer belongs to the box and is deleted with it. It completes over its own copy of
    // the names, so items added to the box later are not suggested.
    auto* completer = new QCompleter(names, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    // The line edit exists only because the box was made editable above; otherwise lineEdit()
    // would be null.
    box->lineEdit()->setPlaceholderText(QStringLiteral("choose"));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(80);
    return box;
}

QStringList CurveSelectorRow::currentTexts() const
{
    QStringList texts{reworkSelector->currentText()};
    for (QComboBox* box : referenceSelectors)
        texts.append(box->currentText());
    return texts;
}

int CurveSelectorRow::selectComboIndex(QComboBox* box, const QString& name)
{
    // A null box counts as not found, so -1 also guards the call below.
    const int index = box ? box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    qCDebug(lcTrace) << "index=" << index;
    if (index != -1)
        box->setCurrentIndex(index);
    return index;
}
