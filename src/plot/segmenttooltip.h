#pragma once

#include <QString>
#include <functional>

// A graph's tooltip text that reports different values over different depth
// ranges: "T0_F<f>F_C<c>C" for the whole curve, then segments
// "T<k>_F<f>F_C<c>C_L<i>L<j>L_R<m>R<n>R" whose index pairs (i, m), (j, n)
// give the data points bounding each range. The quantification windows build
// them; the background rework reads them back.
class SegmentToolTip
{
public:
    // Whether the text is a segment tooltip at all.
    static bool isSegmented(const QString& toolTip);
    // The text shown at depth key: the text unchanged when it is not
    // segmented, else "f: " + f + " c: " + c of the first later segment whose
    // range holds key (bounds included), or of segment 0. keyAt gives the key
    // of a data point by index (0 for an index outside the data).
    static QString textAt(const QString& toolTip, double key,
                          const std::function<double(int)>& keyAt);
};
