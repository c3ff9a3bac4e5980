#pragma once

#include <QString>
#include <QVector>
#include <optional>

// The stretch that brings one source depth onto a destination depth: keys at
// or right of a line are scaled about it (by a magnification on a linear depth
// axis, by a power on a logarithmic one), keys left of it stay.
struct AnchorStretch
{
    double line = 0.0;
    double power = 1.0;
    double magnify = 1.0;

    // The stretch of s onto d from the line (a negative line counts as 0).
    // None when it would be infinite, zero, negative or turn the order over:
    // s or d on or left of the line, or, on a logarithmic axis, a distance
    // of exactly one from the line.
    static std::optional<AnchorStretch> make(double s, double d, double line, bool xLog);

    double map(double key) const;
    // Maps ascending keys in place.
    void mapAscending(QVector<double>& keys) const;
};

// A run of anchor stretches planned on the anchors' depths alone, before any
// curve moves, so that a refused anchor leaves every curve as it was. Each
// anchor names the groups its two curves move with (a curve that no stretch
// may move has a group of its own).
class AnchorStretchPlan
{
public:
    struct Anchor
    {
        int srcGroup = 0;
        double srcKey = 0.0; // the depth before any stretch of the plan
        int desGroup = 0;
        double desKey = 0.0;
    };
    struct Step
    {
        int group = 0;
        AnchorStretch stretch;
    };
    // How the line moves after a placed anchor: always one left of it, or
    // one left after even and one right after odd anchors.
    enum class NextLine { OneLeft, Alternating };

    // Plans the anchors in order from the start line. An anchor left of the
    // line is passed over; one already in place takes no stretch. False, with the index of the refused anchor, when
    // one cannot be stretched.
    bool plan(const QVector<Anchor>& anchors, double startLine, NextLine rule, bool xLog);

    const QVector<Step>& steps() const { return m_steps; }
    double finalLine() const { return m_line; }
    int refusedAnchor() const { return m_refused; }
    // The depth a key of a curve of the group reaches after all steps.
    double mapped(int group, double key) const { return mappedUpTo(group, key, m_steps.size()); }
    // Maps ascending keys of one curve of the group through its steps, in place.
    void mapKeys(int group, QVector<double>& keys) const;

private:
    double mappedUpTo(int group, double key, int stepCount) const;

    QVector<Step> m_steps;
    double m_line = 0.0;
    int m_refused = -1;
};
