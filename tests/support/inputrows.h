#pragma once

#include <QString>
#include <QStringList>

#include "quantification/sboundarylineedit.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/sinputwidget.h"
#include "quantification/slineedit.h"

// Rows of the input lists as a test types them and reads them back.

// A new row of the list with its boundaries, factor, constant (left as the
// row has it when null) and tag typed in.
inline SInputWidget* addInputRow(SInputListWidget* list, const QString& lb, const QString& rb,
                                 const QString& factor, const QString& constant = QString(),
                                 const QString& tag = QStringLiteral("Layer"))
{
    SInputWidget* row = list->addInputButtonClicked();
    row->LBLineEdit->setText(lb);
    row->RBLineEdit->setText(rb);
    row->lineEdit1->setText(factor);
    if (!constant.isNull())
        row->lineEdit2->setText(constant);
    row->tagLineEdit->setText(tag);
    return row;
}

// Each row as "LB|RB|factor|constant|tag".
inline QStringList inputRowTexts(const SInputListWidget* list)
{
    QStringList texts;
    for (const SInputWidget* row : list->inputWidgets())
        texts << QStringList{row->LBLineEdit->text(), row->RBLineEdit->text(),
                             row->lineEdit1->text(), row->lineEdit2->text(),
                             row->tagLineEdit->text()}
                     .join(QLatin1Char('|'));
    return texts;
}

// The focus reaching an input, as the input reports it.
inline void focusInput(SLineEdit* edit)
{
    emit edit->gotFocus(edit);
}
