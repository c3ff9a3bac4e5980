// The main window's alignment slots: one-line forwarders to the feature
// alignment it owns (src/features), under the names that the step executor,
// the rework windows and the other subsystems call.
#include "app/vorlixworkbench.h"

#include "app/workbenchalignmenthost.h"
#include "features/featurealignment.h"

// Builds the alignment on the first call and hands out the same object from then on, so a window
// that never aligns anything never creates one. The slots that use it need no set-up call of their
// own, but even a simple query may be the call that builds it.
FeatureAlignment& VorlixWorkbench::featureAlignment()
{
    if (!m_featureAlignment) {
        auto host = std::make_unique<WorkbenchAlignmentHost>(*this);
        // Taken before the move below: once ownership has passed on, host may be empty and must
        // not be dereferenced, while the heap object stays at its address and roles still refers
        // to it.
        WorkbenchAlignmentHost& roles = *host;
        // One host object serves three parameters, once as the owned host and twice as a role. The
        // member is set only after the constructor returns, so nothing run inside the constructor
        // may call featureAlignment(): it would still find null and start building a second
        // alignment.
        m_featureAlignment = new FeatureAlignment(std::move(host), roles, roles, undo, this);
    }
    return *m_featureAlignment;
}

QString VorlixWorkbench::arrowListAlign(ArrowList arrowList)
{
    return featureAlignment().arrowAlignment().arrowListAlign(arrowList);
}

// The rework curve comes before the reference curve. Both are QCPGraph pointers, so a swapped pair
// still compiles, and neither is tested for null here.
QString VorlixWorkbench::doPointToPointAlign(int manipulate_id, QCPGraph* reworkCurve,
                                             QCPGraph* referenceCurve)
{
    return featureAlignment().arrowAlignment().doPointToPointAlign(manipulate_id, reworkCurve,
                                                                   referenceCurve);
}

// Takes no list, unlike arrowListAlign(), so the alignment has to reach the arrows by itself.
QString VorlixWorkbench::doAlignBy88TotalArrowList()
{
    return featureAlignment().arrowAlignment().doAlignBy88TotalArrowList();
}

QString VorlixWorkbench::doTalvik88PointToPointAlign()
{
    return featureAlignment().arrowAlignment().doTalvik88PointToPointAlign();
}

// Goes to arrowAlignment(), while doAtomicUnitAlign() goes to procedures(). They are separate
// entry points, so look at both when the a.u. align changes.
QString VorlixWorkbench::doAPIAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().arrowAlignment().doAPIAtomicUnitAlign(srcCurve, desCurve);
}

// The step id comes first and the auto-process id second, the reverse of do_GroupAlign(). Both are
// ints, so the compiler accepts a swap: step 3 of process 7 is passed as 3, 7 here but as 7, 3
// there. Nothing is returned, so the caller cannot read the outcome from this call.
void VorlixWorkbench::doManipulateExecute(int manipulate_id, int autoProcess_id,
                                          QStringList manipulateDetail)
{
    featureAlignment().executor().run(manipulate_id, autoProcess_id, manipulateDetail);
}

// Calls StepProcesses directly instead of going through featureAlignment(), so a name check does
// not build the alignment. All three arguments are strings; the process name sits between the
// source and the target.
bool VorlixWorkbench::misMatch_checking(QString srcName, QString processName, QString desName)
{
    return StepProcesses::misMatch_checking(srcName, processName, desName);
}

// The anchors live in the alignment and outlast a single slot call, so they stay until something
// clears them. On a window without an alignment this builds one, just to clear its collection.
void VorlixWorkbench::clear_AnchorsCollection()
{
    featureAlignment().anchorsCollection.clear();
}

// In-4 is levelled through the a.u. align panel of the window given.
QString VorlixWorkbench::doAtomicUnitAlign_forIn_4(VorlixWorkbench* vorlix, QString srcCurveName,
                                                   QString desCurveName)
{
    // A missing window is reported as text, not by a crash: for the curve In-4 the result is
    // "fail__ a.u. align of In-4 has no main window".
    if (!vorlix)
        return QStringLiteral("fail__ a.u. align of ") + srcCurveName +
               QStringLiteral(" has no main window");
    // Uses the alignment of the window passed in, which need not be this one, and builds it there
    // if that window has none yet.
    return vorlix->featureAlignment().procedures().doAtomicUnitAlign_forIn_4(srcCurveName,
                                                                             desCurveName);
}

double VorlixWorkbench::fx(QCPGraphData p1, QCPGraphData p2, double x, QCPAxis* yValueAxis)
{
    return featureAlignment().procedures().fx(p1, p2, x, yValueAxis);
}

