#pragma once

#include <QString>

// Where an average-rectangle label re-reads the sputter rate and the RSF of
// its Mtx curves by name: the quantitative analysis window's inputs. 0 for a
// name that no input names or a text that is no number.
class MtxRateSource
{
public:
    virtual ~MtxRateSource() = default;
    virtual double getSR_byMtxName(const QString& name) const = 0;
    virtual double getRSF_byMtxName(const QString& name) const = 0;
};
