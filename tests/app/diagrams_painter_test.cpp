// The diagrams' drawing read back as what it paints: every text with its box and every shape of
// the load pictures, recorded by a paint device of the test's own, so overlaps are found by
// geometry rather than by looking.
#include "app/diagrams_painter.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTest>
#include <QTextItem>

#include "analysis/beam_scan.h"
#include "analysis/load_cases.h"
#include "analysis/load_inputs.h"
#include "app/frm_diagrams.h"
#include "app/ui_text.h"
#include "gui_test_registry.h"
#include "resources/beam_drawing.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

struct DrawnText {
    QRectF box;  // the glyphs' advance and ascent to descent, in device pixels
    QString text;
};

// A paint engine that keeps the texts and the boxes of the shapes drawn in one colour.
class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(QColor watched) : QPaintEngine(AllFeatures), watched_(watched) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& state) override {
        if (state.state() & DirtyTransform) {
            transform_ = state.transform();
        }
        if (state.state() & DirtyPen) {
            pen_ = state.pen();
        }
        if (state.state() & DirtyBrush) {
            brush_ = state.brush();
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts.push_back({transform_.mapRect(box), item.text()});
    }

    void drawPath(const QPainterPath& path) override { Shape(path.boundingRect()); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
        QPolygonF polygon;
        for (int i = 0; i < count; ++i) {
            polygon << points[i];
        }
        Shape(polygon.boundingRect());
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    std::vector<DrawnText> texts;
    std::vector<QRectF> shapes;  // in the watched colour

private:
    void Shape(const QRectF& bounds) {
        const bool stroked = pen_.style() != Qt::NoPen && pen_.color() == watched_;
        const bool filled = brush_.style() != Qt::NoBrush && brush_.color() == watched_;
        if (stroked || filled) {
            shapes.push_back(transform_.mapRect(bounds));
        }
    }

    QColor watched_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, QColor watched) : size_(size), engine_(watched) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordingEngine& engine() { return engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return qRound(size_.width() * 25.4 / 96.0);
            case PdmHeightMM:
                return qRound(size_.height() * 25.4 / 96.0);
            case PdmNumColors:
                return 0x7fffffff;
            case PdmDepth:
                return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return 96;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return static_cast<int>(devicePixelRatioFScale());
            default:
                return 0;
        }
    }

private:
    QSize size_;
    mutable RecordingEngine engine_;
};

// A 6 m beam of an IPE 180 in steel with its own weight and one load of the case: a force of
// 12.5 kN, a couple of 3.5 kN.m or 5 kN/m (falling to -2 kN/m where it varies), placed at 1.8 m
// and, spread, over 2.4 m.
BeamState OneLoadBeam(Support support, int code) {
    const EntryUnits base{1.0, {1.0, 1.0}};
    BeamState state;
    ChangeSupportType(state, support, {}, base);
    state.E = 2.1e11;
    state.Ix = 1.317e-5;
    state.Zx = 1.463e-4;
    EnterLength(state, 6.0, base);
    EnterPositionY(state, 2.5, base);
    const LoadCaseInfo* info = FindLoadCase(code);
    const double value = info->kind == LoadType::P   ? 12500.0
                         : info->kind == LoadType::M ? 3500.0
                                                     : 5000.0;
    PickLoadCase(state, 0, static_cast<std::int16_t>(code), {1.8, 2.4, value, -2000.0}, base);
    state.selfWeight = 184.0;  // N/m, 18.8 kg/m
    return state;
}

struct Drawing {
    QSize size;
    QFont font;
    const char* name;
};

