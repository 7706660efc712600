// The report made from the case alone equals the report made from what the window shows: the
// clipboard text character for character, and the printed document with its drawings, over every
// support type, several load cases (overhangs included), every section mode, listed and typed
// materials and inputs that give no results, in both languages, both unit systems and both force
// units.
#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "analysis/stiffness_inputs.h"
#include "app/cross_section_panel.h"
#include "app/load_section.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/picture_box.h"
#include "app/report_source.h"
#include "app/results_panel.h"
#include "gui_test_registry.h"
#include "i18n/string_table.h"
#include "sections/profile_tables.h"
#include "sections/shape_catalogue.h"
#include "window_logic/cross_section_texts.h"
#include "window_logic/report_model.h"
#include "window_test_support.h"

namespace karvela::testing {
namespace {

using Edit = std::function<void(FrmKarvela&)>;

// Finds the line edit by its object name and hands it, with the new text, to Retype; the rows
// below pass an empty text where a box must be left blank.
void Type(FrmKarvela& window, const char* box, const char* text) {
    Retype(Find<QLineEdit>(window, QString::fromLatin1(box)), QString::fromLatin1(text));
}

// Any QAbstractButton is found by object name and clicked from code, so radio buttons, check boxes
// and the load-slot boxes all go through this one helper.
void Click(FrmKarvela& window, const char* name) {
    Find<QAbstractButton>(window, QString::fromLatin1(name))->click();
}

// Picture k of load strip n scrolled to `top`.
void Pick(FrmKarvela& window, int n, int top, int k) {
    // The scroll bar is set before the click because the picture is named by strip n and place k,
    // not by load case: the click lands on whatever picture stands at place k for that scroll
    // value.
    Find<QScrollBar>(window, QStringLiteral("VScrollLoad%1").arg(n))->setValue(top);
    QTest::mouseClick(Find<PictureBox>(window, QStringLiteral("picLoadScroll%1_%2").arg(n).arg(k)),
                      Qt::LeftButton);
}

// Every support row starts the same way: the support's radio button, a load case from strip 1, a
// length of 4000 and a position of 2000, which is the middle of that span.
void Support(FrmKarvela& window, const char* option, int top, int k) {
    QTest::mouseClick(Find<QRadioButton>(window, QString::fromLatin1(option)), Qt::LeftButton);
    Pick(window, 1, top, k);
    Type(window, "txtLength1", "4000");
    Type(window, "txtXcoordinaat", "2000");
}

// The user-defined mode is chosen first, then picture `picCrossUD_<picture>` is clicked, so the
// shape is picked with that mode already in force.
void Shape(FrmKarvela& window, int picture) {
    Click(window, "optUserCross");
    QTest::mouseClick(Find<PictureBox>(window, QStringLiteral("picCrossUD_%1").arg(picture)),
                      Qt::LeftButton);
}

// Chooses standard profiles, then optionally a family row and a size row from the two lists.
void Profile(FrmKarvela& window, int family, int size) {
    Click(window, "optStandardProf");
    // A negative family or size leaves that list unclicked; the "profile, no size" and "profile,
    // no family" rows use this to report the mode with nothing chosen.
    if (family >= 0) {
        ClickRow(Find<QListWidget>(window, "listStandardProfiles"), family);
    }
    if (size >= 0) {
        ClickRow(Find<QListWidget>(window, "listSPdim"), size);
    }
}

// The texts reach the boxes exactly as given, so a blank Ix or a comma-separated value tests the
// window's own reading of them.
void Fixed(FrmKarvela& window, const char* ix, const char* e) {
    Click(window, "optFixed");
    Type(window, "txtIyFixed", ix);
    Type(window, "txteFixed", e);
}

// Pairs a shown text with its unit label, both converted to std::string as the snapshot stores
// them.
ReportValue ShownValue(const QString& text, const QString& unit) {
    return {text.toStdString(), unit.toStdString()};
}

// The clipboard's inputs as the window's boxes and labels show them.
ReportSnapshot ShownSnapshot(const FrmKarvela& window) {
    // Built only from what the window's widgets and state hold, never from the case, so it can
    // serve as the reference for the clipboard text.
    ReportSnapshot snapshot;
    snapshot.languageOffset = window.languageOffset();
    snapshot.supportType = std::string(SupportTypeName(window.beamState().SupportType));

    // The panels fill their own parts first; the name is then taken from the stored cross-section
    // values, which can keep the language the shape was picked in, and MendWindowHistory later
    // accounts for that.
    window.crossSectionPanel()->fillReport(snapshot);
    snapshot.crossSectionName = window.crossSectionValues().strCrossSectionName;
    const LoadSection& first = *window.loadsPanel()->section(0);
    // The beam length takes its unit label from slot 0's section, the same label the length row
    // shows.
    snapshot.beamLength = ShownValue(window.loadsPanel()->readLength(), first.lengthUnitText());
    window.materialPanel()->fillReport(snapshot);

    // Every slot is read, used or not, because the snapshot holds kSlotCount loads; the code is
    // the load case the beam state keeps for that slot.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ReportLoad& load = snapshot.loads[static_cast<std::size_t>(slot)];
        const LoadSection& section = *window.loadsPanel()->section(slot);
        load.code = window.beamState().loadCase(slot);
        load.a1Visible = section.isRowShown(LoadRow::A1);
        // The four texts come back as a1, a2, f1, f2, and each is paired with its own row's unit
        // label.
        const auto texts = section.readLoadTexts();
        load.a1 = ShownValue(texts[0], section.rowUnitText(LoadRow::A1));
        load.a2 = ShownValue(texts[1], section.rowUnitText(LoadRow::A2));
        load.f1 = ShownValue(texts[2], section.rowUnitText(LoadRow::F1));
        load.f2 = ShownValue(texts[3], section.rowUnitText(LoadRow::F2));
    }

