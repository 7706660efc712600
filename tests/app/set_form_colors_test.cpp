#include "app/set_form_colors.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "app/frm_elastic_line.h"
#include "gui_test_registry.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// A desktop palette with light text on dark faces, as dark desktop themes give.
QPalette DarkDesktopPalette() {
    QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text,
                            QPalette::ToolTipText, QPalette::BrightText}) {
        dark.setColor(role, QColor(238, 238, 236));
    }
    dark.setColor(QPalette::Base, QColor(36, 36, 36));
    dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    return dark;
}

// Sets the application's palette for one test and puts the old one back after it.
class DesktopPalette {
public:
    explicit DesktopPalette(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~DesktopPalette() { QApplication::setPalette(saved_); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette saved_;
};

// Relative luminance and contrast ratio of the usual accessibility rule: (L1 + 0.05) / (L2 + 0.05).
double Luminance(const QColor& color) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a control's text is drawn on: its own face when it fills its background, else the face of
// the nearest parent that does.
QColor FaceBehind(const QWidget* control) {
    for (const QWidget* w = control; w != nullptr; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow()) {
            return w->palette().color(w->backgroundRole());
        }
    }
    return control->palette().color(QPalette::Window);
}

struct TextOnFace {
    QColor text;
    QColor face;
};

// The text and face colours a control draws with, by its kind.
TextOnFace ColoursOf(const QWidget* control) {
    const QPalette& palette = control->palette();
    if (qobject_cast<const QLineEdit*>(control) != nullptr ||
        qobject_cast<const QAbstractItemView*>(control) != nullptr) {
        return {palette.color(QPalette::Text), palette.color(QPalette::Base)};
    }
    if (qobject_cast<const QComboBox*>(control) != nullptr ||
        qobject_cast<const QPushButton*>(control) != nullptr) {
        return {palette.color(QPalette::ButtonText), palette.color(QPalette::Button)};
    }
    return {palette.color(control->foregroundRole()), FaceBehind(control)};
}

// Every visible label, box, list, button and frame title whose text is below 4.5 : 1 against its
// face, by name and colours.
QStringList PoorContrast(const QWidget& window) {
    QStringList poor;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const bool hasText = qobject_cast<const QLabel*>(control) != nullptr ||
                             qobject_cast<const QLineEdit*>(control) != nullptr ||
                             qobject_cast<const QAbstractItemView*>(control) != nullptr ||
                             qobject_cast<const QComboBox*>(control) != nullptr ||
                             qobject_cast<const QAbstractButton*>(control) != nullptr ||
                             qobject_cast<const QGroupBox*>(control) != nullptr;
        if (!hasText || !control->isVisible() || control->objectName().isEmpty()) {
            continue;
        }
        const TextOnFace colours = ColoursOf(control);
        const double ratio = Contrast(colours.text, colours.face);
        if (ratio < 4.5) {
            poor << QStringLiteral("%1 %2 on %3 (%4)")
                        .arg(control->objectName(), colours.text.name(), colours.face.name())
                        .arg(ratio, 0, 'f', 2);
        }
    }
    return poor;
}

}  // namespace

class SetFormColorsTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    void everyTextReadsOnLightAndDarkDesktops_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void everyTextReadsOnLightAndDarkDesktops() {
        QFETCH(bool, dark);
        const DesktopPalette desktop(dark ? DarkDesktopPalette() : QApplication::palette());
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // Results on screen, and a profile chosen so its value displays show too.
        QCOMPARE(PoorContrast(*window), QStringList());
        ClickRow(Find<QListWidget>(*window, "listMat"), 3);
        QCOMPARE(PoorContrast(*window), QStringList());

        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        const QString shade = dark ? QStringLiteral("dark") : QStringLiteral("light");
        QVERIFY(window->grab().save(
            QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/frmKarvela-%1.png").arg(shade)));

        // The elastic line: its labels, and the black axis on the plot's face.
        QTest::mouseClick(Find<QPushButton>(*window, "cmdShowEline"), Qt::LeftButton);
        FrmElasticLine* plot = window->elasticLineWindow();
        QVERIFY(plot != nullptr);
        QCOMPARE(PoorContrast(*plot), QStringList());
        const QWidget* surface = Find<QWidget>(*plot, "picElasticLine");
        QVERIFY(Contrast(Qt::black, surface->palette().color(QPalette::Base)) >= 4.5);
        QVERIFY(plot->grab().save(
            QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/frmElasticLine-%1.png").arg(shade)));
        plot->close();
    }
};

KARVELA_GUI_TEST(SetFormColorsTest);

}  // namespace karvela::testing

#include "set_form_colors_test.moc"
