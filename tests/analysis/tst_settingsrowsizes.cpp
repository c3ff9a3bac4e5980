// The captions, buttons and curve choosers of the settings rows share their
// measured size hints: whatever one of them looks like, its hints are the
// ones a plain QLabel, QPushButton, QCheckBox or QComboBox in the same state
// measures, and a caption
// or chooser that changes after it was measured gets the hints of its new
// state, not those of the old one or of another widget.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <memory>

#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "quantification/scombobox.h"

namespace {

// How a caption or its plain twin is set up.
struct LabelLook
{
    // The defaults let a table row name just the leading values it cares about, and they also give
    // the default constructor that a metatype needs. Left and vertically centred is QLabel's own
    // default alignment.
    LabelLook(const QString& text = QString(), int pointSize = 0, bool bold = false, int margin = 0,
              bool wordWrap = false, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
        : text(text), pointSize(pointSize), bold(bold), margin(margin), wordWrap(wordWrap),
          alignment(alignment)
    {
    }
    QString text;
    int pointSize; // 0: the default font
    bool bold;
    int margin;
    bool wordWrap;
    Qt::Alignment alignment;
};

void setUp(QLabel* label, const LabelLook& look)
{
    label->setText(look.text);
    // Starts from the label's present font, so a point size of 0 keeps whatever size an earlier
    // call has set; it doesn't return to the default font.
    QFont font = label->font();
    if (look.pointSize > 0)
        font.setPointSize(look.pointSize);
    font.setBold(look.bold);
    label->setFont(font);
    label->setMargin(look.margin);
    label->setWordWrap(look.wordWrap);
    label->setAlignment(look.alignment);
}

// A plain label in that look: the hints a caption must give.
QSize plainHint(const LabelLook& look, bool minimum)
{
    QLabel label;
    setUp(&label, look);
    return minimum ? label.minimumSizeHint() : label.sizeHint();
}

// The same idea for a combo box: the defaults describe an editable, empty box in its default font.
struct ChooserLook
{
    ChooserLook(const QStringList& items = {}, bool editable = true,
                const QString& placeholder = QString(), int pointSize = 0)
        : items(items), editable(editable), placeholder(placeholder), pointSize(pointSize)
    {
    }
    QStringList items;
    bool editable;
    // The box's own placeholder, apart from the "choose" that setUp puts into the line edit.
    QString placeholder;
    int pointSize;
};

void setUp(QComboBox* box, const ChooserLook& look)
{
    if (look.editable) {
        // Setting a line edit makes the box editable, and the box owns it. A second call on the
        // same box replaces the edit of the first; a look that isn't editable leaves an earlier
        // edit in place.
        auto* edit = new QLineEdit(box);
        box->setLineEdit(edit);
        edit->setPlaceholderText(QStringLiteral("choose"));
    }
    // Without this, a second call on the same box would put the new items in front of the old
    // ones.
    box->clear();
    box->insertItems(0, look.items);
    box->setPlaceholderText(look.placeholder);
    if (look.pointSize > 0) {
        QFont font = box->font();
        font.setPointSize(look.pointSize);
        box->setFont(font);
    }
}

QSize plainHint(const ChooserLook& look, bool minimum)
{
    QComboBox box;
    setUp(&box, look);
    return minimum ? box.minimumSizeHint() : box.sizeHint();
}

} // namespace

// The test tables carry their values in QVariant, so both look types must be declared as metatypes
// before addColumn and QFETCH use them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(LabelLook)
Q_DECLARE_METATYPE(ChooserLook)

class TestSettingsRowSizes : public QObject
{
    Q_OBJECT
private slots:
    void captionMeasuresAsALabel_data();
    void captionMeasuresAsALabel();
    void captionFollowsItsChanges();
    void colouredCaptionLooksAsItsStyleSheet_data();
    void colouredCaptionLooksAsItsStyleSheet();
    void buttonMeasuresAsAButton_data();
    void buttonMeasuresAsAButton();
    void chooserMeasuresAsAComboBox_data();
    void chooserMeasuresAsAComboBox();
    void chooserFollowsItsItems();
};

void TestSettingsRowSizes::captionMeasuresAsALabel_data()
{
    QTest::addColumn<LabelLook>("look");
    QTest::newRow("short caption") << LabelLook{QStringLiteral("LB:")};
    QTest::newRow("longer caption") << LabelLook{QStringLiteral("Threshold")};
    QTest::newRow("empty") << LabelLook{QString()};
    QTest::newRow("large bold font") << LabelLook{QStringLiteral("Count"), 20, true};
    QTest::newRow("margin") << LabelLook{QStringLiteral("Count"), 0, false, 7};
    // Wrapping lets the minimum hint be narrower than the preferred one, so this row would also
    // show the two being mixed up.
    QTest::newRow("word wrap") << LabelLook{QStringLiteral("a caption of several words that wraps"),
                                            0, false, 0, true};
    QTest::newRow("centred") << LabelLook{QStringLiteral("RSF"), 0, false, 0, false,
                                          Qt::AlignCenter};
    // The tags make the label's automatic text format choose rich text, which is laid out as a
    // document and not as a plain line.
    QTest::newRow("rich text") << LabelLook{QStringLiteral("<b>REF</b> <i>curve</i>")};
}

void TestSettingsRowSizes::captionMeasuresAsALabel()
{
    QFETCH(LabelLook, look);
    // Two captions alike: the second one takes what the first measured.
    for (int i = 0; i < 2; ++i) {
        // The first caption is destroyed at the end of its pass, so anything the second one takes
        // from it must be kept outside the widget.
        SettingsRowCaption caption(QString(), nullptr);
        setUp(&caption, look);
        QCOMPARE(caption.sizeHint(), plainHint(look, false));
        QCOMPARE(caption.minimumSizeHint(), plainHint(look, true));
    }
}

void TestSettingsRowSizes::captionFollowsItsChanges()
{
    LabelLook look{QStringLiteral("LB:")};
    SettingsRowCaption caption(QString(), nullptr);
    setUp(&caption, look);
    // Measuring before the change matters: without it, the checks below would see a first
    // measurement and not a refreshed one.
    const QSize first = caption.sizeHint();
    QCOMPARE(first, plainHint(look, false));

    look.text = QStringLiteral("A much longer caption than before");
    setUp(&caption, look);
    QCOMPARE(caption.sizeHint(), plainHint(look, false));
    // The new text must really measure wider; otherwise the comparison above could also pass with
    // the old hint.
    QVERIFY(caption.sizeHint().width() > first.width());

    look.pointSize = 24;
    setUp(&caption, look);
    QCOMPARE(caption.sizeHint(), plainHint(look, false));
    QCOMPARE(caption.minimumSizeHint(), plainHint(look, true));

    // A look of its own under a style sheet is measured as it is.
    caption.setStyleSheet(QStringLiteral("QLabel { padding: 9px; }"));
    // LabelLook has no style sheet, so the reference label is built here by hand, with the same
    // steps in the same order as the caption.
    QLabel plain;
    setUp(&plain, look);
    plain.setStyleSheet(QStringLiteral("QLabel { padding: 9px; }"));
    QCOMPARE(caption.sizeHint(), plain.sizeHint());
}

void TestSettingsRowSizes::colouredCaptionLooksAsItsStyleSheet_data()
{
    // Each row describes one look twice: as the colour and padding handed to setColoured, and as
    // the style sheet that must give the same picture. Change both together.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QString>("styleSheet");
    // "6px 0px" pads above and below but not at the sides, which is what the padding value of 6
    // must reproduce.
    QTest::newRow("list title") << QStringLiteral("Controller") << QColor(QStringLiteral("#00275a"))
                                << 6
                                << QStringLiteral("background: #00275a; color: #ffffff; padding: "
                                                  "6px 0px;");
    QTest::newRow("created notice")
        << QStringLiteral("Created: Al-1_adjusted") << QColor(242, 147, 18) << 0
        << QStringLiteral("background: rgb(242, 147, 18); color: #ffffff;");
}

void TestSettingsRowSizes::colouredCaptionLooksAsItsStyleSheet()
{
    QFETCH(QString, text);
    QFETCH(QColor, background);
    QFETCH(int, padding);
    QFETCH(QString, styleSheet);
    QLabel sheet(text);
    sheet.setStyleSheet(styleSheet);
    SettingsRowCaption caption(text);
    // The text colour is fixed to white here, so each style sheet in the table has to say #ffffff.
    SettingsRowCaption::setColoured(&caption, background, Qt::white, padding);
    QCOMPARE(caption.sizeHint(), sheet.sizeHint());
    QCOMPARE(caption.minimumSizeHint(), sheet.minimumSizeHint());
    // Laid out wider than the text, as in a list's column.
    const QSize size = sheet.sizeHint() + QSize(40, 0);
    sheet.resize(size);
    caption.resize(size);
    // The pictures are compared pixel by pixel. Both labels were given the same size first,
    // because grab() renders a widget at its current size.
    QCOMPARE(caption.grab().toImage(), sheet.grab().toImage());

    // And a layout places it as it places the styled label.
    const auto placed = [](QLabel* label) {
        QWidget holder;
        auto* layout = new QVBoxLayout(&holder);
        // A label above makes the position depend on the spacing of the layout, not just on the
        // size of the label placed.
        layout->addWidget(new QLabel(QStringLiteral("above"), &holder));
        label->setParent(&holder);
        layout->addWidget(label);
        // Runs the layout at once; the holder is not shown, so the geometry read next would
        // otherwise not be set yet.
        layout->activate();
        const QRect place = label->geometry();
        // The holder deletes its children when it goes out of scope. The labels passed in live on
        // the caller's stack, so they must be taken out and left without a parent before that.
        layout->removeWidget(label);
        label->setParent(nullptr);
        return place;
    };
    QCOMPARE(placed(&caption), placed(&sheet));
}

void TestSettingsRowSizes::buttonMeasuresAsAButton_data()
{
    // Chooses the class under test: true for a QCheckBox, false for a QPushButton.
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("flagged"); // a default push button; a checked box
    QTest::newRow("minus") << false << QStringLiteral("-") << false;
    QTest::newRow("calculate") << false << QStringLiteral("Calculate") << false;
    QTest::newRow("default button") << false << QStringLiteral("Calculate") << true;
    QTest::newRow("linked box") << true << QStringLiteral("Linked") << false;
    QTest::newRow("checked box") << true << QStringLiteral("Locked") << true;
    // Starts from an empty text, so the later step that appends words takes this box from no text
    // to some.
    QTest::newRow("box without text") << true << QString() << false;
}

void TestSettingsRowSizes::buttonMeasuresAsAButton()
{
    QFETCH(bool, checkBox);
    QFETCH(QString, text);
    QFETCH(bool, flagged);
    const auto setUp = [&](QAbstractButton* button) {
        button->setText(text);
        // setDefault exists on push buttons alone, so the flag means "default" there and "checked"
        // on a check box, which is checkable from the start.
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setDefault(flagged);
        else
            button->setChecked(flagged);
    };
    // The return type is spelled out because the two branches yield pointers to different classes,
    // which a lambda can't deduce as one type.
    const auto make = [&](bool shared) -> std::unique_ptr<QAbstractButton> {
        if (checkBox)
            return shared ? std::make_unique<SettingsRowButton<QCheckBox>>()
                          : std::make_unique<QCheckBox>();
        return shared ? std::make_unique<SettingsRowButton<QPushButton>>()
                      : std::make_unique<QPushButton>();
    };
    // One plain button serves as the reference for the whole test; from here on each change to the
    // shared button is made to it as well.
    const std::unique_ptr<QAbstractButton> plain = make(false);
    setUp(plain.get());
    for (int i = 0; i < 2; ++i) {
        const std::unique_ptr<QAbstractButton> button = make(true);
        setUp(button.get());
        QCOMPARE(button->sizeHint(), plain->sizeHint());
        QCOMPARE(button->minimumSizeHint(), plain->minimumSizeHint());
    }

    // A text set later is measured anew, and so is a style of its own.
    const std::unique_ptr<QAbstractButton> button = make(true);
    setUp(button.get());
    // The result is dropped on purpose: the call gives the button a measured hint that the longer
    // text must then replace.
    button->sizeHint();
    const QString longer = text + QStringLiteral(" and a good many words more");
    button->setText(longer);
    plain->setText(longer);
    QCOMPARE(button->sizeHint(), plain->sizeHint());
    // A widget doesn't take ownership of the style set on it, so the test holds it. An unknown
    // style name would give null, which the next check catches.
    const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(windows);
    button->setStyle(windows.get());
    plain->setStyle(windows.get());
    QCOMPARE(button->sizeHint(), plain->sizeHint());
    // The style is declared after both buttons and so is destroyed before them; they must let go
    // of it first.
    button->setStyle(nullptr);
    plain->setStyle(nullptr);
}

void TestSettingsRowSizes::chooserMeasuresAsAComboBox_data()
{
    QTest::addColumn<ChooserLook>("look");
    QTest::newRow("curve names") << ChooserLook{
        {QString(), QStringLiteral("Al-1"), QStringLiteral("Si-1")}};
    QTest::newRow("a long name") << ChooserLook{
        {QString(), QStringLiteral("Al-1"), QStringLiteral("a rather long curve name of a file")}};
    QTest::newRow("no items") << ChooserLook{{}};
    QTest::newRow("not editable") << ChooserLook{{QStringLiteral("Al-1")}, false};
    // The one item is empty, so the items add no text width of their own beside the placeholder.
    QTest::newRow("placeholder") << ChooserLook{
        {QString()}, false, QStringLiteral("a long placeholder text")};
    // The empty braces stand for the placeholder, given here just to reach the point size behind
    // it.
    QTest::newRow("large font") << ChooserLook{{QString(), QStringLiteral("Al-1")}, true, {}, 22};
}

void TestSettingsRowSizes::chooserMeasuresAsAComboBox()
{
    QFETCH(ChooserLook, look);
    for (int i = 0; i < 2; ++i) {
        // A new box in each pass: the second is set up exactly as the first was, and both must
        // match a plain box measured afresh.
        SComboBox box;
        setUp(&box, look);
        QCOMPARE(box.sizeHint(), plainHint(look, false));
        QCOMPARE(box.minimumSizeHint(), plainHint(look, true));
    }
}

void TestSettingsRowSizes::chooserFollowsItsItems()
{
    // A chooser and a plain box through the same steps: measured, their
    // items changed, measured again, shown, measured again.
    ChooserLook look{{QString(), QStringLiteral("Al-1")}};
    SComboBox box;
    QComboBox plain;
    // Reading the hints is also what measures both boxes, so each call prepares the state that the
    // next change must make out of date.
    const auto same = [&] {
        return box.sizeHint() == plain.sizeHint() &&
               box.minimumSizeHint() == plain.minimumSizeHint();
    };
    setUp(&box, look);
    setUp(&plain, look);
    QVERIFY(same());

    look.items.append(QStringLiteral("a curve name far longer than the others"));
    // Runs the whole set-up again, so the box gets a new line edit and a refilled list, not just
    // one more item.
    setUp(&box, look);
    setUp(&plain, look);
    QVERIFY(same());
    // By default a combo box fits its size hint to its contents on first show, so showing is a
    // change of state of its own.
    box.show();
    plain.show();
    QVERIFY(same());
    // The shown box must also agree with a new box of the same look that was never shown.
    QCOMPARE(box.sizeHint(), plainHint(look, false));

    // An item with an icon is measured by the box itself.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    // The icon goes to both boxes after they were shown, so they are still compared in the same
    // state.
    box.addItem(QIcon(pixmap), QStringLiteral("Si-1"));
    plain.addItem(QIcon(pixmap), QStringLiteral("Si-1"));
    QVERIFY(same());

    // A box alike that was never measured before takes the shared hints.
    SComboBox other;
    // This is the look the first box had at the start, before its longer item and its icon. The
    // hints must be those of that early state, not of what the first box has become.
    setUp(&other, ChooserLook{{QString(), QStringLiteral("Al-1")}});
    QCOMPARE(other.sizeHint(), plainHint(ChooserLook{{QString(), QStringLiteral("Al-1")}}, false));
}

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestSettingsRowSizes)
#include "tst_settingsrowsizes.moc"
