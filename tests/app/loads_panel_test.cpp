/*
 * Drives the loads panel of the main window through its widgets and reads the outcome from
 * beamState() and from which widgets are hidden. The panel's widgets are the support-type options,
 * the three picture strips with their scroll bars, the add-load ticks and the property rows. Each
 * strip shows four pictures, 0 to 3, below a scroll bar whose value is the catalogue position of
 * picture 0, so Pick reaches position top + k. A picture number and the stored code of the same
 * position differ by 400, for example picture 510 and code 910. Clicking a support option empties
 * every slot, and everyCaseShowsTheRowsItUses relies on that when it moves on to the next family.
 */
#include "app/loads_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "analysis/load_cases.h"
#include "app/picture_box.h"
#include "gui_test_registry.h"
#include "window_logic/twips.h"
#include "window_test_support.h"

namespace karvela::testing {

namespace {

// Stiffness values handed to TypeStiffness so the window has what it needs to calculate; the tests
// that check result frames type them first.
constexpr double kE = 2.1e11;
constexpr double kIx = 8e-6;
constexpr double kZx = 1e-4;

// Builds a support option's objectName: "opt" followed by SupportTypeName. The name is copied by
// its explicit length, because a string_view need not end in a null.
QString OptionName(Support support) {
    const std::string_view name = SupportTypeName(support);
    return QStringLiteral("opt") + QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

// Picks picture k of strip n with the strip scrolled to `top`.
void Pick(FrmKarvela& window, int n, int top, int k) {
    // The bar is set before the click so that picture k stands for catalogue position top + k;
    // with top 6 and k 3 the click reaches position 9, the tenth case.
    Find<QScrollBar>(window, QStringLiteral("VScrollLoad%1").arg(n))->setValue(top);
    QTest::mouseClick(Find<PictureBox>(window, QStringLiteral("picLoadScroll%1_%2").arg(n).arg(k)),
                      Qt::LeftButton);
}

// Uses isHidden rather than isVisible because these tests mostly never show the window, so only a
// widget hidden on purpose counts as not shown; a widget that was not found counts as not shown
// too.
bool Shown(const QWidget* widget) {
    return widget != nullptr && !widget->isHidden();
}

}  // namespace

class LoadsPanelTest : public GuardedWindowTest {
    Q_OBJECT

private slots:
    // Each row gives a support type, the strips' scroll maximum, the picture at position 0 and the
    // code of the last case. The catalogue holds max + 4 cases because four pictures show at once:
    // 10 for simple-simple, 8 for each cantilever kind and 6 for fixed.
    void eachSupportTypeOffersItsWholeCatalogue_data() {
        QTest::addColumn<int>("support");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("firstPicture");
        QTest::addColumn<int>("lastCode");
        QTest::newRow("simple-simple") << int(Support::SimpleSimple) << 6 << 501 << 910;
        QTest::newRow("cantilever") << int(Support::CantFree) << 4 << 301 << 708;
        QTest::newRow("propped") << int(Support::CantSimple) << 4 << 401 << 808;
        QTest::newRow("fixed") << int(Support::CantCant) << 2 << 201 << 606;
    }

    void eachSupportTypeOffersItsWholeCatalogue() {
        QFETCH(int, support);
        QFETCH(int, max);
        QFETCH(int, firstPicture);
        QFETCH(int, lastCode);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        // Ticking load 3 first lets the loop check all three strips; after the option is clicked,
        // each strip must stand at position 0.
        Find<QCheckBox>(*window, "chkAddLoad3")->click();
        Find<QRadioButton>(*window, OptionName(static_cast<Support>(support)))->click();
        for (int n = 1; n <= 3; ++n) {
            auto* bar = Find<QScrollBar>(*window, QStringLiteral("VScrollLoad%1").arg(n));
            QCOMPARE(bar->maximum(), max);
            QCOMPARE(bar->value(), 0);
            QCOMPARE(Find<PictureBox>(*window, QStringLiteral("picLoadScroll%1_0").arg(n))
                         ->pictureNumber(),
                     firstPicture);
        }
        // With the strip scrolled to max, picture 3 is the last position, max + 3; for
        // simple-simple 6 + 3 = 9 gives picture 510 and code 910.
        Pick(*window, 3, max, 3);
        QCOMPARE(Find<PictureBox>(*window, "picLoadScroll3_3")->pictureNumber(), lastCode - 400);
        QCOMPARE(window->beamState().LoadCase3, lastCode);
        QCOMPARE(Find<PictureBox>(*window, "picSelectedLoad3")->pictureNumber(), lastCode);
        // Once a case is chosen, its picture takes the place of the select-a-case hint.
        QVERIFY(Shown(Find<PictureBox>(*window, "picSelectedLoad3")));
        QVERIFY(!Shown(Find<QLabel>(*window, "lblSelectLoadCase3")));
    }

