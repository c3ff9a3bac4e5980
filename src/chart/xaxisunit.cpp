/*
 * Keeps a small table of depth units with a flag on the one in force, and turns pairs of units
 * into conversion factors. A change through setUnit moves the flag and then signals the old and
 * new names, so that listeners can rescale what they hold. No depths are stored or converted here.
 */
#include "chart/xaxisunit.h"

#include <QStringList>

namespace {
// U+00C5, not the Angstrom sign U+212B: files and labels carry this one.
const QString kAngstrom = QStringLiteral("\u00C5");
} // namespace

XAxisUnit::XAxisUnit()
    : m_units{{kAngstrom, 10000, false},
              {QStringLiteral("nm"), 1000, true},
              {QStringLiteral("um"), 1, false},
              {QStringLiteral("cm"), 0.0001, false}}
{
}

XAxisUnit::~XAxisUnit() = default;

QString XAxisUnit::getUnit(QString brackets) const
{
    for (const Unit& unit : m_units) {
        if (!unit.selected)
            continue;
        if (brackets.size() == 2)
            return brackets.at(0) + unit.name + brackets.at(1);
        return unit.name;
    }
    return QStringLiteral("error");
}

void XAxisUnit::setUnit(QString unit)
{
    if (!isUnitExisted(unit))
        return;
    // The old name must be read before the flag moves. The signal follows the move, so a slot that
    // calls getUnit already sees the new unit.
    const QString old = getUnit();
    setSelected(unit);
    if (old != unit)
        emit unitChanged(old, unit);
}

void XAxisUnit::setUnit_noSignal(QString unit)
{
    if (isUnitExisted(unit))
        setSelected(unit);
}

void XAxisUnit::setSelected(QString unit)
{
    for (Unit& entry : m_units)
        entry.selected = entry.name == unit;
}

void XAxisUnit::clearSelected()
{
    for (Unit& entry : m_units)
        entry.selected = false;
}

double XAxisUnit::getFactor(QString unit) const
{
    // Only factor lookups accept "A"; setUnit ignores it.
    if (unit == QLatin1String("A"))
        unit = kAngstrom;
    for (const Unit& entry : m_units)
        if (entry.name == unit)
            return entry.factor;
    return 0;
}

double XAxisUnit::getTransformFactor(QString fromUnit, QString toUnit) const
{
    const double from = getFactor(fromUnit);
    const double to = getFactor(toUnit);
    // 0 stands for an unknown unit. Returning 1 avoids a division by zero and leaves depths
    // unchanged.
    if (from == 0 || to == 0)
        return 1;
    // From nm to Å this is 10000 / 1000 = 10.
    return to / from;
}

bool XAxisUnit::isUnitExisted(QString unit) const
{
    for (const Unit& entry : m_units)
        if (entry.name == unit)
            return true;
    return false;
}

QStringList XAxisUnit::unitNames() const
{
    QStringList names;
    for (const Unit& entry : m_units)
        names << entry.name;
    return names;
}
