#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

// The depth unit of a chart: the four known units with their factors and
// the one unit in force. Analysis windows read it to print units and to
// convert depths; the readers select the unit stored in a file.
class XAxisUnit : public QObject
{
    Q_OBJECT
public:
    XAxisUnit();
    ~XAxisUnit() override;

    // The unit in force, or "error" when none is. A two-character brackets
    // text wraps the name: "()" gives "(nm)"; any other gives the bare name.
    QString getUnit(QString brackets = QString()) const;
    // Selects one of the four units; emits unitChanged when it differs from
    // the unit in force. Other names are ignored.
    void setUnit(QString unit);
    // The same without the signal (for rebuilding a chart that already holds
    // its curves in the stored unit).
    void setUnit_noSignal(QString unit);
    // Clears every flag, then sets the flag of every unit named unit.
    void setSelected(QString unit);
    void clearSelected();
    // How many of the unit make one micrometre; "A" counts as "Å"; 0 for others.
    double getFactor(QString unit) const;
    // The factor that turns a depth in fromUnit into toUnit; 1 when either
    // unit is unknown.
    double getTransformFactor(QString fromUnit, QString toUnit) const;
    bool isUnitExisted(QString unit) const;

    // The four unit names in their fixed order ("Å", "nm", "um", "cm").
    QStringList unitNames() const;

signals:
    void unitChanged(QString fromUnit, QString toUnit);

private:
    struct Unit
    {
        QString name;
        double factor;
        bool selected;
    };
    QVector<Unit> m_units;
};
