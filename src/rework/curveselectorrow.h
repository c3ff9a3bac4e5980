#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QWidget;

// The row of curve selectors of the anchors align and local fine-tuning
// windows: "rework" with its selector, then "reference" ... "reference 6"
// with theirs. Each selector is an editable box over a list of curve names
// with a completer that ignores case; typed text never becomes an item.
// The row only holds the widgets; what an edit does is the window's.
class CurveSelectorRow
{
public:
    static constexpr int referenceCount = 6;
    static const QStringList labelTexts;

    // reworkNames: the rework selector's items; referenceNames: those of the
    // six reference selectors. The rework selector shows reworkText, each
    // reference selector referenceText, without changing its current item.
    CurveSelectorRow(QWidget* parent, const QStringList& reworkNames,
                     const QStringList& referenceNames, const QString& reworkText,
                     const QString& referenceText);

    static QComboBox* createCurvesComboBox(QWidget* parent, const QStringList& names);
    // The rework selector's text, then those of the reference selectors.
    QStringList currentTexts() const;
    // Makes the first item of the box that equals name (case-sensitive) its
    // current one; -1 when there is none, and the box is left alone.
    static int selectComboIndex(QComboBox* box, const QString& name);

    QHBoxLayout* layout = nullptr;
    QComboBox* reworkSelector = nullptr;
    QList<QComboBox*> referenceSelectors;
    QList<QLabel*> labels;
};
