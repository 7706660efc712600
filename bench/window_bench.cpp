// The window's response, offscreen: one typed character in a box of a three-load beam until the
// nine result labels show the new values, and start-up until the first results show.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

#include "app/frm_diagrams.h"
#include "app/frm_karvela.h"
#include "app/picture_box.h"

namespace karvela {
namespace {

QApplication& Application() {
    static int argc = 1;
    static char name[] = "karvela_bench";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *application;
}

WindowEnvironment Environment() {
    WindowEnvironment environment;
    environment.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    environment.workArea = [] { return QRect(0, 0, 1280, 800); };
    // An empty folder of its own: no stored settings or material list of the machine's.
    static QTemporaryDir folder;
    environment.files = karvela::FileLocations::Portable(folder.path().toStdString());
    environment.documentsFolder = environment.files.settingsFolder;
    return environment;
}

void Type(QWidget* box, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &release);
}

template <typename T>
T* Control(const QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
}

void Pick(FrmKarvela& window, int n, int k) {
    auto* picture =
        window.findChild<PictureBox*>(QStringLiteral("picLoadScroll%1_%2").arg(n).arg(k));
    emit picture->clicked();
}

// A simple beam with a force, a moment and a partial distributed load.
// E 210 GPa, Ix 800 cm4 and e 80 mm (Zx 100 cm3) as typed values: the stiffness that starts the
// results.
void TypeStiffness(FrmKarvela& window) {
    Control<QRadioButton>(window, "optFixed")->click();
    Control<QLineEdit>(window, "txtIyFixed")->setText(QStringLiteral("800"));
    Control<QLineEdit>(window, "txteFixed")->setText(QStringLiteral("80"));
    Control<QLineEdit>(window, "txtEmod")->setText(QStringLiteral("210"));
}

std::unique_ptr<FrmKarvela> ThreeLoadWindow() {
    auto window = std::make_unique<FrmKarvela>(Environment());
    window->show();
    Control<QRadioButton>(*window, "optSimpleSimple")->click();
    Control<QCheckBox>(*window, "chkAddLoad2")->click();
    Control<QCheckBox>(*window, "chkAddLoad3")->click();
    Pick(*window, 1, 0);
    Pick(*window, 2, 3);
    Control<QScrollBar>(*window, "VScrollLoad3")->setValue(5);
    Pick(*window, 3, 3);
    Control<QLineEdit>(*window, "txtLength1")->setText(QStringLiteral("3000"));
    TypeStiffness(*window);
    return window;
}

// The same keystrokes as below with the diagrams window open, compared in one run: the new
// diagrams (reactions, force lines, extremes, the sampled lines) and their repaint come on top.
void BM_TypeOneCharacterWithTheDiagramsOpen(benchmark::State& state) {
    Application();
    auto window = ThreeLoadWindow();
    Control<QPushButton>(*window, "cmdShowDiagrams")->click();
    FrmDiagrams* diagrams = window->diagramsWindow();
    auto* force = Control<QLineEdit>(*window, "txtLoad1_0");
    force->setFocus();
    force->end(false);
    bool grow = true;
    for (auto _ : state) {
        if (grow) {
            Type(force, Qt::Key_5, QStringLiteral("5"));
        } else {
            Type(force, Qt::Key_Backspace, QString(QChar(8)));
        }
        grow = !grow;
        diagrams->picDiagrams->repaint();
    }
    if (diagrams == nullptr || !diagrams->HasDiagrams()) {
        state.SkipWithError("no diagrams shown");
    }
}
BENCHMARK(BM_TypeOneCharacterWithTheDiagramsOpen)->Unit(benchmark::kMicrosecond);

void BM_TypeOneCharacterIntoAThreeLoadBeam(benchmark::State& state) {
    Application();
    auto window = ThreeLoadWindow();
    auto* force = Control<QLineEdit>(*window, "txtLoad1_0");
    auto* result = Control<QLabel>(*window, "lblDeflectionMaxResult");
    force->setFocus();
    force->end(false);
    bool grow = true;
    for (auto _ : state) {
        // Alternately a digit and Backspace, so the box never reaches its limit.
        if (grow) {
            Type(force, Qt::Key_5, QStringLiteral("5"));
        } else {
            Type(force, Qt::Key_Backspace, QString(QChar(8)));
        }
        grow = !grow;
        benchmark::DoNotOptimize(result->text().size());
    }
    if (result->text().isEmpty()) {
        state.SkipWithError("no results shown");
    }
}
BENCHMARK(BM_TypeOneCharacterIntoAThreeLoadBeam)->Unit(benchmark::kMicrosecond);

void BM_StartUpToFirstResults(benchmark::State& state) {
    Application();
    for (auto _ : state) {
        FrmKarvela window(Environment());
        window.show();
        // The material and cross section give the stiffness that starts the first results.
        TypeStiffness(window);
        benchmark::DoNotOptimize(Control<QLabel>(window, "lblDeflectionMaxResult")->text());
    }
}
BENCHMARK(BM_StartUpToFirstResults)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvela
