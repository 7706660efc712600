// The main window's companion windows: the material editor, the elastic-line plot and the
// diagrams window.
#include "app/companion_windows.h"

#include <QRect>
#include <optional>
#include <span>

#include "app/frm_diagrams.h"
#include "app/frm_elastic_line.h"
#include "app/frm_karvela.h"
#include "app/frm_mat.h"
#include "output/elastic_line_plot.h"
#include "window_logic/twips.h"

namespace karvela {

namespace {

// The last sample of the deflection line: the scan keeps 2001 points.
constexpr std::int16_t kLastSample = 2000;

}  // namespace

// The object's parent is the main window, so it is destroyed with it. Every recalculation redraws
// the diagrams, and DrawDiagrams returns at once while no diagrams window is open.
CompanionWindows::CompanionWindows(FrmKarvela& window, WindowEnvironment environment)
    : QObject(&window), window_(window), environment_(std::move(environment)) {
    connect(&window_, &FrmKarvela::recalculated, this, &CompanionWindows::DrawDiagrams);
}

FrmMat* CompanionWindows::materialEditor() const {
    return frmMat_;
}

FrmElasticLine* CompanionWindows::elasticLineWindow() const {
    return frmElasticLine_;
}

FrmDiagrams* CompanionWindows::diagramsWindow() const {
    return frmDiagrams_;
}

void CompanionWindows::cmdEditMaterial_Click() {
    // A second request brings the open editor forward instead of opening another one.
    if (frmMat_ != nullptr) {
        frmMat_->raise();
        frmMat_->activateWindow();
        return;
    }
    frmMat_ = new FrmMat(environment_.files.materialFolder, window_.languageOffset(),
                         window_.unitSystem(), environment_.decimalSeparator, environment_.reporter,
                         &window_);
    // Deleted when closed; the guarded pointer then reads null, so the next click builds a new
    // editor.
    frmMat_->setAttribute(Qt::WA_DeleteOnClose);
    // Each rewrite of the file shows at once in the main list, not only after closing.
    connect(frmMat_, &FrmMat::materialListChanged, &window_, &FrmKarvela::FillMatProperties);
    // Refilling on close as well picks up the final state of the file.
    connect(frmMat_, &FrmMat::closed, &window_, &FrmKarvela::FillMatProperties);
    frmMat_->show();
}

void CompanionWindows::cmdShowEline_Click() {
    // The flag is set before the early return, so a window that is only brought forward counts as
    // visible too.
    bElineVisible_ = true;
    if (frmElasticLine_ != nullptr) {
        frmElasticLine_->show();
        frmElasticLine_->raise();
        frmElasticLine_->activateWindow();
        return;
    }
    frmElasticLine_ = new FrmElasticLine(window_.languageOffset(), &window_);
    frmElasticLine_->setAttribute(Qt::WA_DeleteOnClose);
    // Cleared on close, so DrawElasticLine stops drawing until the window is opened again.
    connect(frmElasticLine_, &FrmElasticLine::closed, this, [this] { bElineVisible_ = false; });
    frmElasticLine_->show();
    // Drawn only after show, because DrawElasticLine needs the window to exist and the flag to be
    // set.
    DrawElasticLine();
    // The work area size is passed only when it is known and not empty; otherwise the placement
    // gets none.
    std::optional<QSize> workArea;
    if (const std::optional<QRect> area = WorkAreaOf(environment_); area && !area->isEmpty()) {
        workArea = area->size();
    }
    // The plot window may ask for a new top for the main window; only the main window's vertical
    // position changes.
    if (const std::optional<int> top =
            frmElasticLine_->PlaceElasticLineWindow(window_.frameGeometry(), workArea)) {
        window_.move(window_.x(), *top);
    }
    KeepInsideWorkArea(environment_, window_);
    KeepInsideWorkArea(environment_, *frmElasticLine_);
}

void CompanionWindows::DrawElasticLine() {
    if (!bElineVisible_ || frmElasticLine_ == nullptr) {
        return;
    }
    const ScanResults& results = window_.scanResults();
    // The plot reads the numbers; after a run without result it gets none and stays blank.
    const std::span<const double> line = results.linesCurrent
                                             ? std::span<const double>(results.dblDeflectionLine)
                                             : std::span<const double>();
    // kLastSample is the index of the last of the 2001 points the scan keeps.
    frmElasticLine_->DrawElasticline(line, results.dblDeflectionMax, kLastSample,
                                     results.iAtMaxDeflection);
}

void CompanionWindows::cmdShowDiagrams_Click() {
    if (frmDiagrams_ != nullptr) {
        frmDiagrams_->show();
        frmDiagrams_->raise();
        frmDiagrams_->activateWindow();
        return;
    }
    DiagramsContext context;
    context.settingsFolder = environment_.files.settingsFolder;
    context.reporter = environment_.reporter;
    context.decimalSeparator = environment_.decimalSeparator;
    context.languageOffset = window_.languageOffset();
    frmDiagrams_ = new FrmDiagrams(std::move(context), &window_);
    frmDiagrams_->setAttribute(Qt::WA_DeleteOnClose);
    frmDiagrams_->show();
    DrawDiagrams();
    const std::optional<QRect> area = WorkAreaOf(environment_);
    const bool haveArea = area && !area->isEmpty();
    // Placement is computed only when the window did not restore a saved position. A restored
    // window is only kept inside the work area.
    if (!frmDiagrams_->placeRestored()) {
        // The first time, as the elastic line: below the main window, centred on it.
        PlacementInput in;
        if (haveArea) {
            in.workAreaHeight = PixelsToTwips(area->height());
        }
        const QRect main = window_.frameGeometry();
        in.mainLeft = PixelsToTwips(main.x());
        in.mainTop = PixelsToTwips(main.y());
        in.mainWidth = PixelsToTwips(main.width());
        in.mainHeight = PixelsToTwips(main.height());
        in.width = PixelsToTwips(frmDiagrams_->frameGeometry().width());
        in.height = PixelsToTwips(frmDiagrams_->frameGeometry().height());
        const Placement placement = PlanElasticLinePlacement(in);
        frmDiagrams_->move(TwipsToPixels(placement.left), TwipsToPixels(placement.top));
        // The planner may also move the main window up, and then it is kept inside the work area.
        if (placement.mainTop) {
            window_.move(window_.x(), TwipsToPixels(*placement.mainTop));
        }
        KeepInsideWorkArea(environment_, window_);
    }
    KeepInsideWorkArea(environment_, *frmDiagrams_);
}

void CompanionWindows::DrawDiagrams() {
    if (frmDiagrams_ == nullptr) {
        return;
    }
    const ScanResults& results = window_.scanResults();
    // Without current results the diagrams are blanked rather than drawn from stale numbers.
    if (!results.linesCurrent) {
        frmDiagrams_->Blank();
        return;
    }
    frmDiagrams_->ShowDiagrams(window_.beamState(), results,
                               DiagramUnitsFor(window_.unitSystem(), window_.beamCase().force));
}

// Each window is blanked only while it is open.
void CompanionWindows::clearPlots() {
    if (frmElasticLine_ != nullptr) {
        frmElasticLine_->ClearElasticLine();
    }
    if (frmDiagrams_ != nullptr) {
        frmDiagrams_->Blank();
    }
}

void CompanionWindows::SetLanguage(int languageOffset) {
    if (frmElasticLine_ != nullptr) {
        frmElasticLine_->SetLanguage(languageOffset);
    }
    if (frmDiagrams_ != nullptr) {
        frmDiagrams_->SetLanguage(languageOffset);
    }
}

}  // namespace karvela
