#pragma once

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include "plot/chartwidget.h"

class AlignmentHost;
struct AlignmentState;

// The feature-point finders over the chart's curves and the alignment
// procedures that the step executor, the rework windows and the keys run:
// each gathers the curves' points through the host, calls the core finders
// and moves the curves through the host. The names are the ones the steps
// and windows know.
class AlignmentProcedures
{
public:
    AlignmentProcedures(AlignmentHost& host, AlignmentState& state);

    AlignmentHost& host() { return m_host; }
    AlignmentState& state() { return m_state; }

    // The chart's axis modes: logarithmic keys, logarithmic values (Y1).
    bool isXlogMode();
    bool isYlogMode();

    // Sampling (alignmentprocedures_sampling.cpp): read-only forms of CurveSampling over
    // the chart's data. The default point (key -1, value -1) stands for no point.
    double get_Interpolation_yPos(double x1, double y1, double x2, double y2, double x_input);
    double get_Interpolation_xPos(double x1, double y1, double x2, double y2, double y_input);
    double fx(QCPGraphData p1, QCPGraphData p2, double x, QCPAxis* yValueAxis = nullptr);
    double fx(QCPGraph* graph, double key);
    double gy(QCPGraphData p1, QCPGraphData p2, double y);
    double slope(QCPGraphData p1, QCPGraphData p2, bool isValueInLogAxis);
    double QPeakListAvg(QList<QCPGraphData> peakList);
    QList<double> getSlopeVariety(QList<QCPGraphData> threePointData, bool isValueInLogAxis);
    int binarySearchNearest(QList<double>* list, double key);
    QCPGraphData binarySearchNearestQCPData(QCPGraph* graph, double key);
    QList<QCPGraphData> binarySearchNearestInterval(QCPGraph* graph, double key);
    double firstRightPoint_CurveDataPos(QCPGraph* graph, double x);
    double firstRightPoint_CurveDataIndex(QCPGraph* graph, double verticalLinePos);
    QCPGraphDataContainer::const_iterator firstRightPoint_curveDataIterator(QCPGraph* graph,
                                                                            double verticalLinePos);
    double firstPointIndex_onRightSide(QCPGraph* graph, double line);
    double lastPointIndex_onLeftSide(QCPGraph* graph, double line);
    QList<double> toBoundaryIndexList(QCPGraph* graph, QList<double> boundaryList,
                                      QString type = QStringLiteral("LB"));
    double get_pointPos_by_index(QCPGraph* curve, int targetPoint_index);
    double get_pointPos_by_index(QString curveName, int targetPoint_index);
    double get_pointValue_by_index(QString curveName, int targetPoint_index);
    double get_avg_between(QCPGraph* curve, double leftPos = -1e20, double rightPos = 1e20);
    double get_avg_betweenBoundaries(QCPGraph* curve, QList<double>* leftBoundariesPos,
                                     QList<double>* rightBoundariesPos);
    double get_avg_afterDepth(QCPGraph* curve, double x);
    QCPGraphData getHighestPoint(QCPGraph* graph);
    QCPGraphData getLowestPoint(QCPGraph* graph);
    QCPGraphData getHighestPointBetween(QCPGraph* graph, double start, double end);
    QCPGraphData getLowestPointBetween(QCPGraph* graph, double start, double end);
    double getLowestValue(QCPGraph* graph);
    bool checkNull(QCPGraph* graph);
    double positive(double value);
    double max(double a, double b);
    double calculate_verticalGap(double value1, double value2);
    bool twoValue_isReallyClose(double value1, double value2);
    // The chart's iterators are plain point pointers that do not know their
    // curve, so the walks that must stop at a curve's ends take the curve too.
    int calculate_iteratorDistance(QCPGraphDataContainer::const_iterator i1,
                                   QCPGraphDataContainer::const_iterator i2);
    double calculate_NearbyPosAverage(QCPGraph* graph, QCPGraphDataContainer::const_iterator i,
                                      int times = 5);
    double calculate_center_of_flatBowl(QCPGraph* graph, QCPGraphDataContainer::const_iterator i);
    double getAngle(QCPGraphData A, QCPGraphData B, QCPGraphData C);