    const ResultsPanel& results = *window.resultsPanel();
    // Each result field is read as the panel shows it: the value text with its unit label.
    const auto result = [&results](ResultField field) {
        return ShownValue(results.valueText(field), results.unitText(field));
    };
    snapshot.deflectionMax = result(ResultField::DeflectionMax);
    snapshot.deflectionMaxAt = result(ResultField::DeflectionMaxPosition);
    snapshot.slopeMax = result(ResultField::SlopeMax);
    snapshot.slopeMaxAt = result(ResultField::SlopeMaxPosition);
    snapshot.stressMax = result(ResultField::StressMax);
    snapshot.stressMaxAt = result(ResultField::StressMaxPosition);
    snapshot.deflectionAtY = result(ResultField::DeflectionY);
    snapshot.slopeAtY = result(ResultField::SlopeY);
    snapshot.stressAtY = result(ResultField::StressY);
    return snapshot;
}

// The report as the window's labels and boxes show it, gathered as the window gathered it before
// reports were made from the case: the reference the report from the case is held to.
struct ShownReport {
    DiagramsModel model;
    ReportSource source;
    ReportDrawings drawings;
};

// Builds the reference report from the window alone: the snapshot, title, position text, units,
// separator and section properties, then the drawings' choices and, only with current results, the
// diagrams and design check.
std::unique_ptr<ShownReport> GatherShownReport(const FrmKarvela& window,
                                               const ReportTitleBlock& title, char separator) {
    // The report sits behind a unique_ptr so the struct never moves; source.diagrams points at its
    // model and stays valid as long as the caller holds the pointer.
    auto report = std::make_unique<ShownReport>();
    const BeamState& state = window.beamState();
    const ScanResults& results = window.scanResults();
    const int language = window.languageOffset();
    ReportSource& source = report->source;
    source.shown = ShownSnapshot(window);
    source.title = title;
    source.positionText = window.loadsPanel()->readPosition().toStdString();
    source.system = window.unitSystem();
    source.force = window.beamCase().force;
    source.decimalSeparator = separator;
    source.Ix = state.Ix;
    source.Zx = state.Zx;
    source.selfWeight = state.selfWeight;

    const CrossSectionPanel& section = *window.crossSectionPanel();
    const CrossSectionValues& values = window.crossSectionValues();
    ReportDrawings& drawings = report->drawings;
    // Only standard profiles and user-defined shapes choose a section picture; any other mode,
    // such as fixed values, leaves sectionPicture and the profile fields at their defaults.
    switch (section.readMode()) {
        case CrossSectionChoice::StandardProfile: {
            // Mass per metre is set only when ProfileSizeAt finds a size for this family and row;
            // with no size chosen it stays at its default.
            if (const ProfileSize* size = ProfileSizeAt(values.iProfileFamily, section.sizeRow())) {
                source.massPerMetre = size->M;
            }
            // The size row is offset by kFirstSizeRow into strProfileRows, so size row 3 reads
            // entry 3 + kFirstSizeRow; a size row below 0 skips the dimensions altogether.
            const std::size_t row = static_cast<std::size_t>(section.sizeRow() + kFirstSizeRow);
            if (section.sizeRow() >= 0 && row < values.strProfileRows.size()) {
                const ProfileDimension shown[] = {ProfileDimension::Width, ProfileDimension::Depth,
                                                  ProfileDimension::WebThickness,
                                                  ProfileDimension::FlangeThickness};
                const char* unit = source.system == units::UnitSystem::SI ? " mm" : " in";
                for (std::size_t k = 0; k < std::size(shown); ++k) {
                    // The four dimensions are read in the order width, depth, web thickness,
                    // flange thickness and trimmed; a dimension whose text is empty leaves its
                    // entry unset instead of printing a bare unit.
                    const QString text =
                        QString::fromStdString(ProfileDimensionText(values.strProfileRows[row],
                                                                    shown[k], source.system,
                                                                    separator))
                            .trimmed();
                    if (!text.isEmpty()) {
                        source.profileDimensions[k] = text.toStdString() + unit;
                    }
                }
            }
            // The family picture is taken only for a family index inside the catalogue, so an
            // unchosen family (-1) gives no picture.
            const auto families = ProfileFamilies();
            if (values.iProfileFamily >= 0 &&
                values.iProfileFamily < static_cast<int>(families.size())) {
                drawings.sectionPicture =
                    families[static_cast<std::size_t>(values.iProfileFamily)].picture;
            }
            break;
        }
        case CrossSectionChoice::UserDefined:
            // A user shape numbered 2 gives picture 102; shape number 0 leaves no picture.
            if (values.iUserCrossSection > 0) {
                drawings.sectionPicture = 100 + values.iUserCrossSection;
            }
            break;
        default:
            break;
    }

    const ResultsPanel& shown = *window.resultsPanel();
    // Results count as shown only when the panel shows them and the scan's lines are current, so a
    // panel still holding old numbers reports none.
    source.resultsShown = shown.resultsShown() && results.linesCurrent;
    // With results shown, the reason text is the "nothing to calculate" string in the window's
    // language; otherwise it is whatever the panel's reason label reads.
    source.noResultsText = shown.resultsShown()
                               ? std::string(LoadString(kStringNothingToCalculate, language))
                               : shown.readNoResults().toStdString();
    if (source.resultsShown) {
        // The diagrams model is built only here, and source.diagrams stays null whenever there are
        // no results.
        report->model = BuildDiagramsModel(state, results);
        source.diagrams = &report->model;
        const DesignLimits limits = window.designLimits();
        source.deflectionLimit = limits.deflectionLimit;
        // The design check uses slot 0's length L as the span, together with the window's design
        // limits.
        source.check = CheckDesign(state.SupportType, state.slot[0].L, results, limits);
    }
    drawings.support = state.SupportType;
    // Only slots with a load code other than 0 are drawn, in slot order: codes {901, 0, 904} give
    // loadCases {901, 904}.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const int code = state.loadCase(slot); code != 0) {
            drawings.loadCases.push_back(code);
        }
    }
    return report;
}

