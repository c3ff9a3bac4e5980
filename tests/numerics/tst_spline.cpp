/*
 * Checks the cubic spline and the band matrix that solves linear systems with a few diagonals. A
 * spline takes its boundary conditions first and its points second, and can then be evaluated
 * singly or for a whole list. Both classes refuse bad input by returning false or an empty result
 * and keep the text of the failed condition in lastError. The expected numbers come from small
 * cases that can be solved by hand.
 */
#include <QTest>

#include <cmath>

#include "numerics/bandmatrix.h"
#include "numerics/cubicspline.h"

class TestSpline : public QObject
{
    Q_OBJECT
private slots:
    void naturalSplineThroughThreePoints();
    void collinearPointsAreReproduced_data();
    void collinearPointsAreReproduced();
    void linearForm_data();
    void linearForm();
    void refusedPointSets_data();
    void refusedPointSets();
    void boundaryIsFixedOnceThereArePoints();
    void sortedEvaluationMatchesSingleEvaluation();
    void bandMatrixSolvesTridiagonalSystem();
    void bandMatrixRefusals();
};

void TestSpline::naturalSplineThroughThreePoints()
{
    CubicSpline s;
    QVERIFY(s.setPoints({0, 1, 2}, {0, 1, 0}));
    // On each piece the value is y + c * h + b * h^2 + a * h^3, with h measured from the left
    // point. Three points make two pieces; the third set of coefficients describes the curve to
    // the right of the last point.
    const std::vector<double> b = s.coefficientsB();
    const std::vector<double> c = s.coefficientsC();
    QCOMPARE(int(b.size()), 3);
    // Natural ends have no curvature, so b is 0 at both. The added 1 turns the relative comparison
    // of QCOMPARE into one that tolerates rounding near zero.
    QCOMPARE(b[0] + 1.0, 1.0);
    QCOMPARE(b[1], -1.5);
    QCOMPARE(b[2] + 1.0, 1.0);
    QCOMPARE(c[0], 1.5);
    QCOMPARE(c[1] + 1.0, 1.0);
    QCOMPARE(c[2], -1.5);
    QCOMPARE(s.coefficientsA()[2], 0.0);

    QCOMPARE(s.evaluate(0.0), 0.0);
    QCOMPARE(s.evaluate(1.0), 1.0);
    // On the first piece a is -0.5, b is 0 and c is 1.5: 1.5 * 0.5 - 0.5 * 0.125 = 0.6875. The
    // second piece mirrors it.
    QCOMPARE(s.evaluate(0.5), 0.6875);
    QCOMPARE(s.evaluate(1.5), 0.6875);
    // Outside the points the natural spline runs on with the end slopes.
    QCOMPARE(s.evaluate(-1.0), -1.5);
    // The end slope -1.5 continues from the last point (2, 0), one unit further on.
    QCOMPARE(s.evaluate(3.0), -1.5);
    QCOMPARE(s.evaluate(-100.0), 0.0 + 1.5 * -100.0);
}

void TestSpline::collinearPointsAreReproduced_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("first point") << 0.0 << 1.0;
    QTest::newRow("inside") << 2.5 << 6.0;
    QTest::newRow("last point") << 4.0 << 9.0;
    QTest::newRow("left of the points") << -2.0 << -3.0;
    QTest::newRow("right of the points") << 10.0 << 21.0;
}

void TestSpline::collinearPointsAreReproduced()
{
    QFETCH(double, x);
    QFETCH(double, y);
    CubicSpline s;
    // All four points lie on y = 2 * x + 1 at uneven distances. The spline must then be that line,
    // inside the points and beyond them.
    QVERIFY(s.setPoints({0, 1, 3, 4}, {1, 3, 7, 9}));
    QCOMPARE(s.evaluate(x), y);
}

void TestSpline::linearForm_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::newRow("first piece") << 0.5 << 1.0;
    QTest::newRow("second piece") << 2.0 << 2.5;
    QTest::newRow("left slope continues") << -1.0 << -2.0;
    QTest::newRow("right slope continues") << 5.0 << 4.0;
}

void TestSpline::linearForm()
{
    QFETCH(double, x);
    QFETCH(double, y);
    CubicSpline s;
    // The last argument false selects straight pieces instead of cubics. The slopes are 2 and 0.5,
    // so x = 5 gives 3 + 2 * 0.5 = 4.
    QVERIFY(s.setPoints({0, 1, 3}, {0, 2, 3}, false));
    QCOMPARE(s.evaluate(x), y);
}

void TestSpline::refusedPointSets_data()
{
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::addColumn<QString>("check");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("two points") << QVector<double>{0, 1} << QVector<double>{0, 1} << "x.size()>2";
    QTest::newRow("no points") << QVector<double>{} << QVector<double>{} << "x.size()>2";
    // x has three values here, enough to pass the size condition, so the unequal lengths are what
    // gets refused.
    QTest::newRow("sizes differ") << QVector<double>{0, 1, 2} << QVector<double>{0, 1}
                                  << "x.size()==y.size()";
    QTest::newRow("x decreasing") << QVector<double>{0, 2, 1} << QVector<double>{0, 1, 2}
                                  << "m_x[i]<m_x[i+1]";
    // A comparison with NaN is false, so the test for ascending x catches this case as well.
    QTest::newRow("x not a number")
        << QVector<double>{0, nan, 2} << QVector<double>{0, 1, 2} << "m_x[i]<m_x[i+1]";
    // Equal neighbours would put infinities into the system and make every
    // value of the spline NaN.
    QTest::newRow("two equal x") << QVector<double>{0, 1, 1, 2} << QVector<double>{0, 1, 2, 3}
                                 << "m_x[i]<m_x[i+1]";
    QTest::newRow("three equal x")
        << QVector<double>{0, 1, 1, 1, 2} << QVector<double>{0, 1, 2, 3, 4} << "m_x[i]<m_x[i+1]";
}

void TestSpline::refusedPointSets()
{
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    QFETCH(QString, check);
    CubicSpline s;
    // A valid set goes in first, so that the checks below can tell a cleared spline from one that
    // kept its earlier points.
    QVERIFY(s.setPoints({0, 1, 2}, {0, 1, 0}));
    QVERIFY(!s.setPoints(x, y));
    QCOMPARE(QString::fromLatin1(s.lastError()), check);
    // A refused set leaves the spline without points, not with the old ones.
    QVERIFY(!s.hasPoints());
    QVERIFY(std::isnan(s.evaluate(0.5)));
}

void TestSpline::boundaryIsFixedOnceThereArePoints()
{
    CubicSpline clamped;
    QVERIFY(clamped.setBoundary(FirstDerivative, 0.0, FirstDerivative, 0.0));
    QVERIFY(clamped.setPoints({0, 1, 2, 3}, {0, 1, 0, 1}));
    const double before = clamped.evaluate(0.5);
    // Boundary conditions cannot change once points are set. The refused call alters nothing:
    // setting the same points again reproduces the earlier value.
    QVERIFY(!clamped.setBoundary(SecondDerivative, 0.0, SecondDerivative, 0.0));
    QCOMPARE(QString::fromLatin1(clamped.lastError()), QStringLiteral("m_x.size()==0"));
    QVERIFY(clamped.setPoints({0, 1, 2, 3}, {0, 1, 0, 1}));
    QCOMPARE(clamped.evaluate(0.5), before);

    CubicSpline natural;
    QVERIFY(natural.setPoints({0, 1, 2, 3}, {0, 1, 0, 1}));
    // The same points with default ends give a visibly different curve, which proves that the
    // clamped ends took effect.
    QVERIFY(std::abs(natural.evaluate(0.5) - before) > 1e-3);
    // Forced linear extrapolation continues with the prescribed end slopes.
    CubicSpline straightEnds;
    QVERIFY(straightEnds.setBoundary(FirstDerivative, 2.0, FirstDerivative, -1.0, true));
    QVERIFY(straightEnds.setPoints({0, 1, 2}, {0, 1, 0}));
    // From (0, 0) one unit left with slope 2 gives -2, and from (2, 0) one unit right with slope
    // -1 gives -1.
    QCOMPARE(straightEnds.evaluate(-1.0), -2.0);
    QCOMPARE(straightEnds.evaluate(3.0), -1.0);
    QCOMPARE(straightEnds.evaluate(1.0), 1.0);

    CubicSpline unknownEnd;
    // An unknown boundary type is accepted here and refused when the points arrive, since that is
    // where the system is built.
    QVERIFY(unknownEnd.setBoundary(SplineBoundaryType(7), 0.0, SecondDerivative, 0.0));
    QVERIFY(!unknownEnd.setPoints({0, 1, 2}, {0, 1, 0}));
    QVERIFY(!unknownEnd.hasPoints());

    // A zero end slope holds the clamped spline flat at the first point.
    const double h = 1e-6;
    QVERIFY(std::abs((clamped.evaluate(h) - clamped.evaluate(0.0)) / h) < 1e-3);
}

