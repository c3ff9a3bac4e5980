#pragma once

// Rows of the VCSEL windows filled in as a user types them, for the tests
// on the main window and on the fake host alike.
#include <QList>
#include <QString>
#include <QStringList>
#include <qcustomplot.h>

#include "calibration/engineerinputwidget.h"
#include "calibration/inputwidget.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationinputwidget.h"
#include "calibration/vcselaldepthcalibrationengineerinputwidget.h"
#include "quantification/scombobox.h"
#include "quantification/slineedit.h"

using ConcRow = VcselAlConcentrationCalibrationInputWidget;
using DepthRow = VcselAlDepthCalibrationEngineerInputWidget;

// --- VCSEL correction ---

inline InputWidget* addBlock(PcorVcselAnalysisWindow* window, const QString& a, const QString& b,
                             const QString& rsf = QStringLiteral("1"))
{
    InputWidget* block = window->addInputButtonClicked();
    block->aLineEdit->setText(a);
    block->bLineEdit->setText(b);
    block->RSFLineEdit->setText(rsf);
    return block;
}

inline EngineerInputWidget* addRow(InputWidget* block, const QString& element, const QString& ref1,
                                   const QString& percentage = QStringLiteral("50"),
                                   const QString& max1 = QStringLiteral("4"),
                                   const QString& max2 = QStringLiteral("10"))
{
    EngineerInputWidget* row = block->addEnginnerInputLayoutButtonClicked();
    row->elementComboBox->setCurrentText(element);
    row->ref1ComboBox->setCurrentText(ref1);
    row->percentageLineEdit->setText(percentage);
    row->max1LineEdit->setText(max1);
    row->max2LineEdit->setText(max2);
    return row;
}

inline QStringList texts(const QList<EngineerInputWidget*>& rows,
                         SLineEdit* EngineerInputWidget::*edit)
{
    QStringList all;
    for (const EngineerInputWidget* row : rows)
        all << (row->*edit)->text();
    return all;
}

// --- VCSEL Al calibration ---

inline double lineKey(const QCPGraph* line)
{
    return line->data()->constBegin()->key;
}

inline void fill(ConcRow* row, const QString& element, const QString& rsf1, const QString& rsf2,
                 const QString& ref1, const QString& lb, const QString& rb, const QString& ref2)
{
    row->elementComboBox->setCurrentText(element);
    row->rsf1LineEdit->setText(rsf1);
    row->rsf2LineEdit->setText(rsf2);
    row->ref1ComboBox->setCurrentText(ref1);
    row->leftBoundaryLineEdit->setText(lb);
    row->rightBoundaryLineEdit->setText(rb);
    row->ref2ComboBox->setCurrentText(ref2);
}

inline void fill(DepthRow* row, const QString& element, const QString& percent,
                 const QString& depth, const QString& lb, const QString& rb)
{
    row->elementComboBox->setCurrentText(element);
    row->percentCurveComboBox->setCurrentText(percent);
    row->depthLineEdit->setText(depth);
    row->leftBoundaryLineEdit->setText(lb);
    row->rightBoundaryLineEdit->setText(rb);
}