// The first line where two texts part, with both versions, or nothing when they are equal.
QString FirstDifference(const std::string& model, const std::string& window) {
    const QStringList a = QString::fromStdString(model).split(QLatin1Char('\n'));
    const QStringList b = QString::fromStdString(window).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString left = i < a.size() ? a[i] : QStringLiteral("<none>");
        const QString right = i < b.size() ? b[i] : QStringLiteral("<none>");
        if (left != right) {
            return QStringLiteral("line %1: model [%2], window [%3]").arg(i + 1).arg(left, right);
        }
    }
    // An empty QString means equal, which the test checks with isEmpty.
    return {};
}

// The window's labels keep some texts from before, which the case alone cannot know; the report
// from the case says what belongs to the case instead. Each is checked to be such a leftover
// before it is set aside:
// - the shape's name stays in the language it was picked in;
// - the unit beside a shape's Ix of 0 keeps the unit it last showed;
// - the unit labels of the results keep the units of the last results while none show;
// - the reason for no results stays while nothing is calculated.
void MendWindowHistory(ReportSource& window, const ReportSource& model, bool resultsCurrent) {
    // Each mend first verifies that the difference is the expected leftover and only then copies
    // the model's value into the window's source, so any other difference still fails the
    // comparisons that follow.
    ReportSnapshot& shown = window.shown;
    const ReportSnapshot& wanted = model.shown;
    // The wanted name is looked up among shape numbers 1 to 22 in English and Dutch; the shown
    // name must then be the same shape's name in either language.
    if (shown.crossSectionName != wanted.crossSectionName) {
        const ShapeInfo* shape = nullptr;
        for (int number = 1; number <= 22 && shape == nullptr; ++number) {
            const ShapeInfo* info = FindShape(number);
            if (info != nullptr && (info->englishName == wanted.crossSectionName ||
                                    info->dutchName == wanted.crossSectionName)) {
                shape = info;
            }
        }
        QVERIFY(shape != nullptr);
        QVERIFY(shown.crossSectionName == shape->englishName ||
                shown.crossSectionName == shape->dutchName);
        shown.crossSectionName = wanted.crossSectionName;
    }
    // Applies only to user shapes whose wanted Ix text is zero in either separator (" 0.00" or "
    // 0,00"), and only when the two units differ.
    if (shown.crossSectionMode == ReportCrossSectionMode::UserShape &&
        (wanted.shapeIx == " 0.00" || wanted.shapeIx == " 0,00") &&
        shown.inertiaUnit != wanted.inertiaUnit) {
        // The leftover unit must still be one the label can show: "cm", "in" or empty.
        QVERIFY(shown.inertiaUnit == "cm" || shown.inertiaUnit == "in" || shown.inertiaUnit == "");
        shown.inertiaUnit = wanted.inertiaUnit;
    }
    // Without current results the value texts must already agree; only their unit labels and the
    // no-results reason are taken from the model.
    if (!resultsCurrent) {
        // Pointers to members let the nine result fields be compared and mended in one loop.
        ReportValue ReportSnapshot::*const fields[] = {
            &ReportSnapshot::deflectionMax, &ReportSnapshot::deflectionMaxAt,
            &ReportSnapshot::slopeMax,      &ReportSnapshot::slopeMaxAt,
            &ReportSnapshot::stressMax,     &ReportSnapshot::stressMaxAt,
            &ReportSnapshot::deflectionAtY, &ReportSnapshot::slopeAtY,
            &ReportSnapshot::stressAtY};
        for (const auto field : fields) {
            QCOMPARE((shown.*field).text, (wanted.*field).text);
            (shown.*field).unit = (wanted.*field).unit;
        }
        window.noResultsText = model.noResultsText;
    }
}

}  // namespace