    // Cross points (alignmentprocedures_crosspoints.cpp): where a curve passes the level
    // horizonPos, counted by the right point of each pair inside the window.
    // With countTouching a point exactly on the level between neighbours on
    // opposite sides counts too.
    QList<double>* getCrossPoints_posX_List(QCPGraph* graph, double horizonPos,
                                            double boundaryLeft = 0, double boundaryRight = 1e20,
                                            bool countTouching = false);
    QList<double> getCrossPoints_xList(QCPGraph* graph, double horizonPos, double boundaryLeft = 0,
                                       double boundaryRight = 1e20, bool countTouching = false);
    QList<QCPGraphData> getCrossPointsList(QCPGraph* graph, double horizonPos,
                                           double boundaryLeft = 0, double boundaryRight = 1e20,
                                           bool countTouching = false);
    QJsonArray getCrossPointsJsonList(QCPGraph* graph, double horizonPos, double boundaryLeft = 0,
                                      double boundaryRight = 1e20, bool countTouching = false);

    // Alignment by position lists (alignmentprocedures_positionlists.cpp)
    QString verticalList_align(QCPGraph* srcCurve, QList<double>* srcVerticalList,
                               QCPGraph* desCurve, QList<double>* desVerticalList,
                               QString alignType = QStringLiteral("group align"));
    void factorListAlign(QCPGraph* graph, QList<double>* verticalList, QList<double>* factorList,
                         QString mode = QStringLiteral("no input"));
    QList<double>* getGapList(QList<double>* posList);
    QList<double>* getFactorList(QList<double>* gapList_1, QList<double>* gapList_2);
    QList<double>* extendPosList_byWidth(QList<double>* list, QString direction, int count);
    QList<double>* extendPosList_byAverageWidth(QList<double>* list, QString direction, int count);
    QString doAverageHorizon_crossPointsAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString doAverageHorizon_crossPointsAlign_byIn2(QCPGraph* srcCurve, QCPGraph* desCurve);

    // Background and concentration (alignmentprocedures_background.cpp): value-side
    // corrections; the procedures answer "done" or their failure text.
    double calculate_backgroundAverage(QCPGraph* graph, double startLine, double endLine);
    double get_Ga_Tolerance(QCPGraph* Ga_Curve);
    QCPGraph* apply_Formulation_to_adjust_C_Background(QCPGraph* curve, double factor,
                                                       double constant, double boundaryLeft = 0,
                                                       double boundaryRight = 1e20);
    QCPGraph* apply_Formulation_to_adjust_C_Background(QCPGraph* curve, double factor,
                                                       double constant,
                                                       QList<double>* boundariesLeft,
                                                       QList<double>* boundariesRight);
    QString get_C_adjustment_factor_and_constant(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString get_C_adjustment_factor_and_constant(QCPGraph* srcCurve, QCPGraph* desCurve,
                                                 QString elementName);
    QList<double>* get_C_adjustment_factor_and_constant();
    QString do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve, QString elementName);
    double get_O_background_average(QCPGraph* Curve_O);
    QString do_adjust_O_background(QCPGraph* srcCurve_O);
    // The same band rule between startLine and endLine; "srcCurve is not O"
    // for a name without "O", a "fail__" reply when no value lies in the band.
    QString apply_O_background_betweenBoundaries(QCPGraph* srcCurve_O, double startLine,
                                                 double endLine);
    QString do_adjust_VCSEL_concentration(QCPGraph* srcCurve, QCPGraph* desCurve);

