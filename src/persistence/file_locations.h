#pragma once

#include <filesystem>
#include <string_view>

namespace karvela {

// The user's own folders, by the XDG base directory rules: a variable that is unset, empty or
// not an absolute path counts as absent, and the defaults lie under the home folder.
struct UserFolders {
    std::filesystem::path configHome;  // $XDG_CONFIG_HOME, else ~/.config
    std::filesystem::path dataHome;    // $XDG_DATA_HOME, else ~/.local/share
};

// The folders from these values of HOME, XDG_CONFIG_HOME and XDG_DATA_HOME (null when unset).
// Without a usable home the home is `fallbackHome`.
UserFolders UserFoldersFrom(const char* home, const char* xdgConfigHome, const char* xdgDataHome,
                            const std::filesystem::path& fallbackHome);

// The folders of this process: its environment, else the home folder of its user account, else
// the temporary folder.
UserFolders UserFoldersOfThisUser();

// Where the program keeps its files.
//
// A portable copy (the build folder, an unpacked folder) keeps everything beside the program.
// An installed copy, recognised by its layout (the program in a folder named bin with
// ../share/karvela beside it), reads its manuals and the shipped material list from
// share/karvela and writes only into the user's folders: "Settings.dat" in
// <configHome>/karvela and "MatList.csv" in <dataHome>/karvela. The layout decides, not whether
// the program's folder is writable: root can write anywhere, and an installation must never be
// written into. The error log is not here: it always goes to the documents folder.
struct FileLocations {
    bool installed = false;
    std::filesystem::path settingsFolder;  // "Settings.dat"
    std::filesystem::path materialFolder;  // "MatList.csv", read and written by the editor
    // The material list a new user starts from; empty when the copy ships none of its own.
    std::filesystem::path shippedMaterialFolder;
    std::filesystem::path helpFolder;  // the manuals, <language>.html

    // Everything in `folder`, as a portable copy keeps it.
    static FileLocations Portable(const std::filesystem::path& folder);
};

FileLocations LocateFiles(const std::filesystem::path& programFolder, const UserFolders& user);

// Makes an installed copy's user folders (mode 0700 for the ones it creates, as the XDG rules ask)
// and gives a user without a material list (`materialFileName`) a copy of the shipped one.
// Changes nothing for a portable copy. A failure here is not reported: the later write of the
// settings or the list reports it through the usual error path.
void PrepareUserFolders(const FileLocations& locations, std::string_view materialFileName);

}  // namespace karvela
