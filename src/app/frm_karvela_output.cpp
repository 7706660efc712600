// What leaves the window: the clipboard report, the manual and the maker's website and mail.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QUrl>
#include <system_error>

#include "app/cross_section_panel.h"
#include "app/footer_panel.h"
#include "app/frm_karvela.h"
#include "app/load_section.h"
#include "app/loads_panel.h"
#include "app/material_panel.h"
#include "app/report_source.h"
#include "app/results_panel.h"
#include "app/ui_text.h"
#include "errors/error_report.h"
#include "output/links.h"
#include "output/report_text.h"
#include "output/version_text.h"

namespace karvela {

namespace {

ReportValue Value(const QString& text, const QString& unit) {
    return {ToStdString(text), ToStdString(unit)};
}

bool IsHelpFile(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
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

void FrmKarvela::FindHelpFile(const QString& language) {
    const std::filesystem::path path =
        environment_.files.helpFolder / (ToStdString(language) + ".html");
    // A language without its own manual keeps the one found before.
    if (IsHelpFile(path)) {
        strHelpFilePath_ = path;
    }
}

void FrmKarvela::cmdHelp_Click() {
    if (!IsHelpFile(strHelpFilePath_)) {
        showMessage(UiText(kStringNoHelpFile, languageOffset_));
        return;
    }
    const QString path = QString::fromStdString(strHelpFilePath_.string());
    if (!environment_.openUrl || environment_.openUrl(QUrl::fromLocalFile(path))) {
        return;
    }
    // The desktop found no program for the manual: the user learns which file to open by hand,
    // and the log which file the desktop was given.
    showMessage(UiText(kStringHelpNotOpened, languageOffset_) + QLatin1Char('\n') + path);
    if (environment_.reporter == nullptr) {
        return;
    }
    ErrorRecord record;
    record.procedure = "frmKarvela.cmdHelp_Click";
    record.number = kErrorPathFileAccess;
    record.description = kErrorPathFileAccessText;
    record.variables.emplace_back("HTMLHelpFilePath=", strHelpFilePath_.string());
    environment_.reporter->Report(record);
}

void FrmKarvela::picWWW_Click() {
    const bool dutch = footer_->languageName() == QStringLiteral("Nederlands");
    openLink(dutch ? kWebsiteDutch : kWebsiteEnglish);
}

void FrmKarvela::picMail_Click() {
    openLink(kMailLink);
}

void FrmKarvela::lblQuendal_Click() {
    QMessageBox box(this);
    box.setObjectName(QStringLiteral("frmAbout"));
    box.setWindowTitle(UiText(kStringAbout, languageOffset_));
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.setText(QStringLiteral("Karvela " KARVELA_VERSION "\n") +
                UiText(kStringAboutPurpose, languageOffset_) + QStringLiteral("\n\n") +
                ToQString(kCopyrightLine) + QLatin1Char('\n') +
                UiText(kStringAboutLicence, languageOffset_) + QLatin1Char('\n') +
                UiText(kStringAboutLibraries, languageOffset_));
    box.exec();
}

// A browser or mail program that does not start is not reported: there is nothing the user could
// do about it here.
void FrmKarvela::openLink(std::string_view address) const {
    if (environment_.openUrl) {
        environment_.openUrl(QUrl(ToQString(address)));
    }
}

}  // namespace karvela