// Drives one window through each row's edits and compares the two reports under every language,
// unit system and force unit.
class ReportModelWindowTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // Each row gives an edit made once on a fresh window, whether the locale uses a decimal comma,
    // and whether the reason for no results may be left over from an earlier state.
    void reportFromTheCaseEqualsTheWindowsReport_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<bool>("decimalComma");
        QTest::addColumn<bool>("staleReason");
        // The comma and stale flags default to false, so most rows give only a name and an edit.
        const auto row = [](const char* name, Edit edit, bool comma = false, bool stale = false) {
            QTest::newRow(name) << std::move(edit) << comma << stale;
        };
        // The untouched window is compared as it first starts.
        row("first start", [](FrmKarvela&) {});
        row(
            "first start, decimal comma", [](FrmKarvela&) {}, true);
        row("simple, point load", [](FrmKarvela& w) {
            Support(w, "optSimpleSimple", 0, 0);
            Type(w, "txtA1_0", "1500");
            Type(w, "txtLoad1_0", "10000");
        });
        row("simple, overhang 902", [](FrmKarvela& w) {
            Support(w, "optSimpleSimple", 0, 1);
            Type(w, "txtA1_0", "800");
            Type(w, "txtLoad1_0", "5000");
        });
        row("propped, overhang 802", [](FrmKarvela& w) {
            Support(w, "optCantSimple", 0, 1);
            Type(w, "txtA1_0", "600");
            Type(w, "txtLoad1_0", "3000");
        });
        row("propped, three slots", [](FrmKarvela& w) {
            Support(w, "optCantSimple", 0, 0);
            Type(w, "txtA1_0", "1500");
            Type(w, "txtLoad1_0", "2500");
            Click(w, "chkAddLoad2");
            // Strip 2 is scrolled to 4 before picture 2 is clicked; strip 3 below is set the same
            // way.
            Pick(w, 2, 4, 2);
            Type(w, "txtA1_1", "500");
            Type(w, "txtA2_1", "1000");
            Type(w, "txtLoad1_1", "2");
            Click(w, "chkAddLoad3");
            Pick(w, 3, 4, 3);
            Type(w, "txtA1_2", "100");
            Type(w, "txtA2_2", "300");
            Type(w, "txtLoad1_2", "1");
            Type(w, "txtLoad2_2", "4");
        });
        row("fixed both ends, uniform load", [](FrmKarvela& w) {
            Support(w, "optCantCant", 0, 1);
            Type(w, "txtLoad1_0", "3");
        });
        // chkAddLoad1 is clicked after slot 2 has its load, so the case ends with the first slot's
        // box toggled while slot 2 keeps its load.
        row("fixed both ends, second slot only", [](FrmKarvela& w) {
            Support(w, "optCantCant", 0, 0);
            Type(w, "txtLoad1_0", "1000");
            Click(w, "chkAddLoad2");
            Pick(w, 2, 2, 1);
            Type(w, "txtLoad1_1", "250");
            Click(w, "chkAddLoad1");
        });
        row("cantilever, moment at the end", [](FrmKarvela& w) {
            Support(w, "optCantFree", 0, 2);
            Type(w, "txtLoad1_0", "-400");
        });
        row("cantilever, linearly varying", [](FrmKarvela& w) {
            Support(w, "optCantFree", 4, 3);
            Type(w, "txtA1_0", "100");
            Type(w, "txtA2_0", "500");
            Type(w, "txtLoad1_0", "2");
            Type(w, "txtLoad2_0", "5");
        });
        row("another shape", [](FrmKarvela& w) {
            Shape(w, 2);
            Type(w, "txtDim1UD", "120");
            Type(w, "txtDim2UD", "240");
            Type(w, "txtDim3UD", "8");
        });
        row("shape with a blank dimension", [](FrmKarvela& w) {
            Shape(w, 3);
            Type(w, "txtDim1UD", "");
        });
        // Types 0 into the first dimension of whatever shape the window starts with, without
        // choosing one.
        row("shape dimension 0", [](FrmKarvela& w) { Type(w, "txtDim1UD", "0"); });
        row("profile", [](FrmKarvela& w) { Profile(w, 1, 3); });
        row("profile, imperial family", [](FrmKarvela& w) { Profile(w, 6, 10); });
        row("profile, no size", [](FrmKarvela& w) { Profile(w, 2, -1); });
        row("profile, no family", [](FrmKarvela& w) { Profile(w, -1, -1); });
        row("profile, self-weight", [](FrmKarvela& w) {
            Profile(w, 1, 3);
            Click(w, "chkSelfWeight");
        });
        row("fixed values", [](FrmKarvela& w) { Fixed(w, "1234", "45"); });
        row(
            "fixed values, decimal comma", [](FrmKarvela& w) { Fixed(w, "1234,5", "45,5"); }, true);
        row("fixed, e 0", [](FrmKarvela& w) { Fixed(w, "1234", "0"); });
        // Ix blank while e is still blank shows e's reason; typing e then leaves it standing,
        // as nothing is calculated without Ix.
        row(
            "fixed, Ix blank", [](FrmKarvela& w) { Fixed(w, "", "45"); }, false, true);
        row("fixed, Ix overflow", [](FrmKarvela& w) {
            Fixed(w, "1234", "45");
            // Valid values are typed first, then setText puts the huge Ix in directly, so the
            // overflow replaces an Ix that worked.
            Find<QLineEdit>(w, "txtIyFixed")->setText(QStringLiteral("1E307"));
        });
        row("listed material", [](FrmKarvela& w) { ClickRow(Find<QListWidget>(w, "listMat"), 2); });
        row("typed material", [](FrmKarvela& w) {
            ClickRow(Find<QListWidget>(w, "listMat"), 2);
            Type(w, "txtEmod", "70");
            Type(w, "txtMaxStress", "160");
        });
        row("modulus blank", [](FrmKarvela& w) { Type(w, "txtEmod", ""); });
        row("modulus 0", [](FrmKarvela& w) { Type(w, "txtEmod", "0"); });
        row("modulus overflow",
            [](FrmKarvela& w) { Find<QLineEdit>(w, "txtEmod")->setText(QStringLiteral("1E305")); });
        row("length blank", [](FrmKarvela& w) { Type(w, "txtLength1", ""); });
        row("length 0", [](FrmKarvela& w) { Type(w, "txtLength1", "0"); });
        // "1.2.3" is read as a number under neither separator.
        row("bad length", [](FrmKarvela& w) { Type(w, "txtLength1", "1.2.3"); });
        row("position beyond the beam", [](FrmKarvela& w) { Type(w, "txtXcoordinaat", "900"); });
        row("load beyond the beam", [](FrmKarvela& w) {
            Support(w, "optSimpleSimple", 0, 0);
            // Support sets the span to 4000, so an a1 of 5000 places the load beyond its end.
            Type(w, "txtA1_0", "5000");
            Type(w, "txtLoad1_0", "100");
        });
        row("no load case", [](FrmKarvela& w) {
            // The support is clicked directly instead of through Support, which would also pick a
            // load case.
            QTest::mouseClick(Find<QRadioButton>(w, "optCantSimple"), Qt::LeftButton);
        });
    }

    void reportFromTheCaseEqualsTheWindowsReport() {
        QFETCH(Edit, edit);
        QFETCH(bool, decimalComma);
        QFETCH(bool, staleReason);
        RecordingReporter reporter;
        // The locale and the separator handed to both reports always agree: Dutch with ',', US
        // English with '.'.
        const QLocale locale = decimalComma ? QLocale(QLocale::Dutch, QLocale::Netherlands)
                                            : QLocale(QLocale::English, QLocale::UnitedStates);
        const char separator = decimalComma ? ',' : '.';
        auto window = MakeWindow(&reporter, locale);
        edit(*window);
        const ReportTitleBlock title{"Barn 12", "", "A. Smit", ""};
        // The edit is made once; the 2 languages × 2 unit systems × 2 force units then give 8
        // comparisons on the same window, each switch building on the state the one before left.
        for (const int language : {0, 1}) {
            ChooseLanguage(*window, language);
            for (const char* system : {"optSI", "optImperial"}) {
                Click(*window, system);
                for (const char* force : {"optNewton", "optKiloNewton"}) {
                    Click(*window, force);
                    // Lets any queued events from the clicks run before the widgets are read.
                    QCoreApplication::processEvents();
                    const QString where = QStringLiteral("%1, %2, %3: ")
                                              .arg(language == 0 ? "English" : "Dutch")
                                              .arg(system, force);
                    // The model report is made from the case; the shown report is gathered from
                    // the widgets as the reference.
                    const auto model = GatherWindowReport(*window, title, separator);
                    const auto shown = GatherShownReport(*window, title, separator);
                    ReportSource& source = shown->source;
                    const bool current = window->scanResults().linesCurrent;
                    // The reasons are compared unless the row allows a leftover reason and the
                    // results are not current; in that case MendWindowHistory copies the model's
                    // reason over.
                    if (!staleReason || current) {
                        QCOMPARE(model->source.noResultsText, source.noResultsText);
                    }
                    // The mend changes the shown source in place, so the texts built after it
                    // already carry the model's values for the leftovers.
                    MendWindowHistory(source, model->source, current);
                    // The clipboard text from each snapshot must match line for line; the first
                    // differing line is named in the failure together with language, system and
                    // force.
                    const QString clipboard = FirstDifference(BuildReportText(model->source.shown),
                                                              BuildReportText(source.shown));
                    QVERIFY2(clipboard.isEmpty(), qPrintable(where + clipboard));
                    // The model's printed document is compared with one built from the shown
                    // source by BuildReportDocument.
                    const QString document =
                        FirstDifference(ReportDocumentText(model->document),
                                        ReportDocumentText(BuildReportDocument(source)));
                    QVERIFY2(document.isEmpty(), qPrintable(where + document));
                    // The drawings and the exact section properties are compared with ==, so Ix,
                    // Zx and self-weight must agree bit for bit.
                    QVERIFY2(model->artwork.support == shown->drawings.support, qPrintable(where));
                    QVERIFY2(model->artwork.loadCases == shown->drawings.loadCases,
                             qPrintable(where));
                    QVERIFY2(model->artwork.sectionPicture == shown->drawings.sectionPicture,
                             qPrintable(where));
                    QVERIFY2(model->source.Ix == shown->source.Ix &&
                                 model->source.Zx == shown->source.Zx &&
                                 model->source.selfWeight == shown->source.selfWeight,
                             qPrintable(where));
                }
            }
        }
    }
};

KARVELA_GUI_TEST(ReportModelWindowTest);

}  // namespace karvela::testing

#include "report_model_window_test.moc"
