#pragma once

#include <QList>
#include <QString>
#include <memory>

class CurveStore;
class QCPAbstractItem;
class QCPGraph;
class QDialog;
class QDoubleSpinBox;
class QWidget;
class TessalinePlot;
class WorkbookImportHost;
class XlsxCellTable;

// Workbooks and the chart: the import of ELEMENT, LABEL and REFERENCE
// sheets, the export of curves (with the chart picture) or of reference
// lines, and the batch conversion of workbooks into encrypted data files.
class WorkbookImport
{
public:
    WorkbookImport(TessalinePlot* plot, CurveStore& curves,
                   std::unique_ptr<WorkbookImportHost> host);
    ~WorkbookImport();
    WorkbookImport(const WorkbookImport&) = delete;
    WorkbookImport& operator=(const WorkbookImport&) = delete;

    // --- Import ---
    // The chosen sheets of the workbook onto the chart; a workbook that
    // cannot be read leaves the chart as it was.
    void importWorkbook(const QString& path);
    // Lower case, without "[" and "]".
    static QString unitText(const QString& unit);

    // --- Export ---
    // Curves, or reference lines where the host says so, to a workbook; an
    // empty name asks for one.
    void saveWorkbook(QString fileName, const QList<QCPGraph*>& graphs);

    // --- Conversion ---
    void convertChosenWorkbooks();
    void convertWorkbook(const QString& path);

    // The range question of the conversion, as powers of ten.
    struct RangeAnswer
    {
        int dialogResult = 0;
        double minExponent = 0;
        double maxExponent = 0;
    };
    RangeAnswer askRange(QWidget* parent, const QString& axisLabel, double lower, double upper);
    // Accepts the dialog when the upper bound is above the lower one, else warns.
    bool checkRange(QDialog* dialog, QDoubleSpinBox* minBox, QDoubleSpinBox* maxBox);

    // The last answer to the label-height question.
    QString labelHeight() const { return m_labelHeight; }

private:
    void finishOpen(const QString& titleText);
    void readCurveSheet(const QString& sheetName, const XlsxCellTable& table, bool oneSheet,
                        bool fitView);
    void readLabelSheet(const XlsxCellTable& table);
    void readReferenceSheet(const XlsxCellTable& table);
    QString axisName(QCPGraph* line) const;
    bool writeReferenceLineWorkbook(const QString& fileName, const QList<QCPGraph*>& graphs);
    bool writeCurveWorkbook(const QString& fileName, const QList<QCPGraph*>& graphs);
    void saveConvertedSheet(const QString& path, const QList<QCPGraph*>& graphs,
                            const QList<QCPAbstractItem*>& keptItems);
    void reportUnreadable(const QString& path, const QString& error);

    TessalinePlot* m_plot;
    CurveStore& m_curves;
    std::unique_ptr<WorkbookImportHost> m_host;
    QString m_labelHeight = QStringLiteral("0.8");
};
