#pragma once

#include <QColor>
#include <QString>
#include <optional>

// A curve's state as it travels in the x column header of a curve table: the
// one vocabulary of state tags, read and written here only.
//
// Written order after the prefix "x": _FIX, _SY2/_SY3, _HIDE, _#rrggbb,
// _H#rrggbb, _@NN, _GNN, _XU..._XU, _XR..._XR, _Y1RL..._Y1RL, _Y2RL..._Y2RL,
// _FC..._FC (curve text file only, when the tooltip is not empty), _YU..._YU.
// Read only: _BARE, _M word _M, _W width _W, _SRP.
struct CurveTags
{
    struct Range
    {
        double lower = 0;
        double upper = 0;
    };
    struct AxisLabelRange
    {
        QString label;
        Range range;
    };

    bool isProtected = false;
    int valueAxis = 1; // 1, 2 or 3
    bool hidden = false;
    std::optional<QColor> color;          // written as black when absent
    std::optional<QColor> highlightColor; // written as black when absent
    std::optional<int> markerShape;       // written as 00 when absent
    std::optional<int> groupId;           // written as 00 when absent
    std::optional<QString> xUnit;
    std::optional<Range> xRange;
    std::optional<AxisLabelRange> y1;
    std::optional<AxisLabelRange> y2;
    std::optional<QString> tooltip;
    std::optional<QString> yUnit;

    // Read-only tags.
    bool bare = false;
    bool srp = false;
    std::optional<QString> markerWord;
    std::optional<int> penWidth; // 0 to maxPenWidth, as the pen-width menu offers
    static constexpr int maxPenWidth = 3;

    // The tags that the undo snapshot keys carry too, and the forms of their
    // values, so that both speak one vocabulary.
    static const QString tagFix, tagAxis2, tagAxis3, tagHide, tagBare, tagXUnit, tagYUnit,
        tagTooltip, tagHighlight, tagMarkerShape, tagGroup;
    // "#rrggbb", black when absent or invalid; "NN", 00 when absent.
    static QString colorText(const std::optional<QColor>& color);
    static QString twoDigitText(const std::optional<int>& value);

    bool markerShown() const { return markerWord && *markerWord == QLatin1String("show"); }

    enum class Form {
        CurveText,     // every tag
        OlderEncrypted // every tag but the tooltip
    };
    // "x" followed by the tags. Blanks and tabs never appear in the result,
    // since the reader splits headers at them.
    QString toHeaderField(Form form = Form::CurveText) const;
    // The tags of one x column header (tabs and blanks already split off).
    static CurveTags fromHeaderField(const QString& field);

    // The tooltip as the tag carries it and back.
    static QString packTooltip(const QString& tooltip);
    static QString unpackTooltip(const QString& packed);

    // Whether a file name names a snapshot file of the working space
    // ("undo_temp..." or 1.txt to 100.txt): reloading one keeps the user's axes.
    static bool isPreservedUndoFile(const QString& fileName);

    // Factor of the depth unit "to" divided by that of "from", from the
    // factors of XAxisUnit; 1 when either is not one of its four unit names.
    static double xUnitTransformFactor(const QString& from, const QString& to);
    // The notice for x unit tags that name none of the four depth units
    // (an "s" of a sputter time, say): such x values are read unchanged, in
    // the chart's unit, and saved again under that unit's name. Empty when
    // every tag names a depth unit or is empty.
    static QString unknownXUnitNotice(const QStringList& xUnits, const QString& chartUnit,
                                      const QString& path);
};
