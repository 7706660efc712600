/*
 * Checks how the program picks its folders. UserFoldersFrom turns a home folder, the two XDG
 * variables and an account home into the user's settings and data homes. LocateFiles calls a copy
 * installed only when the program sits in bin/ with a share/karvela folder beside it; otherwise
 * everything stays beside the program. PrepareUserFolders then makes an installed copy's user
 * folders owner-only and seeds the material list from the shipped one. It never overwrites or
 * follows what the user already has there, and it makes nothing for a portable copy.
 */
#include "persistence/file_locations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace karvela {
namespace {

namespace fs = std::filesystem;
using testing::TemporaryFolder;

// One case per row: a null field stands for an unset variable, and the last two fields are the
// expected results.
struct UserFoldersRow {
    const char* what;
    const char* home;
    const char* xdgConfigHome;
    const char* xdgDataHome;
    const char* configHome;
    const char* dataHome;
};

// The XDG base directory rules: unset, empty and relative values fall back to the defaults under
// the home folder; a home that is unset or relative falls back to the account's.
TEST(FileLocations, UserFoldersFollowTheXdgRules) {
    // In "no home" the data variable is absolute and wins, while the config home falls back to the
    // account's, giving "/account/.config".
    const UserFoldersRow rows[] = {
        {"defaults", "/home/ann", nullptr, nullptr, "/home/ann/.config", "/home/ann/.local/share"},
        {"both set", "/home/ann", "/cfg", "/dat", "/cfg", "/dat"},
        {"empty is unset", "/home/ann", "", "", "/home/ann/.config", "/home/ann/.local/share"},
        {"relative is ignored", "/home/ann", "cfg", "./dat", "/home/ann/.config",
         "/home/ann/.local/share"},
        {"no home", nullptr, nullptr, "/dat", "/account/.config", "/dat"},
        {"relative home", "ann", "/cfg", nullptr, "/cfg", "/account/.local/share"},
    };
    for (const auto& row : rows) {
        // The fourth argument is the account's home, which is used only when the home value is
        // null or relative.
        const UserFolders folders =
            UserFoldersFrom(row.home, row.xdgConfigHome, row.xdgDataHome, "/account");
        EXPECT_EQ(folders.configHome, fs::path(row.configHome)) << row.what;
        EXPECT_EQ(folders.dataHome, fs::path(row.dataHome)) << row.what;
    }
}

// Parent folders are made first so that a row can list a file whose folder it does not list;
// binary mode keeps "\r\n" byte for byte.
void MakeFile(const fs::path& path, const std::string& text = "x") {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct LayoutRow {
    const char* what;
    // Paths are relative to the scratch folder; the program folder may itself be one of them.
    std::vector<const char*> folders;  // made below the scratch folder
    std::vector<const char*> files;
    const char* programFolder;
    const char* shared;  // the installed copy's data folder; null for a portable copy
};

// Only the layout decides: the program in bin/ with share/karvela/ beside it. The test runs as
// whoever runs it, root included, so it also shows that a writable folder does not make a copy
// portable.
TEST(FileLocations, AnInstalledCopyIsRecognisedByItsLayout) {
    // clang-format off
    const LayoutRow rows[] = {
        {"build tree", {"build/src/app"}, {}, "build/src/app", nullptr},
        {"installed", {"usr/bin", "usr/share/karvela"}, {}, "usr/bin", "usr/share/karvela"},
        {"installed, trailing separator", {"usr/bin", "usr/share/karvela"}, {}, "usr/bin/",
         "usr/share/karvela"},
        {"installed under a prefix", {"opt/k/bin", "opt/k/share/karvela/Help"}, {}, "opt/k/bin",
         "opt/k/share/karvela"},
        {"bin without share/karvela", {"unpacked/bin", "unpacked/share/other"}, {},
         "unpacked/bin", nullptr},
        {"share/karvela is a file", {"x/bin", "x/share"}, {"x/share/karvela"}, "x/bin", nullptr},
        {"share/karvela beside a folder not named bin", {"y/app", "y/share/karvela"}, {}, "y/app",
         nullptr},
    };
    // clang-format on
    for (const auto& row : rows) {
        // A fresh scratch folder for each row keeps one row's layout from leaking into the next.
        TemporaryFolder scratch;
        for (const char* folder : row.folders) {
            fs::create_directories(scratch.path() / folder);
        }
        for (const char* file : row.files) {
            MakeFile(scratch.path() / file);
        }
        // These user folders are never created here; only the paths LocateFiles derives from them
        // are compared.
        const UserFolders user{scratch.path() / "cfg", scratch.path() / "dat"};
        const fs::path program = scratch.path() / row.programFolder;
        const FileLocations locations = LocateFiles(program, user);
        EXPECT_EQ(locations.installed, row.shared != nullptr) << row.what;
        if (row.shared != nullptr) {
            // For example, program "opt/k/bin" expects "opt/k/share/karvela": the parent of bin
            // plus share/karvela, even with a trailing separator on bin.
            const fs::path shared = scratch.path() / row.shared;
            EXPECT_EQ(locations.settingsFolder, user.configHome / "karvela") << row.what;
            EXPECT_EQ(locations.materialFolder, user.dataHome / "karvela") << row.what;
            EXPECT_EQ(locations.shippedMaterialFolder, shared) << row.what;
            EXPECT_EQ(locations.helpFolder, shared / "Help") << row.what;
        } else {
            // A portable copy keeps settings and material beside the program and has no shipped
            // folder.
            EXPECT_EQ(locations.settingsFolder, program) << row.what;
            EXPECT_EQ(locations.materialFolder, program) << row.what;
            EXPECT_TRUE(locations.shippedMaterialFolder.empty()) << row.what;
            EXPECT_EQ(locations.helpFolder, program / "Help") << row.what;
        }
    }
}

// An installed copy as the package lays it out, with the user's folders not made yet.
struct Installation {
    // Declared before user because members are built in declaration order and user's initialiser
    // reads scratch.path().
    TemporaryFolder scratch;
    UserFolders user{scratch.path() / "home/.config", scratch.path() / "home/.local/share"};
    FileLocations locations;

    // The layout is made before LocateFiles runs, since LocateFiles inspects it; shipsList decides
    // whether a shipped material list exists.
    explicit Installation(bool shipsList) {
        fs::create_directories(scratch.path() / "usr/bin");
        fs::create_directories(scratch.path() / "usr/share/karvela/Help");
        if (shipsList) {
            // The "\r\n" ending lets the test see that the copy keeps the bytes unchanged.
            MakeFile(scratch.path() / "usr/share/karvela/MatList.csv", "shipped\r\n");
        }
        locations = LocateFiles(scratch.path() / "usr/bin", user);
    }
};

// Returns only the permission bits; a failed stat leaves the zeroed struct and so gives 0.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 0777;
}

TEST(FileLocations, AnInstalledCopyMakesTheUserFoldersOwnerOnlyAndStartsFromTheShippedList) {
    Installation installation(true);
    PrepareUserFolders(installation.locations, "MatList.csv");
    // The parent homes are checked as well as the karvela folders, so every folder made along the
    // way must be 0700.
    for (const fs::path& folder :
         {installation.user.configHome, installation.locations.settingsFolder,
          installation.user.dataHome, installation.locations.materialFolder}) {
        EXPECT_TRUE(fs::is_directory(folder)) << folder;
        EXPECT_EQ(ModeOf(folder), 0700u) << folder;
    }
    EXPECT_EQ(testing::ReadBytes(installation.locations.materialFolder / "MatList.csv"),
              "shipped\r\n");
}

TEST(FileLocations, TheUsersOwnMaterialListIsNeverReplaced) {
    Installation installation(true);
    const fs::path own = installation.locations.materialFolder / "MatList.csv";
    // A user file already present must survive a later PrepareUserFolders even though a shipped
    // list exists.
    MakeFile(own, "mine\r\n");
    PrepareUserFolders(installation.locations, "MatList.csv");
    EXPECT_EQ(testing::ReadBytes(own), "mine\r\n");

    // A link the user left at the name, even one to nowhere, is not written through.
    fs::remove(own);
    const fs::path target = installation.scratch.path() / "elsewhere.csv";
    // The link dangles, so if the target exists afterwards the shipped list was written through
    // the link.
    fs::create_symlink(target, own);
    PrepareUserFolders(installation.locations, "MatList.csv");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_TRUE(fs::is_symlink(own));
}

TEST(FileLocations, WithoutAShippedListTheUserStartsWithNoFile) {
    Installation installation(false);
    PrepareUserFolders(installation.locations, "MatList.csv");
    EXPECT_TRUE(fs::is_directory(installation.locations.materialFolder));
    // The folder is still made; only the copy is skipped.
    EXPECT_FALSE(fs::exists(installation.locations.materialFolder / "MatList.csv"));
}

TEST(FileLocations, APortableCopyMakesNothing) {
    TemporaryFolder scratch;
    const fs::path program = scratch.path() / "unpacked";
    PrepareUserFolders(FileLocations::Portable(program), "MatList.csv");
    // Not even the program folder itself is created.
    EXPECT_FALSE(fs::exists(program));
}

}  // namespace
}  // namespace karvela
