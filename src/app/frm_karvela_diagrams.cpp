// The diagrams window as a companion of the main window: opened by its button or F3, given every
// recalculation's results, blanked with the result labels, and told the language.
#include "app/buttons_panel.h"
#include "app/frm_diagrams.h"
#include "app/frm_karvela.h"
#include "output/elastic_line_plot.h"
#include "window_logic/twips.h"

namespace karvela {

// Null until the diagrams button, the View menu entry or F3 has opened the window for the first
// time.
FrmDiagrams* FrmKarvela::diagramsWindow() const {
    return frmDiagrams_;
}

// Every recalculation goes to DrawDiagrams, which does nothing while no diagrams window exists, so
// this connection can be made before the window is ever opened.
void FrmKarvela::connectDiagrams() {
    connect(buttons_, &ButtonsPanel::showDiagramsClicked, this, &FrmKarvela::cmdShowDiagrams_Click);
    connect(this, &FrmKarvela::recalculated, this, &FrmKarvela::DrawDiagrams);
}

void FrmKarvela::cmdShowDiagrams_Click() {
    // A second request only brings the existing window to the front; its place and contents stay
    // as they are.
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
    context.languageOffset = languageOffset_;
    // The main window is the parent, and WA_DeleteOnClose deletes the diagrams window when the
    // user closes it.
    frmDiagrams_ = new FrmDiagrams(std::move(context), this);
    frmDiagrams_->setAttribute(Qt::WA_DeleteOnClose);
    frmDiagrams_->show();
    // Fills the new window at once from the current results, or blanks it, instead of leaving it
    // empty until the next recalculation.
    DrawDiagrams();
    QRect area;
    // With no work area, or an empty one, workAreaHeight keeps its PlacementInput default.
    const bool haveArea = GetWorkArea(area) && !area.isEmpty();
    if (!frmDiagrams_->placeRestored()) {
        // The first time, as the elastic line: below the main window, centred on it.
        PlacementInput in;
        if (haveArea) {
            in.workAreaHeight = PixelsToTwips(area.height());
        }
        const QRect main = frameGeometry();
        in.mainLeft = PixelsToTwips(main.x());
        in.mainTop = PixelsToTwips(main.y());
        in.mainWidth = PixelsToTwips(main.width());
        in.mainHeight = PixelsToTwips(main.height());
        in.width = PixelsToTwips(frmDiagrams_->frameGeometry().width());
        in.height = PixelsToTwips(frmDiagrams_->frameGeometry().height());
        // The planner takes and returns twips; its results are turned back into pixels for move.
        const Placement placement = PlanElasticLinePlacement(in);
        frmDiagrams_->move(TwipsToPixels(placement.left), TwipsToPixels(placement.top));
        // The planner may also give the main window a new top to make room below it; the main
        // window's left stays where it is.
        if (placement.mainTop) {
            move(x(), TwipsToPixels(*placement.mainTop));
        }
        KeepInsideWorkArea(*this);
    }
    // Runs on both paths, so a restored place is also pulled back inside the work area.
    KeepInsideWorkArea(*frmDiagrams_);
}

void FrmKarvela::DrawDiagrams() {
    if (frmDiagrams_ == nullptr) {
        return;
    }
    // Results that are not current blank the diagrams instead of showing values that no longer
    // match the inputs.
    if (!results_.linesCurrent) {
        frmDiagrams_->Blank();
        return;
    }
    frmDiagrams_->ShowDiagrams(editor_.state(), results_, DiagramUnitsFor(system(), force()));
}

void FrmKarvela::ClearDiagrams() {
    if (frmDiagrams_ != nullptr) {
        frmDiagrams_->Blank();
    }
}

}  // namespace karvela
