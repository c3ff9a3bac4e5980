#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <memory>

#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvehost.h"

class QCPGraph;
class VorlixWorkbench;

// Owns the offset curves of the opened files (one per curve, in the order of
// registration), the largest x of each file, and the one setting (start
// line, offset, multiplier) that the enabled offset curves share. Its
// signals keep the rows of the offset manager window and the element lists
// in step with its list.
class OffsetCurveManager : public QObject
{
    Q_OBJECT
public:
    // Without a host the curves keep their points and draw nothing on a chart.
    explicit OffsetCurveManager(std::unique_ptr<OffsetCurveHost> host = nullptr);
    // Deletes every offset curve, which takes its chart curves along; emits nothing.
    ~OffsetCurveManager() override;

    // Makes an offset curve for each (curve, file label) pair and records the
    // largest x of the curves for the first label. Lists of different
    // lengths, or empty ones, register nothing. Curves reopened from a
    // project take back the setting kept beside them, and the file's largest
    // x counts their untouched points and the largest x they were saved with.
    // A project may bring the curves of several files: then each label gets
    // the largest x of its own curves.
    void registerOpenedCurves(const QList<QCPGraph*>& graphs, const QList<QString>& fileNames,
                              const QHash<QCPGraph*, OffsetCurve::Reopened>& reopened = {},
                              bool fromProject = false);
    // The start lines of the offset curves: their places live in the curves'
    // kept settings, so no file writes them as reference lines.
    QSet<const QCPGraph*> startLines() const;
    // Whether an offset curve of the list carries this file label.
    bool isFileLabelInUse(const QString& fileName) const;
    // The "offsetCurve" member a project keeps beside the chart curve; empty
    // when the curve draws no offset curve, or one with nothing to keep.
    QJsonObject savedSetting(const QCPGraph* graph) const;
    // A part's name read as its offset curve's name ("Si-3_L" as "Si-3");
    // any other name as it stands.
    QString wholeCurveName(const QString& name) const;
    // After the chart was rebuilt from a snapshot: each offset curve takes the
    // chart curves of its name again (its two parts, or the whole curve), and
    // one whose curves are gone leaves with its rows.
    void reattachToChart();
    // The form that still names the window the curves belong to, for
    // callers not yet moved to the one above; the manager works through
    // the host it was made with.
    void reattachToChart(VorlixWorkbench*) { reattachToChart(); }

    // The curve's setting becomes the shared one and goes to every enabled curve.
    void synchronizeFrom(OffsetCurve* source);
    // Whether the shared multiplier goes to the enabled curves; off while
    // only the start line and the offset are edited (the window's "X").
    void setMultiplierSynchronized(bool synchronized) { m_multiplierSynchronized = synchronized; }
    bool isMultiplierSynchronized() const { return m_multiplierSynchronized; }
    // Whether the shared multiplier was taken from a curve on a logarithmic
    // axis: it only ever goes to curves on the same kind of axis, since a
    // factor there is a summand on a linear one.
    bool isMultiplierOnLogAxis() const { return m_multiplierOnLogAxis; }
    // While the enabled curves follow a setting, they leave their redraw to
    // the end of it.
    bool isRenewingAll() const { return m_renewDepth > 0; }
    // Writes the parts the pass left due, side by side.
    void writeDuePoints();
    void noteRenewed(OffsetCurve* offsetCurve);

signals:
    void removeOffsetCurveSignal_forOffsetCurveList(QList<OffsetCurve*>);
    void removeOffsetCurveSignal(OffsetCurve*);
    void addOffsetCurveSignal(OffsetCurve*);
    void offsetCurveCountChanged();

public slots:
    void setStartLinePos(double startLinePos);
    void setOffset(double offset);
    void setMultiplier(double multiplier);
    void setStartLinePos_Offset_Multiplier(double startLinePos, double offset, double multiplier);
    void setOffsetCurveSelected_at(int index, bool selected);
    void setMaxXPosOfFile(QString fileName, double maxXPos);
    int getNumber_of_offsetCurves() const;
    int getNumber_of_selectedOffsetCurves() const;
    // The first offset curve whose name, part name or start-line name is the given one.
    OffsetCurve* getOffsetCurve(QString curveName) const;
    QList<OffsetCurve*> getAll_offsetCurves() const;
    double getStartLinePos() const { return m_startLinePos; }
    double getOffset() const { return m_offset; }
    double getMultiplier() const { return m_multiplier; }
    // 0 for a file label without a record.
    double getMaxXPos_ofElementsInFile(QString fileName) const;
    bool isOffsetCurveExisted(OffsetCurve* offsetCurve) const;
    bool isOffsetCurveExisted(QString curveName) const;
    // The left part "_L" does not count: only the moving part is dragged.
    virtual bool isOffsetCurveSelected(QString curveName) const;
    bool isAnyOffsetCurveSelected() const;
    void addOffsetCurve(OffsetCurve* offsetCurve);
    void removeOffsetCurve(OffsetCurve* offsetCurve);
    void removeOffsetCurve(QString curveName);
    // The largest x of the files opened before stays.
    void removeAllOffsetCurves();
    void renewAllOffsetCurves_bySetting();
    virtual void renewAllOffsetCurves_byMouseDragging();
    virtual void renewSingleOffsetCurve_byMouseDragging(QString curveName);
    void synchronizeTo_selectedOffsetCurveSetting();
    void xUnitTransformation(double factor);
    void qDebugAllOffsetCurves() const;
    void emitOffsetCurveCountChanged();

private:
    // The first curve whose name or one of its part names is the given one.
    OffsetCurve* findByCurveName(const QString& curveName) const;
    void takeSetting(OffsetCurve* source);

    // Takes the start lines of these curves off the chart in one pass.
    void removeStartLines(const QList<OffsetCurve*>& curves);

    QList<OffsetCurve*> m_offsetCurves;
    std::unique_ptr<OffsetCurveHost> m_host;
    // The same curves, for the membership test of every registration.
    QSet<const OffsetCurve*> m_members;
    QMap<QString, double> m_maxXPosOfFile;
    double m_startLinePos = 0;
    double m_offset = 0;
    double m_multiplier = 1.0;
    bool m_multiplierOnLogAxis = true;
    bool m_multiplierSynchronized = true;
    int m_renewDepth = 0;
    QPointer<OffsetCurve> m_renewedInPass;
};
