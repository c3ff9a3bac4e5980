#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class AnalysisHost;
class AnalyzeWindow;
class QCheckBox;
class QLabel;
class QVBoxLayout;
class SComboBox;
class SInputWidget;

// A titled, growing list of input rows that the analysis windows embed to
// take a value (or two) per depth interval. Rows can be chained so that one
// row's right boundary is the next row's left boundary ("Linked"), and rows
// that share a tag can be made to share their numbers ("Locked", with a
// colour per tag). The list writes and reads itself as one JSON object, and
// builds the segment tag text that a result curve keeps to tell which
// factor and constant apply between which of its points.
class SInputListWidget : public QWidget
{
    Q_OBJECT
public:
    // More distinct tags than colours cannot be locked.
    static const QStringList tagColors;

    SInputListWidget(AnalyzeWindow* parent, AnalysisHost* host);

    AnalysisHost* host = nullptr;
    AnalyzeWindow* analyzeWindow = nullptr;
    QVBoxLayout* inputWidgetLayout = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* createdElementLabel = nullptr;
    QLabel* element1Label = nullptr;
    QLabel* element2Label = nullptr;
    SComboBox* element1ComboBox = nullptr;
    SComboBox* element2ComboBox = nullptr;
    QCheckBox* linkedAllCheckBox = nullptr;
    QCheckBox* lockedCheckBox = nullptr;
    // What rows added later start with.
    QString label1Text = QStringLiteral("Label1");
    QString label2Text = QStringLiteral("Label2");
    QString defaultInput1Text;
    bool input1Visible = true;
    bool input2Visible = true;

    // The rows in layout order.
    QList<SInputWidget*> inputWidgets() const;

    void setElement1Visible(bool visible);
    void setElement2Visible(bool visible);
    void setInput1Visible(bool visible);
    void setInput2Visible(bool visible);
    // Of the first row with that tag; 1, respectively 0, when none has it.
    double getInput1ByTag(const QString& tag) const;
    double getInput2ByTag(const QString& tag) const;
    // The distinct tags in order of first appearance (case-sensitive).
    QStringList getTagList() const;
    QList<double> getLBListByTag(const QString& tag) const;
    QList<double> getRBListByTag(const QString& tag) const;
    // One segment tag per distinct tag, with the boundaries as point indices
    // of the element 1 curve (-1 each without such a curve).
    QString getSegmentTagString() const;
    QJsonObject toJsonObject() const;
    // Appends the saved rows after the present ones, then links, lock and
    // element choices as saved. The rows keep their saved numbers: a locked
    // list copies nothing while it loads.
    void loadJsonObject(QJsonObject object);

signals:
    void linkedAllCheckBoxClicked(bool checked);
    void lockedCheckBoxChecked(bool checked);
    void tagTextChanged(QString tagText, QString changedText, QString widget);
    void inputTextEditingFinished();

public slots:
    // Only while the list is locked, and not while it loads.
    void emitTagTextChanged(QString tagText, QString changedText, QString widget);
    void emitLinkedAllCheckBoxClicked(bool checked);
    void lockedCheckBoxClicked(bool checked);
    SInputWidget* addInputButtonClicked();
    void linkCheckBoxRB_toNextCheckBoxLB(QCheckBox* checkedLinkCheckBox);
    void emitInputTextEditingFinished();

protected:
    // Every row's boundary lines leave the chart with the list.
    void closeEvent(QCloseEvent* event) override;

private:
    SInputWidget* firstRowTagged(const QString& tag) const;

    bool m_loading = false;
};
