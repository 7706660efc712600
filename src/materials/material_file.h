#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "materials/material_list.h"

namespace karvela {

class ErrorReporter;

// "MatList.csv" in the material folder (see persistence/file_locations.h): Windows-1252 text,
// written with CR LF line ends and read with CR LF, LF or CR alike, read only below 5000 bytes
// (4999 are read, 5000 are not).
inline constexpr std::string_view kMaterialFileName = "MatList.csv";
inline constexpr std::uintmax_t kMaterialFileLimit = 5000;

// What loading found on disk, and so whether a later save may replace the file.
enum class MaterialFileState {
    Absent,  // no file: the built-in list is shown and a save creates the file
    Read,    // the list is the file's content
    // A file exists but was not read (5000 bytes or more, unreadable, or a content that is no
    // material list): the built-in list is shown, and saving is refused so a file the program
    // never understood is not overwritten.
    NotRead,
};

struct LoadedMaterialList {
    MaterialList list;
    MaterialFileState fileState = MaterialFileState::Absent;
};

// Loads the list a window shows, with `prompt` as its first entry. A missing, empty, too large,
// unreadable or not understood file gives the built-in list; a file holding only its header gives
// an empty list without a prompt. Never fails: anything unexpected is reported to `reporter` (none
// when null) and leaves the file marked as not read.
LoadedMaterialList LoadMaterialLists(const std::filesystem::path& programFolder,
                                     std::string_view prompt, ErrorReporter* reporter);

enum class MaterialSaveResult {
    Written,
    Failed,   // the write failed and was logged; the old file is whole
    Refused,  // the file on disk was never read; nothing was written
};

// Rewrites the whole file with the header and `strMatList`, unless it was not read on loading.
MaterialSaveResult SaveMaterialList(const std::filesystem::path& programFolder,
                                    std::string_view strMatList, MaterialFileState fileState,
                                    ErrorReporter* reporter);

// One command of the material editor. It is applied to the file as it is when the command is
// given, not to the list the editor loaded: another program, or another copy of Karvela, may have
// changed the file meanwhile, and what it wrote must survive.
enum class MaterialEditKind { Add, Change, Remove };

struct MaterialEdit {
    MaterialEditKind kind = MaterialEditKind::Add;
    std::string selected;  // Change, Remove: the line chosen in the list
    std::string line;      // Add, Change: the new line
};

enum class MaterialEditResult {
    Written,
    Failed,     // the write failed and was logged; the old file is whole
    Refused,    // the file on disk cannot be read now; nothing was written
    Unchanged,  // Change: the new line is the chosen one; nothing was written
    Gone,       // Change, Remove: the chosen line is not in the file now; nothing was written
};

// Reads the file again, applies the one edit (Add appends the line; Change replaces, Remove drops
// every line equal to the chosen one regardless of case) and rewrites the file.
MaterialEditResult ApplyMaterialEdit(const std::filesystem::path& programFolder,
                                     const MaterialEdit& edit, ErrorReporter* reporter);

}  // namespace karvela
