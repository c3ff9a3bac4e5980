// The workbook slots of the main window, forwarded to its WorkbookImport.
#include "app/vorlixworkbench.h"

#include "files/workbookimport.h"

void VorlixWorkbench::importXlsxWorkbook(QString xlsxFilePath)
{
    m_workbooks->importWorkbook(xlsxFilePath);
}

// The text is made by a static function, so this does not touch m_workbooks, unlike the other
// slots here.
QString VorlixWorkbench::formatXlsxUnitInfo(QString unit)
{
    return WorkbookImport::unitText(unit);
}

void VorlixWorkbench::dataSave_toXlsx(QString fileName, QList<QCPGraph*> graphs)
{
    m_workbooks->saveWorkbook(fileName, graphs);
}

void VorlixWorkbench::on_actionTo_TSL_triggered()
{
    m_workbooks->convertChosenWorkbooks();
}

VorlixWorkbench::AxisInputResult VorlixWorkbench::showdoubleDialog(QWidget* parent, QString Ylabel,
                                                                   double ymin, double ymax)
{
    const WorkbookImport::RangeAnswer answer = m_workbooks->askRange(parent, Ylabel, ymin, ymax);
    // The values are placed by position, so AxisInputResult has to keep the order dialog result,
    // minimum, maximum. The bounds come back as exponents, not as axis values.
    return {answer.dialogResult, answer.minExponent, answer.maxExponent};
}
