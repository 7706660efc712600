/*
 * Checks the elastic-line window against deflection lines built here. Each drawing test samples a
 * shape function into a vector and hands it to DrawElasticline, together with the line's signed
 * largest value, its last index and the index of the cross. It then counts or probes the plot
 * image's pixels by exact colour. The counts take red as the cross alone and blue as the curve.
 * The probed rows follow one scale: the largest deflection lies 47.5 % of the plot's height from
 * its centre row, below it for positive values and above it for negative ones.
 */
#include "app/frm_elastic_line.h"

#include <QDir>
#include <QTest>
#include <vector>

#include "gui_test_registry.h"
#include "i18n/string_table.h"

namespace karvela::testing {

namespace {

// Samples shape at lastIndex + 1 evenly spaced points, with s = i / lastIndex running from 0 to 1,
// so lastIndex 2000 gives 2001 values in steps of 0.0005. lastIndex must be above zero, since
// every point divides by it.
std::vector<double> DeflectionLine(int lastIndex, double (*shape)(double)) {
    std::vector<double> line;
    for (int i = 0; i <= lastIndex; ++i) {
        line.push_back(shape(static_cast<double>(i) / lastIndex));
    }
    return line;
}

// Cantilever with an end force: w = F L^3 / (6 E I) * (3 s^2 - s^3), here scaled to 5 mm at s = 1.
double CantileverEndForce(double s) {
    return 0.005 * (3 * s * s - s * s * s) / 2.0;
}

// Two equal overhang forces on a simply supported span lift the span's middle.
double OverhangHogging(double s) {
    // Zero at both ends and -0.002 at s = 0.5, where 4 * 0.5 * 0.5 = 1; the tests expect this
    // negative middle to be drawn above the centre row.
    return -0.002 * 4.0 * s * (1.0 - s);
}

// Writes a PNG into the test output folder for a person to look at. The folder is made first
// because QImage::save does not create folders, and neither result is checked, so a failed save
// never fails a test.
void Save(const QImage& image, const char* name) {
    QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR));
    image.save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/%1.png").arg(QLatin1String(name)));
}

// Counts pixels equal to colour in all four channels, so blended edge pixels of another shade are
// left out; qRgb gives alpha 255, so a matching pixel must be opaque.
int CountColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

}  // namespace

class ElasticLineWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionFollowsTheLanguage() {
        FrmElasticLine english(kLanguageOffsetEnglish);
        QCOMPARE(english.windowTitle(), QStringLiteral("Elastic line"));
        FrmElasticLine dutch(kLanguageOffsetDutch);
        QCOMPARE(dutch.windowTitle(), QStringLiteral("Elastische lijn"));
        QCOMPARE(dutch.lblX0->text(), QStringLiteral("X=0"));
        QCOMPARE(dutch.lblXL->text(), QStringLiteral("X=L"));
        // The plot has words for a screen reader, in the window's language.
        const auto* plot = english.findChild<QWidget*>(QStringLiteral("picElasticLine"));
        QCOMPARE(plot->accessibleName(), QStringLiteral("Elastic line"));
        QVERIFY(plot->accessibleDescription().startsWith(QStringLiteral("The elastic line")));
        // Switching to English and back checks that SetLanguage itself rewrites the plot's
        // description, and that the constructor is not the only place that sets it.
        dutch.SetLanguage(kLanguageOffsetEnglish);
        dutch.SetLanguage(kLanguageOffsetDutch);
        QVERIFY(dutch.findChild<QWidget*>(QStringLiteral("picElasticLine"))
                    ->accessibleDescription()
                    .startsWith(QStringLiteral("De elastische lijn")));
    }

    void noLoadLeavesTheSurfaceBlank() {
        FrmElasticLine window(0);
        window.DrawElasticline({}, 0.0, 2000, 0);
        const QImage& image = window.picElasticLine->Image();
        QCOMPARE(CountColour(image, kBlue) + CountColour(image, kRed), 0);
    }

    void cancellingLoadsDrawOnlyTheCrossOnTheCentreLine() {
        FrmElasticLine window(0);
        // The 2001 zeros match last index 2000, and with largest value 0 only the cross is
        // expected: 9 red pixels, a centre plus four diagonal arms of two pixels each.
        const std::vector<double> zeros(2001, 0.0);
        window.DrawElasticline(zeros, 0.0, 2000, 1000);
        const QImage& image = window.picElasticLine->Image();
        Save(image, "elastic_line_cancelling");
        QCOMPARE(CountColour(image, kBlue), 0);
        QCOMPARE(CountColour(image, kBlack), 0);
        QCOMPARE(CountColour(image, kRed), 9);
        const int w = window.picElasticLine->width();
        const int h = window.picElasticLine->height();
        // Cross index 1000 of 2000 maps to column round(1000 * w / 2000) on row round(h / 2); for
        // w = 400 and h = 200 that is (200, 100).
        QCOMPARE(image.pixel(qRound(1000.0 * w / 2000), qRound(h / 2.0)), kRed);
    }

    void cantileverEndForceFallsToTheBottomRight() {
        FrmElasticLine window(0);
        window.DrawElasticline(DeflectionLine(2000, CantileverEndForce), 0.005, 2000, 2000);
        const QImage& image = window.picElasticLine->Image();
        Save(image, "elastic_line_cantilever");
        Save(window.grab().toImage(), "elastic_line_window");
        const int h = window.picElasticLine->height();
        QCOMPARE(image.pixel(0, qRound(h / 2.0)), kBlack);
        // Largest deflection at 47.5 % of the height below the axis, on the last column: the
        // cross's centre and both its left arms show.
        const int w = window.picElasticLine->width();
        // The end value equals the largest value 0.005, so it maps 0.475 * h below the centre row;
        // for h = 200 that is round(95 + 100) = 195.
        const int bottom = qRound(0.475 * h + h / 2.0);
        for (const QPoint& offset :
             {QPoint(0, 0), QPoint(-1, -1), QPoint(-2, -2), QPoint(-1, 1), QPoint(-2, 2)}) {
            QCOMPARE(image.pixel(w - 1 + offset.x(), bottom + offset.y()), kRed);
        }
        // The cross sits on the last column, so its two right arms would fall at x = w and w + 1,
        // off the image, and 9 - 4 = 5 red pixels remain.
        QCOMPARE(CountColour(image, kRed), 5);
        QVERIFY(CountColour(image, kBlue) > 300);
    }

    void overhangLoadRisesAboveTheAxisWithTheCrossInTheMiddle() {
        FrmElasticLine window(0);
        window.DrawElasticline(DeflectionLine(2000, OverhangHogging), -0.002, 2000, 1000);
        const QImage& image = window.picElasticLine->Image();
        Save(image, "elastic_line_overhang");
        const int w = window.picElasticLine->width();
        const int h = window.picElasticLine->height();
        // The middle value equals the largest value -0.002, so the cross at index 1000 sits 0.475
        // * h above the centre row; for h = 200 that is round(-95 + 100) = 5.
        const int top = qRound(-0.475 * h + h / 2.0);
        QCOMPARE(image.pixel(qRound(w / 2.0), top), kRed);
        // At column w / 4, s = 0.25 and the line is -0.0015, above the axis, so no blue may show
        // anywhere below the centre row in that column.
        for (int y = qRound(h / 2.0) + 1; y < h; ++y) {
            QVERIFY(image.pixel(w / 4, y) != kBlue);
        }
    }

    // The window is drawn before it is first shown; showing it must not lose the drawing.
    void drawingSurvivesShowingTheWindow() {
        FrmElasticLine window(0);
        window.DrawElasticline(DeflectionLine(2000, OverhangHogging), -0.002, 2000, 1000);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(CountColour(window.picElasticLine->Image(), kRed), 9);
        QVERIFY(CountColour(window.grab().toImage(), kBlue) > 300);
    }

    void clearingBlanksTheDrawing() {
        FrmElasticLine window(0);
        window.DrawElasticline(DeflectionLine(2000, CantileverEndForce), 0.005, 2000, 2000);
        window.ClearElasticLine();
        const QImage& image = window.picElasticLine->Image();
        QCOMPARE(CountColour(image, kBlue) + CountColour(image, kRed) + CountColour(image, kBlack),
                 0);
    }

    // The 800 x 600 main window at y = 300 ends at 900, the full available height, so nothing fits
    // below it. The plot window therefore sits on the bottom edge, centred on the main window's x
    // range, and the returned new main top is its y minus 600.
    void aTallMainWindowMovesUpAndThePlotSitsAtTheBottom() {
        FrmElasticLine window(0);
        const QRect main(20, 300, 800, 600);
        const std::optional<int> mainTop = window.PlaceElasticLineWindow(main, QSize(1024, 900));
        QVERIFY(mainTop.has_value());
        QCOMPARE(window.y(), 900 - window.frameGeometry().height());
        QCOMPARE(*mainTop, window.y() - 600);
        QCOMPARE(window.x(), 20 + (800 - window.frameGeometry().width()) / 2);
    }

    // Here the main window ends at 10 + 500 = 510, which leaves room in the 900-high area. The
    // plot window goes right below it at y 510, and no new top comes back, so the main window
    // stays where it is.
    void roomBelowKeepsTheMainWindowWhereItIs() {
        FrmElasticLine window(0);
        const std::optional<int> mainTop =
            window.PlaceElasticLineWindow(QRect(0, 10, 800, 500), QSize(1024, 900));
        QVERIFY(!mainTop.has_value());
        QCOMPARE(window.y(), 510);
    }
};

KARVELA_GUI_TEST(ElasticLineWindowTest);

}  // namespace karvela::testing

#include "frm_elastic_line_test.moc"