void TestSpline::sortedEvaluationMatchesSingleEvaluation()
{
    CubicSpline s;
    QVERIFY(s.setPoints({0, 1, 2, 4, 7}, {3, 1, 4, 1, 5}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Ascending runs with points exactly on the knots, outside them, a step
    // back and a NaN in between.
    const QVector<double> xs{-2, 0, 0.5, 1, 1, 3.9, 4, 6, 7, 9, 1.5, 2, nan, 2.5, 8};
    // The results keep the order and number of the inputs. Whatever position the evaluation
    // carries forward through an ascending run must not spoil the values after the step back from
    // 9 to 1.5 or after the NaN.
    const QVector<double> values = s.evaluateSorted(xs);
    QCOMPARE(values.size(), xs.size());
    for (int i = 0; i < xs.size(); ++i) {
        // NaN never equals itself, so it needs a check of its own.
        if (std::isnan(xs[i]))
            QVERIFY(std::isnan(values[i]));
        else
            QCOMPARE(values[i], s.evaluate(xs[i]));
    }
}

void TestSpline::bandMatrixSolvesTridiagonalSystem()
{
    // The arguments are the dimension, then the number of diagonals above and below the main one.
    BandMatrix m(3, 1, 1);
    QCOMPARE(m.dim(), 3);
    QCOMPARE(m.num_upper(), 1);
    QCOMPARE(m.num_lower(), 1);
    m.at(0, 0) = 2;
    m.at(0, 1) = 1;
    m.at(1, 0) = 1;
    m.at(1, 1) = 3;
    m.at(1, 2) = 1;
    m.at(2, 1) = 1;
    m.at(2, 2) = 2;
    // The right-hand side belongs to the solution (1, 2, 3): 2 + 2 = 4, 1 + 6 + 3 = 10 and 2 + 6 =
    // 8.
    const std::optional<std::vector<double>> x = m.luSolve({4, 10, 8});
    QVERIFY(x.has_value());
    QCOMPARE((*x)[0], 1.0);
    QCOMPARE((*x)[1], 2.0);
    QCOMPARE((*x)[2], 3.0);
    // The factors stay: a second right-hand side needs no new decomposition.
    QCOMPARE(m.savedDiag(0), 0.5);
    // The flag true states that the matrix is already decomposed. This right-hand side is the
    // first column of the matrix, so the solution is (1, 0, 0).
    const std::optional<std::vector<double>> again = m.luSolve({2, 1, 0}, true);
    QVERIFY(again.has_value());
    QCOMPARE((*again)[0] + 1.0, 2.0);
    QCOMPARE((*again)[1] + 1.0, 1.0);
    QCOMPARE((*again)[2] + 1.0, 1.0);
}

void TestSpline::bandMatrixRefusals()
{
    BandMatrix m(3, 1, 1);
    QVERIFY(!m.resize(0, 1, 1));
    QCOMPARE(QString::fromLatin1(m.lastError()), QStringLiteral("dim>0"));
    QVERIFY(!m.resize(3, -1, 1));
    QCOMPARE(QString::fromLatin1(m.lastError()), QStringLiteral("n_u>=0"));
    QVERIFY(!m.resize(3, 1, -1));
    QCOMPARE(QString::fromLatin1(m.lastError()), QStringLiteral("n_l>=0"));
    // A refused resize keeps the previous dimensions.
    QCOMPARE(m.dim(), 3);

    // Outside the band: refused, nothing inside the band is touched.
    m.at(0, 2) = 7.0;
    QCOMPARE(QString::fromLatin1(m.lastError()),
             QStringLiteral("(-num_lower()<=k) && (k<=num_upper())"));
    QCOMPARE(m.at(0, 1), 0.0);
    // as_const selects the read-only overload. Index 5 lies outside the matrix altogether, which
    // is reported by a different condition than a place outside the band.
    QCOMPARE(std::as_const(m).at(5, 5), 0.0);
    QCOMPARE(QString::fromLatin1(m.lastError()),
             QStringLiteral("(i>=0) && (i<dim()) && (j>=0) && (j<dim())"));

    // Two values cannot match three rows, so the optional stays empty.
    QVERIFY(!m.luSolve({1, 2}).has_value());
    QCOMPARE(QString::fromLatin1(m.lastError()), QStringLiteral("this->dim()==(int)b.size()"));

    // A zero on the diagonal stops the decomposition without pivoting.
    m.at(0, 0) = 1;
    // The middle diagonal element (1, 1) is left at zero, which is what the decomposition stops
    // at.
    m.at(2, 2) = 1;
    QVERIFY(!m.luDecompose());
    QCOMPARE(QString::fromLatin1(m.lastError()), QStringLiteral("this->operator()(i,i)!=0.0"));
}

// Nothing here needs an event loop or a window, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestSpline)
#include "tst_spline.moc"