double VorlixWorkbench::fx(QCPGraph* graph, double key)
{
    return featureAlignment().procedures().fx(graph, key);
}

// The point comes back by value, so changing the result does not move anything on the curve. The
// same holds for getHighestPoint() and getLowestPoint().
QCPGraphData VorlixWorkbench::binarySearchNearestQCPData(QCPGraph* graph, double key)
{
    return featureAlignment().procedures().binarySearchNearestQCPData(graph, key);
}

double VorlixWorkbench::get_pointPos_by_index(QCPGraph* curve, int targetPoint_index)
{
    return featureAlignment().procedures().get_pointPos_by_index(curve, targetPoint_index);
}

// The name is handed on as it is. Looking up the curve, and dealing with a name that fits none, is
// left to procedures().
double VorlixWorkbench::get_pointPos_by_index(QString curveName, int targetPoint_index)
{
    return featureAlignment().procedures().get_pointPos_by_index(curveName, targetPoint_index);
}

QCPGraphData VorlixWorkbench::getHighestPoint(QCPGraph* graph)
{
    return featureAlignment().procedures().getHighestPoint(graph);
}

QCPGraphData VorlixWorkbench::getLowestPoint(QCPGraph* graph)
{
    return featureAlignment().procedures().getLowestPoint(graph);
}

bool VorlixWorkbench::checkNull(QCPGraph* graph)
{
    return featureAlignment().procedures().checkNull(graph);
}

// Returns the raw pointer exactly as procedures() gave it, with no copy made and nothing freed
// here. Check there who owns the list before deleting or keeping it.
QList<double>* VorlixWorkbench::getCrossPoints_posX_List(QCPGraph* graph, double horizonPos,
                                                         double boundaryLeft, double boundaryRight,
                                                         bool countTouching)
{
    return featureAlignment().procedures().getCrossPoints_posX_List(graph, horizonPos, boundaryLeft,
                                                                    boundaryRight, countTouching);
}

// Unlike getCrossPoints_posX_List(), this returns whole data points in a list held by value, so
// the caller has no pointer to manage.
QList<QCPGraphData> VorlixWorkbench::getCrossPointsList(QCPGraph* graph, double horizonPos,
                                                        double boundaryLeft, double boundaryRight,
                                                        bool countTouching)
{
    return featureAlignment().procedures().getCrossPointsList(graph, horizonPos, boundaryLeft,
                                                              boundaryRight, countTouching);
}

QString VorlixWorkbench::doAverageHorizon_crossPointsAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().doAverageHorizon_crossPointsAlign(srcCurve, desCurve);
}

QString VorlixWorkbench::doAverageHorizon_crossPointsAlign_byIn2(QCPGraph* srcCurve,
                                                                 QCPGraph* desCurve)
{
    return featureAlignment().procedures().doAverageHorizon_crossPointsAlign_byIn2(srcCurve,
                                                                                   desCurve);
}

// The overload with an element name is a separate call into procedures(), not a default argument
// of this one, so a change to one path has to be checked against the other.
QString VorlixWorkbench::get_C_adjustment_factor_and_constant(QCPGraph* srcCurve,
                                                              QCPGraph* desCurve)
{
    return featureAlignment().procedures().get_C_adjustment_factor_and_constant(srcCurve, desCurve);
}

QString VorlixWorkbench::get_C_adjustment_factor_and_constant(QCPGraph* srcCurve,
                                                              QCPGraph* desCurve,
                                                              QString elementName)
{
    return featureAlignment().procedures().get_C_adjustment_factor_and_constant(srcCurve, desCurve,
                                                                                elementName);
}

// Takes no curves and returns a list pointer, where the other two overloads return text. The
// pointer is passed through uncopied, so its owner is settled in procedures().
QList<double>* VorlixWorkbench::get_C_adjustment_factor_and_constant()
{
    return featureAlignment().procedures().get_C_adjustment_factor_and_constant();
}

QString VorlixWorkbench::do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().do_adjust_C_background(srcCurve, desCurve);
}

QString VorlixWorkbench::do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve,
                                                QString elementName)
{
    return featureAlignment().procedures().do_adjust_C_background(srcCurve, desCurve, elementName);
}

// Both limits are doubles and are passed on in the order given; they are neither sorted nor
// range-checked here. do_adjust_O_background() takes the curve alone.
QString VorlixWorkbench::apply_O_background_betweenBoundaries(QCPGraph* srcCurve_O,
                                                              double startLine, double endLine)
{
    return featureAlignment().procedures().apply_O_background_betweenBoundaries(srcCurve_O,
                                                                                startLine, endLine);
}

QString VorlixWorkbench::do_adjust_O_background(QCPGraph* srcCurve_O)
{
    return featureAlignment().procedures().do_adjust_O_background(srcCurve_O);
}

