#include "app/report_export.h"

#include <QDate>
#include <cstdio>

#include "analysis/result_format.h"
#include "app/report_source.h"
#include "app/report_title_dialog.h"
#include "app/ui_text.h"
#include "case_json/window_fields.h"
#include "casefile/case_file.h"
#include "casefile/case_file_disk.h"
#include "errors/error_report.h"
#include "i18n/string_table.h"
#include "materials/material_file.h"
#include "persistence/error_log.h"
#include "persistence/file_access.h"
#include "persistence/settings_file.h"
#include "persistence/settings_text.h"
#include "sections/profile_tables.h"
#include "window_logic/case_editor.h"

namespace karvela {
namespace {

void Say(const QString& text) {
    std::fprintf(stderr, "karvela: %s\n", text.simplified().toLocal8Bit().constData());
}

// Records of trapped failures go to the error log, as from the window: they name the program's
// own procedures, which mean nothing to the person running the export. Standard error gets the
// plain message and, once, where the details are.
class ExportErrorLog : public ErrorReporter {
public:
    explicit ExportErrorLog(std::filesystem::path documentsFolder)
        : log_(std::move(documentsFolder)) {}

    void Report(const ErrorRecord& record) override {
        log_.Report(record);
        std::error_code error;
        logged_ = logged_ || std::filesystem::is_regular_file(log_.LogPath(), error);
    }