// The window's canvas at its first and at its smallest size, and the report's drawing in its
// 7 pt type on A4, at its full height and at the least it is given.
std::vector<Drawing> Drawings() {
    FrmDiagrams window(DiagramsContext{ScratchFolder()});
    window.show();
    const QSize first = window.picDiagrams->size();
    window.resize(window.minimumSize());
    QApplication::processEvents();
    const QSize smallest = window.picDiagrams->size();
    QFont report = window.picDiagrams->font();
    report.setPointSizeF(7.0);
    return {{first, window.picDiagrams->font(), "window"},
            {smallest, window.picDiagrams->font(), "smallest window"},
            {QSize(657, 722), report, "report"},
            {QSize(657, 296), report, "report fitted to a page's rest"}};
}

QString Describe(const DrawnText& text) {
    const QRectF& r = text.box;
    return QStringLiteral("\"%1\" (%2, %3 %4 x %5)")
        .arg(text.text)
        .arg(r.left(), 0, 'f', 1)
        .arg(r.top(), 0, 'f', 1)
        .arg(r.width(), 0, 'f', 1)
        .arg(r.height(), 0, 'f', 1);
}

// Overlap of more than a pixel both ways: glyph boxes that merely touch are fine.
bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > 1.0 && common.height() > 1.0;
}

}  // namespace

class DiagramsPainterTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // Every load case of every support with the self-weight, in both unit systems and both
    // languages, in the window and in the report: no text covers another or a load's arrows,
    // and the self-weight's value says what it is.
    void noTextCoversAnotherOrTheLoads() {
        const units::UnitSystem systems[] = {units::UnitSystem::SI, units::UnitSystem::Imperial};
        const int languages[] = {kLanguageOffsetEnglish, kLanguageOffsetDutch};
        QStringList faults;
        const std::vector<Drawing> drawings = Drawings();
        for (const Support support :
             {Support::SimpleSimple, Support::CantFree, Support::CantSimple, Support::CantCant}) {
            for (const LoadCaseInfo& info : LoadCasesOf(support)) {
                const BeamState state = OneLoadBeam(support, info.code);
                ScanResults results;
                QVERIFY2(DoCalculations(state, results).ok, qPrintable(QString::number(info.code)));
                const DiagramsModel model = BuildDiagramsModel(state, results);
                QVERIFY(model.valid);
                for (const units::UnitSystem system : systems) {
                    for (const int language : languages) {
                        for (const Drawing& drawing : drawings) {
                            DiagramsPicture picture;
                            picture.model = &model;
                            picture.units = DiagramUnitsFor(system, units::ForceUnit::Large);
                            picture.languageOffset = language;
                            picture.decimalSeparator = language == 0 ? '.' : ',';
                            RecordingDevice device(drawing.size, resources::LoadColour());
                            {
                                QPainter painter(&device);
                                PaintDiagrams(painter, drawing.size, drawing.font, picture);
                            }
                            const QString where =
                                QStringLiteral("%1, %2, %3, %4: ")
                                    .arg(info.code)
                                    .arg(system == units::UnitSystem::SI ? "SI" : "Imperial")
                                    .arg(language == 0 ? "English" : "Dutch")
                                    .arg(QString::fromLatin1(drawing.name));
                            const auto& texts = device.engine().texts;
                            for (std::size_t i = 0; i < texts.size(); ++i) {
                                for (std::size_t j = i + 1; j < texts.size(); ++j) {
                                    if (Overlap(texts[i].box, texts[j].box)) {
                                        faults << where + Describe(texts[i]) +
                                                      QStringLiteral(" over ") + Describe(texts[j]);
                                    }
                                }
                                for (const QRectF& shape : device.engine().shapes) {
                                    if (Overlap(texts[i].box, shape)) {
                                        faults << where + Describe(texts[i]) +
                                                      QStringLiteral(" over a load's arrows");
                                        break;
                                    }
                                }
                            }
                            const QString selfWeight = UiText(kStringDiagramSelfWeight, language)
                                                           .section(QLatin1Char('%'), 0, 0)
                                                           .trimmed();
                            const bool named = std::any_of(
                                texts.begin(), texts.end(),
                                [&](const DrawnText& t) { return t.text.contains(selfWeight); });
                            if (!named) {
                                faults << where + QStringLiteral("the self-weight is not named");
                            }
                        }
                    }
                }
            }
        }
        for (const QString& fault : faults) {
            qWarning("%s", qPrintable(fault));
        }
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString::number(faults.size()) + QStringLiteral(" faults, first:\n") +
                            faults.mid(0, 5).join(QLatin1Char('\n'))));
    }

    // An overhang's tip deflects beyond the lines' ends: each tip is drawn with its deflection,
    // one for a force beyond one end (802), two for forces beyond both (902).
    void drawsEachOverhangTipWithItsDeflection() {
        const Drawing window = Drawings().front();
        for (const auto& [code, count] : {std::pair{802, 1}, std::pair{902, 2}}) {
            const BeamState state = OneLoadBeam(Support::SimpleSimple, code);
            ScanResults results;
            QVERIFY(DoCalculations(state, results).ok);
            const DiagramsModel model = BuildDiagramsModel(state, results);
            QCOMPARE(model.tips.size(), static_cast<std::size_t>(count));
            DiagramsPicture picture;
            picture.model = &model;
            RecordingDevice device(window.size, QColor(Qt::transparent));
            {
                QPainter painter(&device);
                PaintDiagrams(painter, QSizeF(window.size), window.font, picture);
            }
            QStringList tips;
            for (const DrawnText& text : device.engine().texts) {
                if (text.text.startsWith(QStringLiteral("Overhang tip:"))) {
                    tips << text.text;
                }
            }
            QCOMPARE(tips.size(), count);
            for (int k = 0; k < count; ++k) {
                const DiagramTip& tip = model.tips[static_cast<std::size_t>(k)];
                QVERIFY(tip.deflection > 0.0);
                const QString value = ToQString(FormatDiagramValue(
                    tip.deflection * 1000.0, std::fabs(tip.deflection) * 1000.0, '.'));
                QCOMPARE(tips[k], QStringLiteral("Overhang tip: %1 mm").arg(value));
            }
        }
    }

    // For a person to look at: overhang forces and a partial load with the self-weight, in the
    // window's first size at both densities, in SI and English and in Imperial and Dutch.
    void rendersTheSketchWithItsSelfWeight() {
        QVERIFY(QDir().mkpath(QStringLiteral(KARVELA_TEST_OUTPUT_DIR)));
        const Drawing window = Drawings().front();
        const std::pair<Support, int> beams[] = {{Support::SimpleSimple, 902},
                                                 {Support::CantCant, 606}};
        for (const auto& [support, code] : beams) {
            const BeamState state = OneLoadBeam(support, code);
            ScanResults results;
            QVERIFY(DoCalculations(state, results).ok);
            const DiagramsModel model = BuildDiagramsModel(state, results);
            for (const bool imperial : {false, true}) {
                DiagramsPicture picture;
                picture.model = &model;
                picture.units =
                    DiagramUnitsFor(imperial ? units::UnitSystem::Imperial : units::UnitSystem::SI,
                                    units::ForceUnit::Large);
                picture.languageOffset = imperial ? kLanguageOffsetDutch : kLanguageOffsetEnglish;
                picture.decimalSeparator = imperial ? ',' : '.';
                for (const qreal ratio : {1.0, 2.0}) {
                    QImage image(window.size * ratio, QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    {
                        QPainter painter(&image);
                        PaintDiagrams(painter, QSizeF(window.size), window.font, picture);
                    }
                    QVERIFY(
                        image.save(QStringLiteral(KARVELA_TEST_OUTPUT_DIR "/diagrams-%1-%2%3.png")
                                       .arg(code)
                                       .arg(imperial ? "imperial-nl" : "si-en")
                                       .arg(ratio > 1.0 ? "@2x" : "")));
                }
            }
        }
    }
};

KARVELA_GUI_TEST(DiagramsPainterTest);

}  // namespace karvela::testing

#include "diagrams_painter_test.moc"