QString VorlixWorkbench::do_adjust_VCSEL_concentration(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().do_adjust_VCSEL_concentration(srcCurve, desCurve);
}

double VorlixWorkbench::get_1stValueCounts_PointValue(QCPGraph* graph)
{
    return featureAlignment().procedures().get_1stValueCounts_PointValue(graph);
}

// The result is an index into the curve, not a key or a value; get_1stValueCounts_PointValue() is
// the one that returns a double.
int VorlixWorkbench::get_1stValueCounts_CutPointIndex(QCPGraph* graph, double threshold)
{
    return featureAlignment().procedures().get_1stValueCounts_CutPointIndex(graph, threshold);
}

QString VorlixWorkbench::doGroupNormalize(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().doGroupNormalize(srcCurve, desCurve);
}

QString VorlixWorkbench::doAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().doAtomicUnitAlign(srcCurve, desCurve);
}

QString VorlixWorkbench::do_All_to_One_AtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().do_All_to_One_AtomicUnitAlign(srcCurve, desCurve);
}

// The high threshold comes before the low one. Both are doubles, so a swapped pair compiles and is
// passed on unchecked.
QString VorlixWorkbench::doFallingEdgeAlign(QCPGraph* srcCurve, QCPGraph* desCurve,
                                            double high_threshold, double low_threshold)
{
    return featureAlignment().procedures().doFallingEdgeAlign(srcCurve, desCurve, high_threshold,
                                                              low_threshold);
}

// The map is passed by pointer and not tested for null here. This slot does not hand over
// anchorsCollection; the caller supplies its own map.
QString VorlixWorkbench::do_AnchorsAlign(QMap<double, QList<double>>* anchorsMap)
{
    return featureAlignment().procedures().do_AnchorsAlign(anchorsMap);
}

QString VorlixWorkbench::do_PeakAlign_by_Magnify(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().do_PeakAlign_by_Magnify(srcCurve, desCurve);
}

// The curve to be aligned comes first and the one it is aligned to second, as in the other slots
// named after two curves. The ratio stays text here; it is not parsed or checked before it is
// passed on.
QString VorlixWorkbench::do_Al2_PeakAlign_Al1(QCPGraph* Al2_Curve, QCPGraph* Al1_Curve,
                                              QString mqwRatio)
{
    return featureAlignment().procedures().do_Al2_PeakAlign_Al1(Al2_Curve, Al1_Curve, mqwRatio);
}

QString VorlixWorkbench::doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString mqwRatio)
{
    return featureAlignment().procedures().doMQWAlign(srcCurve, desCurve, mqwRatio);
}

// Reports through a bool, with room for a reason in failure, where many neighbours return a
// QString. Code that tests results for text must not treat this one the same way.
bool VorlixWorkbench::do_Al_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString* failure)
{
    return featureAlignment().procedures().do_Al_PeakAlign(srcCurve, desCurve, failure);
}

// Returns only a bool, with no output parameter for a reason, unlike do_Al_PeakAlign().
bool VorlixWorkbench::do_Si_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().do_Si_PeakAlign(srcCurve, desCurve);
}

QString VorlixWorkbench::do_Al3_PeakAlign_Al2(QCPGraph* Al3_Curve, QCPGraph* Al2_Curve)
{
    return featureAlignment().procedures().do_Al3_PeakAlign_Al2(Al3_Curve, Al2_Curve);
}

bool VorlixWorkbench::do_Ga_feture_point_align(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().do_Ga_feture_point_align(srcCurve, desCurve);
}

QString VorlixWorkbench::do_Ga1_FeaturePointAlign_Al3(QCPGraph* Ga1_Curve, QCPGraph* Al3_Curve)
{
    return featureAlignment().procedures().do_Ga1_FeaturePointAlign_Al3(Ga1_Curve, Al3_Curve);
}

QString VorlixWorkbench::shift_C_to_localMinima_closet_to_In(QCPGraph* Curve_C, QCPGraph* Curve_In)
{
    return featureAlignment().procedures().shift_C_to_localMinima_closet_to_In(Curve_C, Curve_In);
}

// The auto-process id comes before the step id here, the opposite of doManipulateExecute(), so do
// not copy the argument order from one call to the other.
QString VorlixWorkbench::do_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve, int autoProcess_id,
                                       int manipulate_id)
{
    return featureAlignment().procedures().do_GroupAlign(srcCurve, desCurve, autoProcess_id,
                                                         manipulate_id);
}

QString VorlixWorkbench::do_checkRelationship(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    return featureAlignment().procedures().do_checkRelationship(srcCurve, desCurve);
}
