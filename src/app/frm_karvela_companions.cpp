// The window's companion windows: the material editor and the elastic-line plot. Both live on
// their own (not modal) and delete themselves when closed; the main window only holds a guarded
// pointer, so a closed window is never touched again.
#include "app/frm_elastic_line.h"
#include "app/frm_karvela.h"
#include "app/frm_mat.h"
#include "app/material_panel.h"

namespace karvela {

namespace {

// The last sample of the deflection line: the scan keeps 2001 points.
constexpr std::int16_t kLastSample = 2000;

}  // namespace

FrmMat* FrmKarvela::materialEditor() const {
    return frmMat_;
}

FrmElasticLine* FrmKarvela::elasticLineWindow() const {
    return frmElasticLine_;
}

void FrmKarvela::cmdEditMaterial_Click() {
    if (frmMat_ != nullptr) {
        frmMat_->raise();
        frmMat_->activateWindow();
        return;
    }
    frmMat_ = new FrmMat(environment_.files.materialFolder, languageOffset_, system(),
                         environment_.decimalSeparator, environment_.reporter, this);
    frmMat_->setAttribute(Qt::WA_DeleteOnClose);
    // Each rewrite of the file shows at once in the main list, not only after closing.
    connect(frmMat_, &FrmMat::materialListChanged, this, &FrmKarvela::FillMatProperties);
    connect(frmMat_, &FrmMat::closed, this, &FrmKarvela::FillMatProperties);
    frmMat_->show();
}

void FrmKarvela::cmdShowEline_Click() {
    bElineVisible_ = true;
    if (frmElasticLine_ != nullptr) {
        frmElasticLine_->show();
        frmElasticLine_->raise();
        frmElasticLine_->activateWindow();
        return;
    }
    frmElasticLine_ = new FrmElasticLine(languageOffset_, this);
    frmElasticLine_->setAttribute(Qt::WA_DeleteOnClose);
    connect(frmElasticLine_, &FrmElasticLine::closed, this, [this] { bElineVisible_ = false; });
    frmElasticLine_->show();
    DrawElasticLine();
    QRect area;
    std::optional<QSize> workArea;
    if (GetWorkArea(area) && !area.isEmpty()) {
        workArea = area.size();
    }
    if (const std::optional<int> top =
            frmElasticLine_->PlaceElasticLineWindow(frameGeometry(), workArea)) {
        move(x(), *top);
    }
    KeepInsideWorkArea(*this);
    KeepInsideWorkArea(*frmElasticLine_);
}

void FrmKarvela::DrawElasticLine() {
    if (!bElineVisible_ || frmElasticLine_ == nullptr) {
        return;
    }
    // The plot reads the numbers; after a run without result it gets none and stays blank.
    const std::span<const double> line = results_.linesCurrent
                                             ? std::span<const double>(results_.dblDeflectionLine)
                                             : std::span<const double>();
    frmElasticLine_->DrawElasticline(line, results_.dblDeflectionMax, kLastSample,
                                     results_.iAtMaxDeflection);
}

void FrmKarvela::ClearElasticLine() {
    if (frmElasticLine_ != nullptr) {
        frmElasticLine_->ClearElasticLine();
    }
}

}  // namespace karvela
