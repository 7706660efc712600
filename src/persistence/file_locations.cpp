/*
 * Decides where the program reads and writes its files, and prepares those folders for an
 * installed copy. UserFoldersOfThisUser gathers HOME and the XDG variables, falling back to the
 * account's home and then the temporary folder. UserFoldersFrom applies the XDG defaults to those
 * values. LocateFiles then picks the portable or the installed layout from where the program sits.
 * PrepareUserFolders takes its result and creates the installed copy's folders, then seeds the
 * user's material list from the shipped one.
 */
#include "persistence/file_locations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace karvela {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFolderName = "karvela";
constexpr std::string_view kHelpFolderName = "Help";

// An XDG variable's value when it names an absolute path; relative ones are to be ignored.
fs::path AbsoluteOrEmpty(const char* value) {
    // A null value (unset variable) and an empty one both count as absent, so the caller uses its
    // default instead.
    if (value == nullptr || value[0] == '\0') {
        return {};
    }
    fs::path path(value);
    // A relative value such as "cfg" gives an empty path, the same as an unset variable.
    return path.is_absolute() ? path : fs::path();
}

// The folder a program path names, without a trailing separator.
fs::path WithoutTrailingSeparator(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    // "/opt/app/bin/" stays "/opt/app/bin/" after normalising, with an empty filename; parent_path
    // then gives "/opt/app/bin", whose filename() is "bin".
    return normal.has_filename() ? normal : normal.parent_path();
}

// Creates each missing folder of `folder` owner-only; an existing one is left as it is.
void MakeFolder(const fs::path& folder) {
    std::error_code error;
    // Ends the recursion at an existing folder, or at the empty parent a relative path runs out
    // to. An error from is_directory counts as "not a folder".
    if (folder.empty() || fs::is_directory(folder, error)) {
        return;
    }
    // Parents are made first, root side first, so each create_directory finds its parent in place.
    MakeFolder(folder.parent_path());
    if (fs::create_directory(folder, error)) {
        // Only a folder this call created is set to owner_all (0700); folders that already existed
        // keep their mode. Failures land in error and are dropped.
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
}

}  // namespace

UserFolders UserFoldersFrom(const char* home, const char* xdgConfigHome, const char* xdgDataHome,
                            const fs::path& fallbackHome) {
    fs::path homeFolder = AbsoluteOrEmpty(home);
    if (homeFolder.empty()) {
        // fallbackHome is taken as given, without the absolute-path check HOME gets.
        homeFolder = fallbackHome;
    }
    UserFolders folders{AbsoluteOrEmpty(xdgConfigHome), AbsoluteOrEmpty(xdgDataHome)};
    if (folders.configHome.empty()) {
        folders.configHome = homeFolder / ".config";
    }
    if (folders.dataHome.empty()) {
        folders.dataHome = homeFolder / ".local" / "share";
    }
    return folders;
}

UserFolders UserFoldersOfThisUser() {
    fs::path accountHome;
    // getpwuid can return null when the account has no entry; pw_dir is read only when it does
    // not.
    if (const passwd* account = ::getpwuid(::getuid());
        account != nullptr && account->pw_dir != nullptr) {
        accountHome = AbsoluteOrEmpty(account->pw_dir);
    }
    if (accountHome.empty()) {
        std::error_code error;
        // On failure temp_directory_path yields an empty path, and the XDG defaults then become
        // relative paths such as ".config".
        accountHome = fs::temp_directory_path(error);
    }
    // The environment wins over the account: the account home is only used when HOME is unset,
    // empty or relative.
    return UserFoldersFrom(std::getenv("HOME"), std::getenv("XDG_CONFIG_HOME"),
                           std::getenv("XDG_DATA_HOME"), accountHome);
}

FileLocations FileLocations::Portable(const fs::path& folder) {
    FileLocations locations;
    locations.settingsFolder = folder;
    locations.materialFolder = folder;
    locations.helpFolder = folder / kHelpFolderName;
    return locations;
}

FileLocations LocateFiles(const fs::path& programFolder, const UserFolders& user) {
    const fs::path folder = WithoutTrailingSeparator(programFolder);
    const fs::path shared = folder.parent_path() / "share" / kFolderName;
    std::error_code error;
    // Both tests must hold. A folder named bin without share/karvela beside it counts as portable,
    // and so does a share folder beside a folder with another name.
    if (folder.filename() != "bin" || !fs::is_directory(shared, error)) {
        return FileLocations::Portable(programFolder);
    }
    FileLocations locations;
    locations.installed = true;
    locations.settingsFolder = user.configHome / kFolderName;
    locations.materialFolder = user.dataHome / kFolderName;
    locations.shippedMaterialFolder = shared;
    locations.helpFolder = shared / kHelpFolderName;
    return locations;
}

void PrepareUserFolders(const FileLocations& locations, std::string_view materialFileName) {
    // A portable copy writes beside the program and needs neither folders nor a seeded list.
    if (!locations.installed) {
        return;
    }
    MakeFolder(locations.settingsFolder);
    MakeFolder(locations.materialFolder);
    const fs::path own = locations.materialFolder / materialFileName;
    const fs::path shipped = locations.shippedMaterialFolder / materialFileName;
    std::error_code error;
    // Anything at the name, even a link to nowhere, is the user's own and stays.
    if (fs::exists(fs::symlink_status(own, error)) || !fs::is_regular_file(shipped, error)) {
        // Also stops when the shipped list is missing or not a regular file; the user then starts
        // without a list.
        return;
    }
    // copy_options::none refuses to overwrite, so a file that appeared since the check stays.
    // Failures are dropped.
    fs::copy_file(shipped, own, fs::copy_options::none, error);
}

}  // namespace karvela