    // Every case of every support type, picked in section 1: the rows the case uses, the F1 and
    // F2 captions and the one unit label of each load row.
    void everyCaseShowsTheRowsItUses() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        const auto row = [&](const char* name) {
            return Find<QWidget>(*window, QString::fromLatin1(name));
        };
        Support current = Support::None;
        int position = 0;
        // The catalogue is read in order, and a change of support restarts the position count, so
        // the cases of one type must sit together and in strip order. Clicking the type's option
        // also empties slot 1.
        for (const LoadCaseInfo& info : LoadCatalogue()) {
            if (info.support != current) {
                current = info.support;
                position = 0;
                Find<QRadioButton>(*window, OptionName(current))->click();
            }
            const int max = Find<QScrollBar>(*window, "VScrollLoad1")->maximum();
            // Scrolls no further than the bar allows and reaches the rest with k: position 8 with
            // max 6 gives top 6 and picture 2.
            const int top = std::min(position, max);
            Pick(*window, 1, top, position - top);
            ++position;
            // The code as text names the failing case in the QVERIFY2 message.
            const QByteArray code = QByteArray::number(info.code);
            QCOMPARE(window->beamState().LoadCase1, info.code);
            QVERIFY2(Shown(row("picLoadProperties1")), code);
            QCOMPARE(Shown(row("txtA1_0")), info.usesA1);
            QCOMPARE(Shown(row("lblUnitDim_9")), info.usesA1);
            QCOMPARE(Shown(row("txtA2_0")), info.usesA2);
            QCOMPARE(Shown(row("lblUnitDim_10")), info.usesA2);
            QCOMPARE(Shown(row("txtLoad2_0")), info.usesF2);
            QCOMPARE(Find<QLabel>(*window, "lblLoad1_0")->text(), QString(info.f1Caption.data()));
            // Exactly one unit label shows for each load kind: lblForce1_0 for P, lblForce5_0 for
            // M and lblForce3_0 for q, with lblForce4_0 only for the F2 row. lblForce2_0 and
            // lblForce6_0 never show in section 1.
            QCOMPARE(Shown(row("lblForce1_0")), info.kind == LoadType::P);
            QCOMPARE(Shown(row("lblForce5_0")), info.kind == LoadType::M);
            QCOMPARE(Shown(row("lblForce3_0")), info.kind == LoadType::q);
            QCOMPARE(Shown(row("lblForce4_0")), info.usesF2);
            QVERIFY(!Shown(row("lblForce2_0")) && !Shown(row("lblForce6_0")));
            if (info.usesF2) {
                QCOMPARE(Find<QLabel>(*window, "lblLoad2_0")->text(), QStringLiteral("q2"));
            }
            // F1 sits on the first free row below Y (350 twips): below a1 and a2 when shown.
            const int rowsAbove = 1 + int(info.usesA1) + int(info.usesA2);
            // With neither a1 nor a2, rowsAbove is 1 and F1 sits at 700 twips; with both,
            // rowsAbove is 3 and F1 sits at 1400 twips.
            QCOMPARE(row("txtLoad1_0")->y(), TwipsToPixels(350 + 350 * rowsAbove));
        }
    }

    void thirdPictureAtBarThreeIsTheSameSenseMomentCase() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        Find<QRadioButton>(*window, "optSimpleSimple")->click();
        // Top 3 plus picture 2 is position 5 of the simple-simple catalogue: picture 506 and code
        // 906, a moment case. Its F1 row is at 700 twips, so it uses neither a1 nor a2.
        Pick(*window, 1, 3, 2);
        QCOMPARE(window->beamState().LoadCase1, 906);
        QCOMPARE(Find<QLabel>(*window, "lblLoad1_0")->text(), QStringLiteral("M"));
        QCOMPARE(Find<QLabel>(*window, "lblForce5_0")->text(), QStringLiteral("N.mm"));
        QCOMPARE(Find<QLineEdit>(*window, "txtLoad1_0")->y(), TwipsToPixels(700));
        // Top 6 plus picture 3 is position 9, code 910, whose F2 box sits at 1750 twips, five rows
        // of 350.
        Pick(*window, 1, 6, 3);
        QCOMPARE(Find<QLineEdit>(*window, "txtLoad2_0")->y(), TwipsToPixels(1750));
        QCOMPARE(Find<QLabel>(*window, "lblForce4_0")->text(), QStringLiteral("N/mm"));
    }

    // Load 2 starts unticked with its frame hidden, while load 1 starts ticked. The first picture,
    // 301, shows that the window opens on the cantilever family, whose position 1 is code 702.
    void loadsTwoAndThreeComeAndGo() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeStiffness(*window, kE, kIx, kZx);
        auto* load2 = Find<QCheckBox>(*window, "chkAddLoad2");
        QVERIFY(!Shown(Find<QWidget>(*window, "framSelectedLoad2")));
        load2->click();
        QVERIFY(Shown(Find<QWidget>(*window, "framSelectedLoad2")));
        QVERIFY(Shown(Find<QLabel>(*window, "lblSelectLoadCase2")));
        QCOMPARE(Find<PictureBox>(*window, "picLoadScroll2_0")->pictureNumber(), 301);
        QCOMPARE(window->beamState().LoadCase2, 0);
        Pick(*window, 2, 0, 1);
        QCOMPARE(window->beamState().LoadCase2, 702);

