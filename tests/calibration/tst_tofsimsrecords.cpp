/*
 * Checks the plain functions behind the TOF-SIMS window without opening any window: what kind of
 * file a saved one is, where a moved label goes, which path a save proposes, how opened files are
 * recorded and how x ranges are checked and mapped. A record is a path whose file name starts with
 * a zero-based plot index and three underscores, and the renumbering functions keep that index in
 * step with the plots. Most tests are tables: a _data function fills the rows, and the slot of the
 * same name runs once per row. Files are written only where a function looks at the disk, in a
 * temporary folder that goes away with the row.
 */
#include <QtTest>

#include <QTemporaryDir>

#include "calibration/tofsimsrecords.h"
#include "files/datafilecipher.h"

namespace R = TofSimsRecords;

namespace {
const QByteArray spectrumText = "TOF-SIMS spectrum\r\nChannel\tm/z\tIntensity\r\n1\t0\t5\r\n";
// Has the same type value as projectDocument, so the type alone cannot tell a label file from a
// project; here the curve list is empty, there it holds a curve.
const QByteArray labelDocument =
    R"({"curveList": [], "interfaceAttribute": {}, "labelList": [], "type": "curveList"})";
const QByteArray listDocument =
    R"({"type": "analysisWindowList", "analysisWindowList": [{"type": "TOF-SIMS Analysis Window"}]})";
const QByteArray projectDocument =
    R"({"curveList": [{"type": "curve", "name": "B", "curveData": [[1, 2]]}], "type": "curveList"})";
// 4096 bytes of blanks and line ends before a document's "{".
QByteArray blankHead()
{
    // 63 blanks and a line end make 64 bytes, and 64 of these make 4096.
    return QByteArray(63, ' ').append('\n').repeated(64);
}
} // namespace

