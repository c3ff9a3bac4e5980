#pragma once

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

// Helpers of the windows that rearrange the rows their bases built.

// Hides the widget of every item from position first on, descending into
// the items that are layouts themselves (from their first item).
void hideLayoutItemsFrom(QLayout* layout, int first);
// Takes every item out of the layout: widgets are scheduled for deletion,
// sub-layouts deleted the same way; then the layout itself is deleted.
void deleteLayoutRecursively(QLayout* layout);

// The widgets of kind Row that stand in the layout, in its order; other
// items are passed over. Empty for no layout.
template <class Row> QList<Row*> widgetsOfLayout(const QLayout* layout)
{
    QList<Row*> rows;
    for (int i = 0; layout && i < layout->count(); ++i)
        if (auto* row = qobject_cast<Row*>(layout->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

// The last widget of kind Row in the layout, or null: the walk stops at it.
template <class Row> Row* lastWidgetOfLayout(const QLayout* layout)
{
    for (int i = layout ? layout->count() - 1 : -1; i >= 0; --i)
        if (auto* row = qobject_cast<Row*>(layout->itemAt(i)->widget()))
            return row;
    return nullptr;
}

// While it lives, a shown widget that takes many rows at once stays hidden,
// and shows again when it goes. Rows added to a shown widget are each shown
// later by a queued call, and every one of those calls lays the whole widget
// out again: the cost of many rows grows with the square of their count.
// Added to a hidden widget they are shown and laid out together, once.
class HiddenWhileFilling
{
public:
    explicit HiddenWhileFilling(QWidget* widget);
    ~HiddenWhileFilling() { showAgain(); }
    HiddenWhileFilling(const HiddenWhileFilling&) = delete;
    HiddenWhileFilling& operator=(const HiddenWhileFilling&) = delete;
    // Before it goes.
    void showAgain();

private:
    QPointer<QWidget> m_hidden;
};
