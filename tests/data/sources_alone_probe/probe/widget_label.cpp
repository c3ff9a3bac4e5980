// Its own header first, which does not compile alone: the source reports it.
#include "probe/widget_label.h"

#include <QWidget>

QString labelOf(const QWidget* widget)
{
    return widget->objectName();
}