    void sayWhereTheDetailsAre(int languageOffset) const {
        if (logged_) {
            Say(UiText(kStringErrorLogDetails, languageOffset)
                    .arg(QString::fromStdString(log_.LogPath().string())));
        }
    }

private:
    WriteErrorLog log_;
    bool logged_ = false;
};

std::filesystem::path PathOf(const QString& path) {
    return std::filesystem::path(path.toStdString());
}

// True when both names lead to one file, by a link of either kind or another spelling.
bool SameFile(const QString& first, const QString& second) {
    std::error_code error;
    return std::filesystem::equivalent(PathOf(first), PathOf(second), error) && !error;
}

// The language the window would start in: the stored one, else the one the locale asks for.
int StoredLanguageOffset(const WindowEnvironment& environment, int materialCount,
                         ErrorReporter* reporter) {
    SettingsContext context;
    context.decimalSeparator = environment.decimalSeparator;
    context.systemLocale = environment.locale.name().toStdString();
    context.standardProfileCount = static_cast<int>(ProfileFamilies().size());
    context.materialCount = materialCount;
    const SettingsToApply settings = ReadSettingsText(
        LoadSettingsText(environment.files.settingsFolder, reporter), context, reporter);
    if (settings.applied(SettingsLine::Language) && settings.language && *settings.language >= 0 &&
        *settings.language < static_cast<int>(context.languageNames.size())) {
        return LanguageOffset(context.languageNames[static_cast<std::size_t>(*settings.language)]);
    }
    return LanguageOffset(DefaultLanguageName(context.systemLocale));
}

// The reason a case file is not opened, as the window words it; empty when it opens.
QString RefusalReason(CaseFileDiskRead disk, const CaseFileRead& read, int offset) {
    switch (disk) {
        case CaseFileDiskRead::Read:
            break;
        case CaseFileDiskRead::TooLarge:
            return UiText(kStringCaseFileTooLarge, offset);
        case CaseFileDiskRead::Absent:
        case CaseFileDiskRead::Unreadable:
            return UiText(kStringCaseFileUnreadable, offset);
    }
    switch (read.refusal) {
        case CaseFileRefusal::None:
            return {};
        case CaseFileRefusal::Empty:
            return UiText(kStringCaseFileEmpty, offset);
        case CaseFileRefusal::NotJson:
            return UiText(kStringCaseFileNotJson, offset);
        case CaseFileRefusal::Truncated:
            return UiText(kStringCaseFileTruncated, offset);
        case CaseFileRefusal::NotACase:
            return UiText(kStringCaseFileForeign, offset);
        case CaseFileRefusal::Newer:
            return UiText(kStringCaseFileNewer, offset)
                .arg(QString::fromStdString(read.detail))
                .arg(case_json::kCaseFileFormat);
        case CaseFileRefusal::BadField:
            break;
    }
    return UiText(kStringCaseFileBadField, offset).arg(QString::fromStdString(read.detail));
}

// The results the window would show for the case: a scan when it is due and the inputs can be
// used, with the values at Y that count as 0 set to 0 as the results panel sets them.
ScanResults ResultsOf(const BeamCase& input, char separator, ErrorReporter* reporter) {
    CaseEditor editor(separator);
    editor.setCase(input);
    ScanResults results;
    if (!editor.recalculationDue() || editor.unusableInput()) {
        return results;
    }
    ScanOptions options;
    options.decimalSeparator = separator;
    options.reporter = reporter;
    if (DoCalculations(editor.state(), results, options).ok) {
        FormatResults(results, editor.state().slot[0].L, input.system, separator);
    }
    return results;
}

}  // namespace

int ExportReportFromCommandLine(const QString& casePath, const QString& pdfPath,
                                WindowEnvironment environment) {
    ExportErrorLog reporter(environment.documentsFolder);
    const char separator = environment.decimalSeparator;
    // The prompt sorts among the materials as the window's list box puts it, so the list is made
    // with the prompt of the language: a case's material is found at the window's position.
    const int materialCount = static_cast<int>(
        LoadMaterialLists(environment.files.materialFolder, "", nullptr).list.entries.size());
    const int offset = StoredLanguageOffset(environment, materialCount, &reporter);
    const LoadedMaterialList materials = LoadMaterialLists(
        environment.files.materialFolder, LoadString(kStringSelectMaterial, offset), &reporter);
    CaseFileContext context;
    context.decimalSeparator = separator;
    for (const MaterialListEntry& entry : materials.list.entries) {
        context.materialEntries.push_back(entry.line < 0 ? std::string() : entry.text);
    }

    // Written over its own case file, the report would leave nothing to make it from again.
    if (SameFile(casePath, pdfPath)) {
        Say(UiText(kStringPdfWouldReplaceCase, offset).arg(pdfPath));
        return 1;
    }
    std::string bytes;
    const CaseFileDiskRead disk = ReadCaseFileBytes(PathOf(casePath), bytes);
    const CaseFileRead read =
        disk == CaseFileDiskRead::Read ? ReadCaseFile(bytes, context) : CaseFileRead{};
    if (const QString reason = RefusalReason(disk, read, offset); !reason.isEmpty()) {
        Say(UiText(kStringCaseFileNotOpened, offset).arg(casePath, reason));
        return 1;
    }
    for (const CaseFileNote& note : read.notes) {
        const int id = note.kind == CaseFileNoteKind::MissingMaterial ? kStringCaseMaterialMissing
                                                                      : kStringCaseProfileMissing;
        Say(UiText(id, offset).arg(QString::fromStdString(note.name)));
    }

    const BeamCase& input = read.input;
    const ScanResults results = ResultsOf(input, separator, &reporter);
    ReportInputs inputs;
    inputs.input = &input;
    inputs.results = &results;
    inputs.languageOffset = offset;
    inputs.decimalSeparator = separator;
    const std::size_t entry = static_cast<std::size_t>(input.material.entry);
    if (input.material.entry >= 0 && entry < context.materialEntries.size()) {
        inputs.materialName = context.materialEntries[entry];
    }
    ReportTitleBlock title = LoadTitleBlock(environment.files.settingsFolder, &reporter);
    // A date typed on another day is not kept; the report is dated the day it is made, as the
    // title dialog offers it.
    if (title.date.empty()) {
        title.date =
            environment.locale.toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    }
    const auto report = MakeReport(inputs, title);
    const QByteArray pdf = ReportPdf(report->document, report->artwork, offset, environment.locale);
    const std::filesystem::path target = PathOf(pdfPath);
    if (pdf.isEmpty() ||
        !WriteBytesToDisk(target, std::string_view(pdf.constData(), pdf.size()), &reporter)) {
        Say(UiText(kStringFileNotWritten, offset) + QLatin1Char('\n') +
            QString::fromStdString(target.string()));
        reporter.sayWhereTheDetailsAre(offset);
        return 1;
    }
    return 0;
}

}  // namespace karvela