    // Thresholds, peaks and edges (alignmentprocedures_peaks.cpp), on the Y1 axis's
    // log mode. Point searches give the default point, iterator searches
    // null, when they find nothing.
    double get_threshold_by_peakValue(double peakValue, double slideDown = 0.4);
    double get_In_Threshold(QCPGraph* In_Curve, double ratio = 0.66667);
    double get_Al_threshold(QCPGraph* Al_Curve, double start = 0, double end = 4000);
    double get_Threshold(QCPGraph* curve);
    double get_1stValueCounts_PointValue(QCPGraph* graph);
    int get_1stValueCounts_CutPointIndex(QCPGraph* graph, double threshold);
    QList<QCPGraphData> getPeakPoints_AboveThreshold(QCPGraph* graph, double threshold,
                                                     double gap_tolerance = 300);
    void In_peakPoints_Comparison(QCPGraph* srcCurve, QList<QCPGraphData>* srcCurve_PeakPointsList,
                                  QCPGraph* desCurve, QList<QCPGraphData>* desCurve_PeakPointsList);
    void delete_In_TailNoisePeak(QCPGraph* curve, QList<QCPGraphData>* PeakPointsList);
    QList<QCPGraphData> getBottomPeakPoints_AboveThreshold(QCPGraph* graph, double threshold,
                                                           double gap_tolerance = 100);
    QList<QCPGraphData> getPeakPoints(QCPGraph* graph, double boundaryLeft = -1e20,
                                      double boundaryRight = 1e20, int iterationGap = 1,
                                      QString peakType = QStringLiteral("pointUp"));
    QList<QCPGraphData> getPeakPoints_localMinima(QCPGraph* graph, double tolerance);
    QList<QCPGraphData> get_all_localMaxima(QCPGraph* curve);
    QList<QCPGraphData> get_all_localMinima(QCPGraph* curve);
    QCPGraphDataContainer::const_iterator
    search_localMinima_simple(QCPGraph* curve, double startLine, int direction = 1);
    QCPGraphDataContainer::const_iterator search_localMinima(QCPGraph* curve, double startLine,
                                                             int direction = 1);
    QCPGraphData get_LocalHighPoint(QCPGraph* curve, double startPos = 0, double endPos = 1e10);
    QCPGraphData get_Si_FirstLocalHigh(QCPGraph* Si_L_Curve, double startLine);
    bool isCurve_below_Threshold(QCPGraph* curve, double threshold);
    bool is_In_lastPeak_exist(QList<QCPGraphData> In_PeakPoints);
    QCPGraphData getFallingEdgeBottonPoint(QCPGraph* graph, QCPGraphData startPoint,
                                           double threshold);
    QCPGraphData getRisingEdgeBottonPoint(QCPGraph* graph, QCPGraphData startPoint,
                                          double threshold);
    QCPGraphData getFallingEdgeTopPoint(QCPGraph* graph, QCPGraphData startPoint, double threshold);
    QCPGraphData getRisingEdgeTopPoint(QCPGraph* graph, QCPGraphData startPoint, double threshold);
    QCPGraphDataContainer::const_iterator get_EdgeTop(QCPGraph* curve, double pos);
    QCPGraphDataContainer::const_iterator get_EdgeBottom(QCPGraph* curve, double pos);
    // Asks for a new threshold while the list has no peak or 50 and more.
    bool peakCountsChecking(QCPGraph* graph, QList<QCPGraphData>* peakList, double threshold,
                            double gap);

    // Peak-shape feature points (alignmentprocedures_peaks.cpp)
    double getCenter_of_threshold(QCPGraph* graph, double threshold, int peak_index = -1);
    double getCenter_of_threshold(QCPGraph* graph, double threshold, QCPGraphData peakPoint);
    QList<double> getBoundaryPos_of_threshold(QCPGraph* graph, double threshold,
                                              int peak_index = -1);
    double getCenter_of_HHW(QCPGraph* graph, double peakThreshold, int peak_index = 0,
                            double peakGap = 300);
    double getCenter_of_HHW_by_localMaxima(QCPGraph* curve, QCPGraphData peakPoint);
    double getPotHoleCenter_FromRight(QCPGraph* graph);
    QList<double> get_All_PotHoleCenter_FromLeft(QCPGraph* curve);
    QCPGraphData getQW_BottomPoint(QCPGraph* graph, double high_threshold, double low_threshold);

