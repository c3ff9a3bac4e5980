#pragma once

// A factor that stretches depths (magnify x, scale x, a product of
// multiplies): it must be a finite number of at least 0.001 on any axis,
// since 0 folds the curve onto one depth, a negative factor turns it round
// and infinity leaves no numbers. A factor that is not such a number is
// refused and the last valid one stays.
class DepthStretchFactor
{
public:
    static constexpr double smallest = 0.001;

    explicit DepthStretchFactor(double start = 1.0) : m_value(start) {}

    static bool isValid(double factor);
    // Takes the factor when it is valid; returns the factor in force.
    double accept(double factor);
    double value() const { return m_value; }

private:
    double m_value;
};
