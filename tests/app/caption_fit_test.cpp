/*
 * Checks that no caption in the main window is cut off. For each label, group box and button, it
 * measures the widest drawn line of the text in the control's own font against the width the
 * control gives it. It lists every control whose need exceeds its room. The check runs in both
 * languages and again after each section mode that shows other captions. A further test checks
 * that a label shrunk for the Dutch text gets the window's font back in English.
 */
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// A caption as drawn: the mnemonic marker takes no room.
QString Drawn(QString text) {
    // An escaped '&&' is drawn as one '&', so it is parked as \x01 while lone mnemonic markers are
    // removed, then restored: "Save && &Close" is drawn as "Save & Close".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    // A caption with several lines needs only the width of its longest line; an empty text gives
    // one empty line and a width of 0.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The room a control gives its caption and the width the caption needs, in its own font.
struct CaptionRoom {
    int needed = 0;
    int room = 0;
};

CaptionRoom RoomOf(const QWidget* control) {
    const QFontMetrics metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // Wrapping labels reflow instead of being cut, and empty or picture labels draw no text,
        // so these give {0, 0} and never count as cut.
        if (label->wordWrap() || label->text().isEmpty() || !label->pixmap().isNull()) {
            return {};
        }
        // The room is the contents width less the margin on both sides and any positive indent; a
        // negative indent counts as none.
        return {WidestLine(metrics, Drawn(label->text())),
                label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0)};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
        // The title sits in from the left edge by the style's margin; keep a little room at the
        // right too.
        return {WidestLine(metrics, Drawn(box->title())) + 16, box->width()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        if (button->text().isEmpty()) {
            return {};
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Radio buttons and check boxes give their text the area beside the indicator; any other
        // button is measured by its push-button contents area.
        const QStyle::SubElement contents =
            qobject_cast<const QRadioButton*>(button) != nullptr ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox*>(button) != nullptr  ? QStyle::SE_CheckBoxContents
                                                                 : QStyle::SE_PushButtonContents;
        const QRect rect = button->style()->subElementRect(contents, &option, button);
        return {WidestLine(metrics, Drawn(button->text())), rect.width()};
    }
    // Any other kind of control has no caption to check.
    return {};
}

QStringList CutCaptions(const QWidget& window) {
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const CaptionRoom caption = RoomOf(control);
        // Only a strict excess counts, so a caption exactly as wide as its room passes.
        if (caption.needed > caption.room) {
            cut << QStringLiteral("%1 needs %2, has %3")
                       .arg(control->objectName())
                       .arg(caption.needed)
                       .arg(caption.room);
        }
    }
    return cut;
}

}  // namespace

class CaptionFitTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void everyCaptionFitsItsControl_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << 0;
        QTest::newRow("Dutch") << 1;
    }

    void everyCaptionFitsItsControl() {
        QFETCH(int, language);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        ChooseLanguage(*window, language);
        // The list is built twice: once for the test and once for the failure message, which names
        // each cut control with its need and room.
        QVERIFY2(CutCaptions(*window).isEmpty(), qPrintable(CutCaptions(*window).join("; ")));
        // The captions only the other modes and support types show.
        for (const char* mode : {"optStandardProf", "optFixed"}) {
            Find<QRadioButton>(*window, mode)->click();
            QVERIFY2(CutCaptions(*window).isEmpty(), qPrintable(CutCaptions(*window).join("; ")));
        }
    }

    // A caption made smaller for the Dutch text is drawn in the window's font again in English.
    void aSmallerCaptionGetsTheWindowFontBack() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        auto* label = Find<QLabel>(*window, "lblMaxStress");
        ChooseLanguage(*window, 1);
        // The Dutch text is checked first, so the font checks below are about this very label.
        QCOMPARE(label->text(), QStringLiteral("Maximum spanning"));
        QVERIFY(label->font().pixelSize() < window->font().pixelSize());
        // A picture of the Dutch window is saved for a person to look at; the folder is made first
        // so the save does not fail for want of it.
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        QVERIFY(window->grab().save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/frmKarvela-nl.png")));
        ChooseLanguage(*window, 0);
        // Back in English the label's whole font must equal the window's, not only its size.
        QCOMPARE(label->font(), window->font());
    }
};

KARVELA_GUI_TEST(CaptionFitTest);

}  // namespace karvela::testing

#include "caption_fit_test.moc"