        // Without load 1 the calculation goes on with load 2.
        Find<QCheckBox>(*window, "chkAddLoad1")->click();
        QCOMPARE(window->beamState().LoadCase1, 0);
        QVERIFY(!Shown(Find<QWidget>(*window, "framSelectedLoad1")));
        QVERIFY(Shown(Find<QWidget>(*window, "framResults")));
        QVERIFY(!Find<QLabel>(*window, "lblDeflectionMaxResult")->text().isEmpty());

        // Unticking load 2 as well leaves no slot with a case, so the no-results frame and its
        // message take the place of the results.
        load2->click();
        QCOMPARE(window->beamState().LoadCase2, 0);
        QVERIFY(Shown(Find<QWidget>(*window, "framNoResults")));
        QCOMPARE(Find<QLabel>(*window, "lblNoResults")->text(),
                 QStringLiteral("No load case selected"));
    }

    void aNewSupportTypeEmptiesEverySlot() {
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        TypeStiffness(*window, kE, kIx, kZx);
        Find<QCheckBox>(*window, "chkAddLoad2")->click();
        // Slot 2 gets position 0 of the starting family before the switch, so that there is a
        // chosen case to lose.
        Pick(*window, 2, 0, 0);
        Find<QRadioButton>(*window, "optCantSimple")->click();
        QCOMPARE(window->beamState().SupportType, Support::CantSimple);
        QCOMPARE(window->beamState().LoadCase1 + window->beamState().LoadCase2 +
                     window->beamState().LoadCase3,
                 0);
        for (const char* hidden : {"picSelectedLoad1", "picSelectedLoad2", "picLoadProperties1",
                                   "framLoadProperties2"}) {
            QVERIFY2(!Shown(Find<QWidget>(*window, hidden)), hidden);
        }
        // The load 2 frame stays because chkAddLoad2 is still ticked; only its chosen picture and
        // its property frame go.
        QVERIFY(Shown(Find<QWidget>(*window, "framSelectedLoad2")));
        // Each emptied section asks for a case again.
        for (const char* hint : {"lblSelectLoadCase1", "lblSelectLoadCase2"}) {
            QVERIFY2(Shown(Find<QWidget>(*window, hint)), hint);
        }
        QCOMPARE(Find<QLabel>(*window, "lblNoResults")->text(),
                 QStringLiteral("No load case selected"));
        // Strip 1 starts again at position 0 of the propped family, picture 401.
        QCOMPARE(Find<PictureBox>(*window, "picLoadScroll1_0")->pictureNumber(), 401);
        // The boxes keep their texts for the next case.
        QCOMPARE(Find<QLineEdit>(*window, "txtLoad1_0")->text(), QStringLiteral("8"));
    }

    // Stored codes are shown at their catalogue position under the stored support type; a
    // position that type does not have leaves the slot waiting for a choice.
    void storedCasesAreShownAgain_data() {
        // A stored code keeps its catalogue position across families. 905, position 4 of
        // simple-simple, becomes 705 under cantilever, and 910, position 9, is beyond the six
        // fixed cases, so it becomes 0. 599 matches no case and also gives 0.
        QTest::addColumn<int>("support");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("same family") << int(Support::SimpleSimple) << 910 << 910;
        QTest::newRow("same position, other family") << int(Support::CantFree) << 905 << 705;
        QTest::newRow("position beyond the catalogue") << int(Support::CantCant) << 910 << 0;
        QTest::newRow("no catalogue at all") << int(Support::CantFree) << 599 << 0;
    }

    void storedCasesAreShownAgain() {
        QFETCH(int, support);
        QFETCH(int, stored);
        QFETCH(int, shown);
        RecordingReporter reporter;
        auto window = MakeWindow(&reporter);
        SettingsToApply settings;
        settings.appliedLines = kSettingsLineCount;
        settings.support = static_cast<Support>(support);
        settings.length = "2000";
        settings.x = "100";
        // Index 1 is load 2; load 1 is cleared and unticked so that any result can only come from
        // load 2.
        settings.loadCases[1] = {stored, stored, CheckBoxAction::Tick};
        settings.loadCases[0] = {0, 0, CheckBoxAction::Clear};
        settings.setLoadCases = true;
        window->applySettings(settings);
        QCOMPARE(int(window->beamState().LoadCase2), shown);
        // The tick stays even when the code is dropped, so the slot shows its hint and waits for a
        // choice.
        QVERIFY(Find<QCheckBox>(*window, "chkAddLoad2")->isChecked());
        QCOMPARE(Shown(Find<QLabel>(*window, "lblSelectLoadCase2")), shown == 0);
        QCOMPARE(Shown(Find<QWidget>(*window, "framLoadProperties2")), shown != 0);
        TypeStiffness(*window, kE, kIx, kZx);
        // Results appear only when load 2 kept a case, since load 1 holds none.
        QCOMPARE(Shown(Find<QWidget>(*window, "framResults")), shown != 0);
    }
};

KARVELA_GUI_TEST(LoadsPanelTest);

}  // namespace karvela::testing

#include "loads_panel_test.moc"
