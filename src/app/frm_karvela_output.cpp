// What leaves the window: the clipboard report.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/load_section.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/report_source.h"
#include "app/results_panel.h"
#include "app/ui_text.h"
#include "output/report_text.h"

namespace karvela {

namespace {

ReportValue Value(const QString& text, const QString& unit) {
    return {ToStdString(text), ToStdString(unit)};
}

}  // namespace

ReportSnapshot FrmKarvela::reportSnapshot() const {
    ReportSnapshot snapshot;
    snapshot.languageOffset = languageOffset_;
    snapshot.supportType = std::string(SupportTypeName(editor_.state().SupportType));

    crossSection_->fillReport(snapshot);
    snapshot.crossSectionName = cross_.strCrossSectionName;
    const LoadSection& first = *loads_->section(0);
    snapshot.beamLength = Value(loads_->readLength(), first.lengthUnitText());
    material_->fillReport(snapshot);

    for (int slot = 0; slot < kSlotCount; ++slot) {
        ReportLoad& load = snapshot.loads[static_cast<std::size_t>(slot)];
        const LoadSection& section = *loads_->section(slot);
        load.code = editor_.state().loadCase(slot);
        load.a1Visible = section.isRowShown(LoadRow::A1);
        const auto texts = section.readLoadTexts();
        load.a1 = Value(texts[0], section.rowUnitText(LoadRow::A1));
        load.a2 = Value(texts[1], section.rowUnitText(LoadRow::A2));
        load.f1 = Value(texts[2], section.rowUnitText(LoadRow::F1));
        load.f2 = Value(texts[3], section.rowUnitText(LoadRow::F2));
    }

    const ResultsPanel& results = *resultsPanel_;
    const auto result = [&results](ResultField field) {
        return Value(results.valueText(field), results.unitText(field));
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

// The report is made from the case and its results, as a PDF made without the window is.
void FrmKarvela::cmdCopyClipboard_Click() {
    const BeamCase input = beamCase();
    const std::string report = BuildReportText(
        ReportSnapshotOf(WindowReportInputs(*this, input, environment_.decimalSeparator)));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(report));
    showMessage(UiText(kStringDataCopied, languageOffset_));
}

}  // namespace karvela
