#pragma once

class QLayout;

// Helpers of the windows that rearrange the rows their bases built.

// Hides the widget of every item from position first on, descending into
// the items that are layouts themselves (from their first item).
void hideLayoutItemsFrom(QLayout* layout, int first);
// Takes every item out of the layout: widgets are scheduled for deletion,
// sub-layouts deleted the same way; then the layout itself is deleted.
void deleteLayoutRecursively(QLayout* layout);