    // Silicon feature points (alignmentprocedures_silicon.cpp)
    double getHighestAverage(QCPGraph* graph, QCPGraphData highestPoint);
    QMultiMap<double, QCPGraphData> collect_Curve_HighestPeak_Y_value(QCPGraph* curve);
    double getHighestAverage_xPos(QCPGraph* curve);
    bool Si_NeedSplit(QCPGraph* Si_Curve, double startLine);
    double get_Si_Center_of_Peak(QCPGraph* Si_L_Curve, double startLine);
    double get_Si_WallTopPos(QCPGraph* curve, double startPos = 0, double endPos = 1e10);
    double get_Si_WallBottomPos(QCPGraph* curve, double startPos = 0, double endPos = 1e10);
    int get_MQW_BottomPeakIndex(QCPGraphData Si_StartPoint,
                                QList<QCPGraphData> MQW_BottomPeakPoints_List);
    QCPGraphData get_Si_FirstLocalHigh_in_MQW(QList<QCPGraphData> Si_LocalMaxima_List,
                                              QList<QCPGraphData> MQW_BottomPeakPoints_List);
    int get_Si_FirstLocalHigh_Index_in_InN_MQW(QList<QCPGraphData> Si_LocalMaxima_List,
                                               QList<QCPGraphData> InN_BottomPeakPoints_List);
    // The indium frame of the silicon anchors: the last and first peaks.
    double get_In_LastPeak(QString In_CurveName = QStringLiteral("In-4"));
    QCPGraphData get_In_FirstPeakPoint(QCPGraph* In_Curve);
    // Silicon anchors: combined lists (source half, destination half); an
    // anchor that either curve lacks is left out on both. Null for a
    // missing curve (and for Area1 and the group list without "In-4").
    QList<double>* get_Si_Area1_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve);
    QList<double>* get_Si_Area2_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve);
    QList<double>* get_Si_Area2_AnchorIndices_OneAnchor_LocalMaxima(QCPGraph* srcCurve,
                                                                    QCPGraph* desCurve);
    QList<double>* get_Si_Area2_AnchorIndices_OneAnchor_HHW(QCPGraph* srcCurve, QCPGraph* desCurve);
    QList<double>* get_Si_Area3_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve);
    QList<double>* get_Si_GroupAlign_Indices(QCPGraph* srcCurve, QCPGraph* desCurve);

    // Anchor finders and the anchors collection (alignmentprocedures_anchors.cpp).
    // Index lists are new lists the caller owns; null stands for no result.
    QList<double>* get_1_AnchorIndices(QCPGraph* curve, double peakPos);
    QList<double>* get_2_AnchorIndices(QCPGraph* curve, double peakPos, double threshold);
    QList<double>* get_3_AnchorIndices(QCPGraph* curve, double peakPos, double threshold);
    QList<double>* get_4_AnchorIndices(QCPGraph* curve, double peakPos, double threshold);
    QList<double>* get_touchPos_of_threshold(QCPGraph* curve, double threshold);
    QList<double>* get_4_AnchorIndices_by_threshold(QCPGraph* curve, double threshold);
    QList<double>* get_Al_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve);
    QList<double>* get_Al_AnchorIndices_by_threshold(QCPGraph* srcCurve, QCPGraph* desCurve);
    QList<double>* get_C_AnchorIndices(QCPGraph* srcCurve, QCPGraph* desCurve);
    void
    equlalize_Src_Des_AnchorIndices_Length(QList<double>* src_Al_Curve_AnchorIndices_Collection,
                                           QList<double>* des_Al_Curve_AnchorIndices_Collection);
    QList<double>* get_src_AnchorIndices(QList<double>* src_des_AnchorIndices);
    QList<double>* get_des_AnchorIndices(QList<double>* src_des_AnchorIndices);
    QList<double>* get_des_AnchorIndices_by_Warping_Indices(QList<double>* src_AnchorIndices,
                                                            QList<QPoint>* warpingPath_indices);
    void push_to_AncohorsMap(QString src_Curve, QList<double>* src_Si_AnchorIndices,
                             QString des_Curve, QList<double>* des_Si_AnchorIndices,
                             QMap<double, QList<double>>* anchorsMap);
    QMap<QString, QMap<double, double>> getAnchorsAlignHistory();
    void setAnchorsAlignHistory(QMap<QString, QMap<double, double>> anchorsAlignHistory);
    QList<QCPGraphData> get_Curve_CutPointsList(QCPGraph* curve);
    double get_similarityScore(QCPGraph* curve1, QCPGraph* curve2);
    void show_curveAnchors(QString curveName, QList<double>* AnchorIndices);

    // Dynamic time warping (alignmentprocedures_warping.cpp). The text tables are
    // made for small inputs only; larger ones come back empty.
    QVarLengthArray<QVarLengthArray<QString>>
    retrieve_DynamicTimeWarping_BackTrackTable(QList<double> curve1, QList<double> curve2);
    QVarLengthArray<QVarLengthArray<QString>>
    retrieve_DynamicTimeWarping_BackTrackTable(QList<double> c1_x, QList<double> c1_y,
                                               QList<double> c2_x, QList<double> c2_y);
    QVarLengthArray<QVarLengthArray<QString>>
    retrieve_DynamicTimeWarping_BackTrackTable(QList<QPointF>* c1, QList<QPointF>* c2);
    QList<QPoint>
    retrieve_WarpingPath_elements(QVarLengthArray<QVarLengthArray<QString>> backtrackArray);
    // Empty for a missing curve or a pair above the warping cell limit.
    QList<QPoint> get_warpingPath_Indices(QCPGraph* srcCurve, QCPGraph* desCurve);
    double local_Cost_Measure(double signal_1, double signal_2);
    double local_Cost_Measure(double s1_x, double s1_y, double s2_x, double s2_y);
    double local_Cost_Measure(QPointF signal_1, QPointF signal_2);
    QList<QList<double>*>* createMatrix(int n, int m, double initialValue);
    QList<double> QCPDataMap_to_QList(QCPGraphDataContainer* qcpData);
    QList<double> QCPDataMap_to_QList_with_point_xy_info(QCPGraphDataContainer* qcpData);
    QList<QPointF>* QCPDataMap_to_QPointFList(QCPGraphDataContainer* qcpData);
    QList<double> get_foreHalf_QList(QList<double> dataList);
    QList<double> get_backHalf_QList(QList<double> dataList);
    QList<double> wrapingPath_to_srcAnchorIndices(QList<QPoint> warpingPath_index);
    QList<double> wrapingPath_to_desAnchorIndices(QList<QPoint> warpingPath_index);

    // Alignment procedures (alignmentprocedures.cpp). The level matchings
    // divide by the ratio of the levels on a logarithmic value axis and
    // subtract their difference on a linear one. Anchor stretches that would
    // be infinite or turn the order over move nothing and answer "fail__".
    QString doGroupNormalize(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString doAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_All_to_One_AtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString doAtomicUnitAlign_forIn_4(QString srcCurveName, QString desCurveName);
    QString doFallingEdgeAlign(QCPGraph* srcCurve, QCPGraph* desCurve, double high_threshold,
                               double low_threshold);
    QString do_bowlCover_Align(QCPGraph* srcCurve, QList<double>* srcAnchorPointsIndices,
                               QCPGraph* desCurve, QList<double>* desAnchorPointsIndices,
                               double startLine, QString type);
    QString do_AnchorsAlign(QMap<double, QList<double>>* anchorsMap);
    void Align_C_II_LocalMinima_SearchFromIn_4();
    // Aluminium peak align by magnify and the MQW align (alignmentprocedures_peakalign.cpp).
    int get_Al_peakPoints_counts(QCPGraph* Al_Curve);
    QCPGraph* select_Proper_PeakAlign_Al_Curve_for(QCPGraph* Al_Curve, int peak_of_interest_index);
    QString do_PeakAlign_by_Magnify(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_Al2_PeakAlign_Al1(QCPGraph* Al2_Curve, QCPGraph* Al1_Curve,
                                 QString mqwRatio = QStringLiteral("0.6667"));
    QString doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve,
                       QString mqwRatio = QStringLiteral("0.66667"));
    // A first-peak move that finds no peak moves nothing and answers "fail__".
    QString doPeakAlign(QCPGraph* movableCurve, QCPGraph* freezeCurve, double peak_threshold);
    bool do_Al_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString* failure = nullptr);
    bool do_Si_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString auto_peakAlign(QCPGraph* Al3_Curve, int interest_peak_index,
                           double splitLine_pos = -1.0, QCPGraph* designateGraph = nullptr);
    QString do_Al3_PeakAlign_Al2(QCPGraph* Al3_Curve, QCPGraph* Al2_Curve);
    QString do_Al_SinglePeakAlign(QCPGraph* src_Al_Curve, QCPGraph* des_Al_Curve, int peakIndex,
                                  double startLine = 0, QString type = QStringLiteral("full"));
    double getCenter_of_MQW(QCPGraph* graph, double peakThreshold, int peakGap);
    QList<double> get_MQWBottomPos_of_threshold(QCPGraph* In_Curve, double bottom_threshold);
    // Gallium feature points and the carbon shift (alignmentprocedures_featurealign.cpp).
    bool do_Ga_feture_point_align(QCPGraph* srcCurve, QCPGraph* desCurve);
    void do_Ga_fineTune();
    QCPGraph* select_Proper_FeatureAlign_Ga_Curve_from(QCPGraph* Al_Curve, int peak_of_interest_ID);
    QString do_Ga1_FeaturePointAlign_Al3(QCPGraph* Ga1_Curve, QCPGraph* Al3_Curve);
    QString auto_featureAlign(QCPGraph* Ga1_Curve, QCPGraph* Al3_Curve, int Ga_interestPeak_index,
                              double splitLine_pos = -1.0);
    QString shift_C_to_localMinima_closet_to_In(QCPGraph* Curve_C, QCPGraph* Curve_In);
    // Group aligns, one aluminium peak or silicon area per step
    // (alignmentprocedures_groupalign.cpp).
    QString do_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve, int autoProcess_id,
                          int manipulate_id);
    QString do_Al_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_Si_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    int get_InPeakIndex_where_SiLoacted();
    QString do_checkRelationship(QCPGraph* srcCurve, QCPGraph* desCurve);
    // The anchors-align history file of a result package and its placeholder:
    // "done" (also when the history is empty and nothing is written) or the
    // failure text.
    QString saveAnchorsAlignHistory_toTxtFile(QString fileName);
    QString create_txtFile(QString fileName);

    // A refused merge (pieces that overlap, with "Discard Overlapped" off)
    // still answers "done" and leaves the pieces on the chart. The "fail__"
    // reply naming the curves that are not whole again, or empty when all are.
    QString unmergedPiecesFailure(const QStringList& names);
    // Merges the pieces of the curve `name` back through `left`, one of them.
    // Empty when the curve is whole again; otherwise the merge's own answer,
    // or the "fail__" reply of pieces it refused.
    QString mergeBackFailure(QCPGraph* left, const QString& name);

private:
    AlignmentHost& m_host;
    AlignmentState& m_state;
};
