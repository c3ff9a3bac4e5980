#pragma once

#include <QColor>
#include <QString>
#include <optional>

// The text key under which an undo snapshot stores one curve: index, name,
// "[:]" and the curve's whole displayed state as tags, together with the
// window-wide state of the moment (interaction mode, red point, math values,
// legend-clicked curve, x unit) and the action text of the push.
//
// Written order after "[:]": _FIX, _SY2/_SY3, _HIDE, _BARE, _SELECTED, mode,
// _mPoint key, _#rrggbb, _L length, _@NN, _MS NN, _T height, _GNN,
// _H#rrggbb, _Log text, _Math_points/_Math_noise/_Math_smooth,
// _LegendClickedGraph name, _FC tooltip _FC, _XU unit _XU, _YU unit _YU, _End.
//
// The shared state tags are read through CurveTags; absent tags read as
// absent (nullopt), so that a rebuild leaves that state as a new graph has it.
struct SnapshotKey
{
    // The interaction mode as the key records it; Point writes no tag.
    enum class Mode { Point, CurveShift, CurveMagnify, Window };

    int index = 0;
    QString name;

    bool isProtected = false;
    int valueAxis = 1; // 1, 2 or 3
    bool hidden = false;
    bool bare = false; // the marker is switched off
    bool selected = false;
    Mode mode = Mode::Window;
    std::optional<double> redPointKey; // the red point sits on this curve here
    std::optional<QColor> color;       // written as black when absent
    std::optional<double> length;      // written as 0 when absent
    std::optional<int> markerShape;    // written as 00 when absent
    std::optional<int> markerSize;     // written only when present
    std::optional<double> height;      // written as 0 when absent
    std::optional<int> groupId;        // written as 00 when absent
    std::optional<QColor> highlightColor;
    QString actionText;
    std::optional<double> mathPoints;
    std::optional<double> mathNoise;
    std::optional<double> mathSmooth;
    std::optional<QString> legendClickedName;
    std::optional<QString> tooltip; // written only when it packs to some text
    std::optional<QString> xUnit;
    std::optional<QString> yUnit;

    // Keys of one snapshot share one index width, so that they sort in chart
    // order: three digits, more only for charts of over a thousand graphs.
    static int indexWidthFor(int graphCount);

    QString toText(int indexWidth = 3) const;
    static SnapshotKey fromText(const QString& key, int indexWidth = 3);

    // The curve name of a key alone, as fromText reads it, without reading
    // the tags.
    static QString nameOf(const QString& key, int indexWidth = 3);

    // The action text of a key, as the history menu shows it; empty when the
    // key carries none.
    static QString actionTextOf(const QString& key, int indexWidth = 3);

private:
    // Position of the "[:]" that ends the name: the first one followed by
    // the written tag layout, so that a name holding "[:]" survives.
    static int separatorPos(const QString& key, int indexWidth);
};