class TestTofSimsRecords : public QObject
{
    Q_OBJECT
private slots:
    // The kind of a file a saved arrangement names comes from the whole
    // file: a document behind any amount of white space is a document,
    // whatever its name, plain or encrypted.
    void savedFileKind_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("what");
        QTest::addColumn<bool>("encrypted");
        // Kinds travel through the table as int, which QTest can store, compare and print without
        // the enum being registered as a meta type.
        const int other = int(R::SavedFileKind::Other);
        const QString list = QStringLiteral("is an analysis window list");
        QTest::newRow("spectrum") << "A-spectrum.txt" << spectrumText
                                  << int(R::SavedFileKind::Spectrum) << "" << false;
        // The one row that expects the encrypted flag. The label file and the lists below are
        // encoded too, yet expect false, so the flag tells of an encrypted spectrum and not of
        // encoded bytes in general.
        QTest::newRow("encrypted spectrum") << "A-spectrum2.tsl" << encodeDataBytes(spectrumText)
                                            << int(R::SavedFileKind::Spectrum) << "" << true;
        QTest::newRow("peak list") << "P-peak list.txt" << QByteArray("peak list\r\n")
                                   << int(R::SavedFileKind::PeakList) << "" << false;
        QTest::newRow("label file") << "A-label2.tsl" << encodeDataBytes(labelDocument)
                                    << int(R::SavedFileKind::LabelFile) << "" << false;
        // The name says spectrum but the content is a list, and the content wins. For the kind
        // Other the last text tells why a plot does not load the file; for the kinds it does load,
        // that text is empty.
        QTest::newRow("list named like a spectrum")
            << "x-spectrum.json" << listDocument << other << list << false;
        QTest::newRow("list behind 4096 blanks, named like a spectrum")
            << "tof-loop-spectrum.json" << blankHead() + listDocument << other << list << false;
        QTest::newRow("list behind 4096 blanks, named like a peak list")
            << "x-peak list.json" << blankHead() + listDocument << other << list << false;
        QTest::newRow("encrypted list behind 4096 blanks, a .txt name")
            << "x-spectrum.txt" << encodeDataBytes(blankHead() + listDocument) << other << list
            << false;
        QTest::newRow("encrypted list behind 4096 blanks, a .tsl name")
            << "x-spectrum3.tsl" << encodeDataBytes(blankHead() + listDocument) << other << list
            << false;
        QTest::newRow("project named like a spectrum")
            << "x-spectrum.json" << projectDocument << other << "is a project" << false;
        // The text breaks off after "type": a file that begins as a document but does not parse is
        // refused, and does not fall back to the spectrum its name suggests.
        QTest::newRow("broken document named like a spectrum")
            << "x-spectrum.txt" << blankHead() + "{\"type\": " << other << "cannot be read"
            << false;
        QTest::newRow("other text") << "notes.txt" << QByteArray("notes\r\n") << other
                                    << "is no spectrum, peak list or label file" << false;
    }
    void savedFileKind()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QFETCH(QString, what);
        QFETCH(bool, encrypted);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk; the check opens the file again by its path and could
        // otherwise find it empty.
        file.close();
        const R::SavedFileCheck check = R::checkSavedFile(file.fileName());
        QCOMPARE(int(check.kind), kind);
        QCOMPARE(check.what, what);
        QCOMPARE(check.encrypted, encrypted);
    }

    // Where "Move to" puts a label: the covered places are given, one label
    // height being 10 units, the plot from 0 to 100.
    void movedLabelPlace_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<QList<double>>("covered");
        QTest::addColumn<double>("placed");
        QTest::newRow("free where it starts") << 50.0 << QList<double>{} << 50.0;
        // 50 and 50 * 1.1 = 55 are covered, so the label stops at the next step, 55 * 1.1 = 60.5.
        QTest::newRow("rises while covered") << 50.0 << QList<double>{50.0, 55.0} << 60.5;
        // A label centred at 97 with a height of 10 would reach 102, so it is first brought down
        // to 95, the highest centre that keeps it inside.
        QTest::newRow("starts above the plot") << 97.0 << QList<double>{} << 95.0;
        // Every place up to 88.578 covered (the next, 97.4, is above the
        // plot), and the first below.
        QTest::newRow("no room above: down")
            << 50.0 << QList<double>{50, 55, 60.5, 66.55, 73.205, 80.5255, 88.57805, 45.4545}
            << 50.0 / 1.1 / 1.1;
        QTest::newRow("no room at all: the start") << 50.0 << QList<double>{-1} << 50.0;
    }
    void movedLabelPlace()
    {
        QFETCH(double, start);
        QFETCH(QList<double>, covered);
        QFETCH(double, placed);
        const auto covers = [&](double y) {
            // -1 in the list stands for "everything is covered". It cannot be mistaken for a real
            // place, since places lie between 5 and 95.
            if (covered.contains(-1))
                return true;
            for (const double c : covered)
                if (qAbs(c - y) < 0.01)
                    return true;
            return false;
        };
        // 5 and 95 are the lowest and highest centre of a label 10 high in a plot from 0 to 100,
        // and 50 limits the number of steps.
        QCOMPARE(R::movedLabelY(start, 5, 95, covers, 50), placed);
    }

    // The save dialog never starts inside an arrangement's own folder.
    void proposedSavePath_data()
    {
        QTest::addColumn<QString>("restoredFrom");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("proposed");
        // Saving as x/run1.tsl puts the arrangement into the folder x/run1, so the proposal goes
        // one level up and leads back to the same arrangement. Proposing x/run1/run1.tsl would
        // nest a second run1 folder in the first.
        QTest::newRow("restored") << "@/x/run1/run1.tsl"
                                  << "@/x/run1/run1.tsl"
                                  << "@/x/run1.tsl";
        // The name comes from the list file, not from its folder: other.tsl inside run1 gives
        // x/other.tsl.
        QTest::newRow("restored from a renamed list") << "@/x/run1/other.tsl"
                                                      << ""
                                                      << "@/x/other.tsl";
        // Nothing was restored, so the dialog path decides. It lies in an arrangement's folder,
        // and the folder's name, not that of the spectrum in it, becomes the proposed name.
        QTest::newRow("dialog inside an arrangement's folder") << ""
                                                               << "@/x/run1/A-spectrum2.tsl"
                                                               << "@/x/run1.tsl";
        QTest::newRow("dialog at an arrangement's folder") << ""
                                                           << "@/x/run1"
                                                           << "@/x/run1.tsl";
        QTest::newRow("dialog at a file elsewhere") << ""
                                                    << "@/data/A-spectrum.txt"
                                                    << "@/data/A-spectrum.txt";
        // A bare folder gives no file name, so the default name passed by the test, A, is added
        // with the .tsl suffix.
        QTest::newRow("dialog at a folder elsewhere") << ""
                                                      << "@/data"
                                                      << "@/data/A.tsl";
        QTest::newRow("no dialog folder yet") << ""
                                              << ""
                                              << "A.tsl";
    }
    void proposedSavePath()
    {
        QFETCH(QString, restoredFrom);
        QFETCH(QString, dialog);
        QFETCH(QString, proposed);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("x/run1")) && QDir().mkpath(dir.filePath("data")));
        // A list file named like its folder is what makes x/run1 an arrangement's folder; data has
        // none and counts as an ordinary folder. The other files named in the rows do not exist on
        // disk.
        QFile list(dir.filePath("x/run1/run1.tsl"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.close();
        // Takes the path by value because replace() changes the string in place. An empty path has
        // no @ and stays empty, which the rows without a path rely on.
        const auto at = [&](QString path) { return path.replace('@', dir.path()); };
        QCOMPARE(R::proposedSavePath(at(restoredFrom), at(dialog), QStringLiteral("A")),
                 at(proposed));
    }

    void recordOfAnOpenedFile()
    {
        QCOMPARE(R::record(QStringLiteral("D:/data"), 2, QStringLiteral("A-spectrum.txt")),
                 QStringLiteral("D:/data/2___A-spectrum.txt"));
        QCOMPARE(R::indexOfRecord(QStringLiteral("D:/data/2___A-spectrum.txt")), 2);
        QCOMPARE(R::originalFilePath(QStringLiteral("D:/data/2___A-spectrum.txt")),
                 QStringLiteral("D:/data/A-spectrum.txt"));
        // A path counts as a record only if a number stands before the underscores: a plain file
        // name has no index, and neither has one starting with x___.
        QVERIFY(!R::hasIndex(QStringLiteral("D:/data/A-spectrum.txt")));
        QVERIFY(!R::hasIndex(QStringLiteral("D:/data/x___A-spectrum.txt")));
    }

    void renumberingKeepsOnlyTheLastPart()
    {
        // Everything before the last three underscores is replaced, so the a in the middle is lost
        // along with the old index.
        QCOMPARE(R::withIndex(QStringLiteral("D:/d/3___a___b.txt"), 1),
                 QStringLiteral("D:/d/1___b.txt"));
    }

    void sortPutsSpectraThenPeakLists()
    {
        // Given in the reverse of the expected order; x, neither a spectrum nor a peak list, goes
        // to the end.
        const QStringList in{QStringLiteral("x"), QStringLiteral("1___b-peak list.txt"),
                             QStringLiteral("0___a-spectrum.txt")};
        QCOMPARE(R::sorted(in),
                 (QStringList{QStringLiteral("0___a-spectrum.txt"),
                              QStringLiteral("1___b-peak list.txt"), QStringLiteral("x")}));
    }

    void renumbering_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Four records on three plots: plot 1 holds two, so each operation has to treat all
        // records of a plot alike and not stop at the first match.
        const QStringList three{
            QStringLiteral("/d/0___a-spectrum.txt"), QStringLiteral("/d/1___b-spectrum.txt"),
            QStringLiteral("/d/1___c-spectrum.txt"), QStringLiteral("/d/2___e-spectrum.txt")};
        // Records keep their places in the list and only their indexes change. Both sides must
        // change in one pass: turning 0 into 1 first and then every 1 into 0 would put a, b and c
        // all on plot 0.
        QTest::newRow("exchange renumbers every record of both plots")
            << "exchange" << 0 << 1 << three
            << QStringList{QStringLiteral("/d/1___a-spectrum.txt"),
                           QStringLiteral("/d/0___b-spectrum.txt"),
                           QStringLiteral("/d/0___c-spectrum.txt"),
                           QStringLiteral("/d/2___e-spectrum.txt")};
        // No record has index 4, so nothing comes back: e goes from 2 to 4 and the others stay.
        QTest::newRow("exchange with an empty side moves the other side")
            << "exchange" << 2 << 4 << three
            << QStringList{three.at(0), three.at(1), three.at(2),
                           QStringLiteral("/d/4___e-spectrum.txt")};
        QTest::newRow("exchange of a plot with itself") << "exchange" << 1 << 1 << three << three;
        QTest::newRow("insert at the top moves every record down")
            << "insert" << 0 << 0 << three
            << QStringList{QStringLiteral("/d/1___a-spectrum.txt"),
                           QStringLiteral("/d/2___b-spectrum.txt"),
                           QStringLiteral("/d/2___c-spectrum.txt"),
                           QStringLiteral("/d/3___e-spectrum.txt")};
        QTest::newRow("insert below the records moves none")
            << "insert" << 3 << 0 << three << three;
        // Both records of plot 1 go, and e moves from 2 to 1 to fill the gap.
        QTest::newRow("delete drops the plot's records and moves those below up")
            << "delete" << 1 << 0 << three
            << QStringList{QStringLiteral("/d/0___a-spectrum.txt"),
                           QStringLiteral("/d/1___e-spectrum.txt")};
        // A window with six plots takes over another's: the record of its plot 1 becomes 1 + 6 =
        // 7.
        QTest::newRow("merged records are shifted by the plots before them")
            << "shift" << 6 << 0 << QStringList{QStringLiteral("/d/1___z-spectrum.txt")}
            << QStringList{QStringLiteral("/d/7___z-spectrum.txt")};
    }
    void renumbering()
    {
        QFETCH(QString, operation);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QStringList records = before;
        // Exchange, insert and delete change the list through the pointer, while shifted returns a
        // new list, so its result has to be assigned.
        if (operation == QLatin1String("exchange"))
            R::exchange(&records, a, b);
        else if (operation == QLatin1String("insert"))
            R::inserted(&records, a);
        else if (operation == QLatin1String("delete"))
            R::removed(&records, a);
        else
            records = R::shifted(records, a);
        QCOMPARE(records, after);
    }

    void savedFileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("labelFile");
        // The index goes before the suffix of the copy. In the label file's name, -label and the
        // index take the place of -spectrum and what follows it.
        QTest::newRow("text spectrum") << "A-spectrum.txt" << 2 << "A-spectrum2.txt"
                                       << "A-label2.tsl";
        // A .tsl file keeps its name without an index; only its label file gets one.
        QTest::newRow("already encrypted") << "A-spectrum.tsl" << 2 << "A-spectrum.tsl"
                                           << "A-label2.tsl";
        // With no -spectrum to replace, the label part is added to the whole file name, its .txt
        // included.
        QTest::newRow("no -spectrum in the name") << "B_spectrum.txt" << 4 << "B_spectrum4.txt"
                                                  << "B_spectrum.txt-label4.tsl";
    }
    void savedFileNames()
    {
        QFETCH(QString, fileName);
        QFETCH(int, index);
        QFETCH(QString, copy);
        QFETCH(QString, labelFile);
        QCOMPARE(R::copyName(fileName, index), copy);
        QCOMPARE(R::labelFileName(fileName, index), labelFile);
    }

    void xRangeMapping_data()
    {
        QTest::addColumn<double>("plotMin");
        QTest::addColumn<double>("plotMax");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // The typed 20..50 is 20 % to 50 % of the window's 0..100. Applied to a width of 100
        // starting at 10, that gives 10 + 20 = 30 and 10 + 50 = 60.
        QTest::newRow("own limits 10..110") << 10.0 << 110.0 << 30.0 << 60.0;
        // Two zeros mean that the plot has no limits of its own; the typed range then applies
        // unchanged.
        QTest::newRow("no own limits takes the window's") << 0.0 << 0.0 << 20.0 << 50.0;
        QTest::newRow("own limits 0..200") << 0.0 << 200.0 << 40.0 << 100.0;
    }
    void xRangeMapping()
    {
        QFETCH(double, plotMin);
        QFETCH(double, plotMax);
        QFETCH(double, lower);
        QFETCH(double, upper);
        const R::Range range = R::mappedXRange(plotMin, plotMax, 0, 100, 20, 50);
        QCOMPARE(range.lower, lower);
        QCOMPARE(range.upper, upper);
    }

    void xRangeCheck_data()
    {
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reset");
        // The reset text is the limit to put back into the offending box.
        QTest::newRow("below the lower limit") << -1.0 << 50.0 << "Oops! xMin should >= 0"
                                               << "0";
        QTest::newRow("above the upper limit") << 0.0 << 150.0 << "Oops! xMax should <= 100"
                                               << "100";
        // Both values lie within the limits and only their order is wrong, so no single box is at
        // fault and the reset text is empty. The blank at the end of the message is part of the
        // comparison.
        QTest::newRow("crossed") << 60.0 << 20.0 << "Warning! xMin >= xMax "
                                 << "";
        // An empty message is the sign that the range is accepted.
        QTest::newRow("good") << 20.0 << 50.0 << ""
                              << "";
    }
    void xRangeCheck()
    {
        QFETCH(double, xMin);
        QFETCH(double, xMax);
        QFETCH(QString, message);
        QFETCH(QString, reset);
        const R::XRangeCheck check = R::checkXRange(xMin, xMax, 0, 100);
        QCOMPARE(check.message, message);
        QCOMPARE(check.resetText, reset);
    }
};

// Runs without an application object, so the functions tested here must not come to need widgets
// or an event loop.
QTEST_APPLESS_MAIN(TestTofSimsRecords)
#include "tst_tofsimsrecords.moc"
