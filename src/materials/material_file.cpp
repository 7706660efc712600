/*
 * Loads, edits and saves the material list file in the program folder. LoadMaterialLists reads the
 * file below the size limit, normalises it or falls back to the built-in list, and records in
 * MaterialFileState whether the file on disk was understood. SaveMaterialList checks that state so
 * a file that was never read is not overwritten. ApplyMaterialEdit chains the two: it reloads the
 * file as it is now, applies one edit to the reloaded lines and saves them with the state that
 * reload found.
 */
#include "materials/material_file.h"

#include <exception>
#include <optional>
#include <string>

#include "errors/error_report.h"
#include "materials/material_lines.h"
#include "persistence/bounded_file_read.h"
#include "persistence/file_access.h"

namespace karvela {
namespace {

// Builds the out-of-memory report for a load; the list text goes in as a variable, and it is empty
// when the failure came before the text was set.
void ReportLoadFailure(ErrorReporter* reporter, const char* description,
                       const std::string& strMatList) {
    if (reporter == nullptr) {
        return;
    }
    ErrorRecord record;
    record.procedure = "basLoadMaterialProperties.LoadMaterialLists";
    record.description = description;
    record.form = ErrorLineForm::Short;
    // The list text may span many lines; the closing line marks where it ends.
    record.variables = {{"strMatList=", strMatList}, {"Einde strMatList", ""}};
    reporter->Report(record);
}

}  // namespace

LoadedMaterialList LoadMaterialLists(const std::filesystem::path& programFolder,
                                     std::string_view prompt, ErrorReporter* reporter) {
    LoadedMaterialList loaded;
    std::string strMatList;
    try {
        std::string content;
        // Too large and unreadable both count as not read, so the built-in list is shown but a
        // later save is refused; only Absent lets a save create the file.
        switch (ReadFileBelowLimit(programFolder / kMaterialFileName, kMaterialFileLimit, content,
                                   reporter)) {
            case BoundedRead::Read:
                loaded.fileState = MaterialFileState::Read;
                break;
            case BoundedRead::Absent:
                loaded.fileState = MaterialFileState::Absent;
                break;
            case BoundedRead::TooLarge:
            case BoundedRead::Unreadable:
                loaded.fileState = MaterialFileState::NotRead;
                break;
        }
        std::optional<std::string> lines;
        // Empty content (an absent, empty or unread file) skips normalising and leaves lines
        // empty, which selects the built-in list below.
        if (!content.empty()) {
            lines = NormaliseMaterialFile(content);
            if (!lines) {
                // Not a material file as far as this program can tell: shown as the built-in
                // list, and never overwritten by one.
                loaded.fileState = MaterialFileState::NotRead;
            }
        }
        // strMatList is set before BuildMaterialList runs, so if building throws, the report
        // carries the text that was being built.
        strMatList = lines ? std::move(*lines) : std::string(BuiltInMaterialList());
        loaded.list = BuildMaterialList(strMatList, prompt);
    } catch (const std::exception& error) {
        // Only running out of memory gets here. Whatever the file holds, it was not loaded.
        loaded.list = MaterialList{};
        loaded.fileState = MaterialFileState::NotRead;
        ReportLoadFailure(reporter, error.what(), strMatList);
    }
    return loaded;
}

MaterialEditResult ApplyMaterialEdit(const std::filesystem::path& programFolder,
                                     const MaterialEdit& edit, ErrorReporter* reporter) {
    // A Change to the identical text is settled before the disk is touched, so nothing is read or
    // written; the comparison here is case-sensitive.
    if (edit.kind == MaterialEditKind::Change && edit.line == edit.selected) {
        return MaterialEditResult::Unchanged;
    }
    // Reloaded with an empty prompt, because only the lines and the file state are used, not the
    // entries.
    LoadedMaterialList now = LoadMaterialLists(programFolder, "", reporter);
    if (now.fileState == MaterialFileState::NotRead) {
        return MaterialEditResult::Refused;
    }
    std::string& lines = now.list.strMatList;
    if (edit.kind == MaterialEditKind::Add) {
        // Add appends after a CR LF, or becomes the only line when the file holds no lines.
        lines = lines.empty() ? edit.line : lines + "\r\n" + edit.line;
    } else if (IsBlankMaterialLine(edit.selected) ||  // never a chosen material
               !ReplaceMaterialLines(lines, edit.selected,
                                     edit.kind == MaterialEditKind::Change
                                         ? std::optional<std::string_view>(edit.line)
                                         : std::nullopt)) {
        // A false from ReplaceMaterialLines means no line of the current file was changed, so the
        // chosen material is reported as gone.
        return MaterialEditResult::Gone;
    }
    // The state comes from the reload, so an Absent file (for example one deleted since the editor
    // loaded it) is created again by this save.
    switch (SaveMaterialList(programFolder, lines, now.fileState, reporter)) {
        case MaterialSaveResult::Written:
            return MaterialEditResult::Written;
        case MaterialSaveResult::Failed:
            return MaterialEditResult::Failed;
        case MaterialSaveResult::Refused:
            break;
    }
    return MaterialEditResult::Refused;
}

MaterialSaveResult SaveMaterialList(const std::filesystem::path& programFolder,
                                    std::string_view strMatList, MaterialFileState fileState,
                                    ErrorReporter* reporter) {
    // Saving over a file that loading did not understand is refused before any write is attempted.
    if (fileState == MaterialFileState::NotRead) {
        return MaterialSaveResult::Refused;
    }
    return WriteFileToDisk(programFolder / kMaterialFileName, WriteMode::Output,
                           MaterialFileText(strMatList), reporter)
               ? MaterialSaveResult::Written
               : MaterialSaveResult::Failed;
}

}  // namespace karvela
