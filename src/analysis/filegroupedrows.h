#pragma once

#include <QList>
#include <QString>

class OffsetCurve;

// The rows of a window that shows one row per offset curve, grouped under a
// header per opened file: the rows in the order they were added, and the file
// label of the group the last row joined. Groups are runs of one file label
// in that order, so a label seen before opens a new group when another came
// between. Row is a widget with getOffsetCurve() and getOffsetCurveFileName().
template <class Row>
class FileGroupedRows
{
public:
    const QList<Row*>& rows() const { return m_rows; }

    // Whether a row of this label opens a new group, so its header goes
    // first; the label becomes that of the group the next row joins.
    bool opensGroup(const QString& fileName)
    {
        const bool opens = fileName != m_lastFileName;
        m_lastFileName = fileName;
        return opens;
    }
    void append(Row* row) { m_rows.append(row); }
    void clear()
    {
        m_rows.clear();
        m_lastFileName.clear();
    }

    // Closes and lets go the offset curve's row, giving its file label;
    // false when the curve has no row.
    bool closeRowOf(const OffsetCurve* offsetCurve, QString* fileName)
    {
        for (int i = 0; i < m_rows.size(); ++i) {
            Row* row = m_rows.at(i);
            if (row->getOffsetCurve() != offsetCurve)
                continue;
            *fileName = row->getOffsetCurveFileName();
            m_rows.removeAt(i);
            row->close();
            row->deleteLater();
            return true;
        }
        return false;
    }

    // True when no row has that file label (and for no rows at all).
    bool noRowOfFile(const QString& fileName) const
    {
        for (const Row* row : m_rows)
            if (row->getOffsetCurveFileName() == fileName)
                return false;
        return true;
    }

private:
    QList<Row*> m_rows;
    QString m_lastFileName;
};
