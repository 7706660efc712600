#include "persistence/file_access.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/temporary_folder.h"
#include "support/file_nodes.h"

namespace karvela {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RecordingReporter;
using testing::TemporaryFolder;
using testing::WriteBytes;

bool RunningAsRoot() {
    return geteuid() == 0;
}

std::vector<std::string> Labels(const ErrorRecord& record) {
    std::vector<std::string> labels;
    for (const auto& variable : record.variables) {
        labels.push_back(variable.first);
    }
    return labels;
}

class FileAccess : public ::testing::Test {
protected:
    TemporaryFolder folder;
    RecordingReporter reporter;
};

TEST_F(FileAccess, ReadingAMissingFileFailsQuietly) {
    std::string text = "left over";
    EXPECT_FALSE(ReadFileFromDisk(folder / "MatList.csv", text, kFileAttributeNormal, &reporter));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(reporter.records.empty());
}

TEST_F(FileAccess, ReadingSomethingThatIsNoFileFailsQuietly) {
    fs::create_directory(folder / "Help");
    const fs::path paths[] = {"",
                              folder.path() / "",
                              folder / "Help",
                              folder / "Help/",
                              folder / "Help\\",
                              folder / "missing/MatList.csv"};
    for (const auto& path : paths) {
        std::string text = "left over";
        EXPECT_FALSE(ReadFileFromDisk(path, text, kFileAttributeNormal, &reporter)) << path;
        EXPECT_EQ(text, "") << path;
    }
    EXPECT_TRUE(reporter.records.empty());
}

TEST_F(FileAccess, ReadsAnEmptyFile) {
    WriteBytes(folder / "Settings.dat", "");
    std::string text = "left over";
    EXPECT_TRUE(ReadFileFromDisk(folder / "Settings.dat", text));
    EXPECT_EQ(text, "");
}

TEST_F(FileAccess, ReadsTheWholeFileWithItsLineEndsAsUtf8) {
    WriteBytes(folder / "MatList.csv",
               "Name,Code\r\nAluminium \xD8"
               "20 \xB5m,6082\r\n\r\nlast");
    std::string text;
    EXPECT_TRUE(ReadFileFromDisk(folder / "MatList.csv", text));
    EXPECT_EQ(text, "Name,Code\r\nAluminium Ø20 µm,6082\r\n\r\nlast");
}

TEST_F(FileAccess, HiddenFilesCountAsAbsentUnlessAsked) {
    WriteBytes(folder / ".MatList.csv", "x");
    std::string text;
    EXPECT_FALSE(ReadFileFromDisk(folder / ".MatList.csv", text, kFileAttributeNormal, &reporter));
    EXPECT_TRUE(ReadFileFromDisk(folder / ".MatList.csv", text, kFileAttributeHidden, &reporter));
    EXPECT_EQ(text, "x");
    EXPECT_TRUE(reporter.records.empty());
}

TEST_F(FileAccess, AnUnreadableFileIsLogged) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root reads any file";
    }
    const fs::path path = folder / "Settings.dat";
    WriteBytes(path, "secret");
    fs::permissions(path, fs::perms::none);
    std::string text;
    EXPECT_FALSE(ReadFileFromDisk(path, text, kFileAttributeNormal, &reporter));
    EXPECT_EQ(text, "");
    ASSERT_EQ(reporter.records.size(), 1u);
    const ErrorRecord& record = reporter.records[0];
    EXPECT_EQ(record.procedure, "DiskReadWriteBas.ReadFileFromDisk");
    EXPECT_EQ(record.form, ErrorLineForm::ReadFile);
    EXPECT_EQ(record.number, 70);
    EXPECT_EQ(record.description, "Permission denied");
    EXPECT_FALSE(record.position.has_value());
    EXPECT_EQ(Labels(record), (std::vector<std::string>{"strPadEnBestand= ", "strDirBestand= ",
                                                        "iFileNr= ", "iProperty= "}));
    EXPECT_EQ(record.variables[0].second, path.string());
    EXPECT_EQ(record.variables[1].second, "Settings.dat");
    EXPECT_EQ(record.variables[3].second, "0");
}

TEST_F(FileAccess, OutputReplacesTheContentAndEndsWithCrLf) {
    const fs::path path = folder / "MatList.csv";
    EXPECT_TRUE(WriteFileToDisk(path, WriteMode::Output, "first text, longer", &reporter));
    EXPECT_TRUE(WriteFileToDisk(path, WriteMode::Output, "second", &reporter));
    EXPECT_EQ(ReadBytes(path), "second\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"MatList.csv"});
    EXPECT_TRUE(reporter.records.empty());
}

TEST_F(FileAccess, OutputOfAnEmptyTextLeavesJustCrLf) {
    const fs::path path = folder / "Settings.dat";
    EXPECT_TRUE(WriteFileToDisk(path, WriteMode::Output, ""));
    EXPECT_EQ(ReadBytes(path), "\r\n");
}

TEST_F(FileAccess, AppendCreatesAMissingFileAndAddsAtTheEnd) {
    const fs::path path = folder / "ErrorKarvela.log";
    EXPECT_TRUE(WriteFileToDisk(path, WriteMode::Append, "one\r\n", &reporter));
    EXPECT_TRUE(WriteFileToDisk(path, WriteMode::Append, "two", &reporter));
    EXPECT_EQ(ReadBytes(path), "one\r\n\r\ntwo\r\n");
    EXPECT_TRUE(reporter.records.empty());
}

TEST_F(FileAccess, WritesWindows1252AndReadsItBack) {
    const fs::path path = folder / "MatList.csv";
    EXPECT_TRUE(WriteFileToDisk(path, WriteMode::Output, "Aluminium Ø20 µm, 70 €"));
    EXPECT_EQ(ReadBytes(path),
              "Aluminium \xD8"
              "20 \xB5m, 70 \x80\r\n");
    std::string text;
    EXPECT_TRUE(ReadFileFromDisk(path, text));
    EXPECT_EQ(text, "Aluminium Ø20 µm, 70 €\r\n");
}

TEST_F(FileAccess, AFolderPathIsRefusedWithoutWritingOrLogging) {
    for (const WriteMode mode : {WriteMode::Output, WriteMode::Append}) {
        EXPECT_FALSE(WriteFileToDisk(folder.path() / "", mode, "x", &reporter));
        EXPECT_FALSE(WriteFileToDisk(folder / "sub\\", mode, "x", &reporter));
    }
    EXPECT_TRUE(folder.Entries().empty());
    EXPECT_TRUE(reporter.records.empty());
}

TEST_F(FileAccess, OutputThroughALinkReplacesTheLinkedFile) {
    WriteBytes(folder / "real.csv", "old\r\n");
    fs::create_symlink(folder / "real.csv", folder / "MatList.csv");
    EXPECT_TRUE(WriteFileToDisk(folder / "MatList.csv", WriteMode::Output, "new"));
    EXPECT_TRUE(fs::is_symlink(folder / "MatList.csv"));
    EXPECT_EQ(ReadBytes(folder / "real.csv"), "new\r\n");
}

TEST_F(FileAccess, OutputThroughALinkReplacesTheFileInItsOwnFolder) {
    fs::create_directory(folder / "elsewhere");
    WriteBytes(folder / "elsewhere" / "real.dat", "old\r\n");
    fs::create_symlink(folder / "elsewhere" / "real.dat", folder / "second");
    fs::create_symlink("second", folder / "Settings.dat");  // a chain, the first one relative
    EXPECT_TRUE(WriteFileToDisk(folder / "Settings.dat", WriteMode::Output, "new", &reporter));
    EXPECT_EQ(ReadBytes(folder / "elsewhere" / "real.dat"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(folder / "Settings.dat"));
    EXPECT_TRUE(fs::is_symlink(folder / "second"));
    EXPECT_EQ(folder.Entries().size(), 3u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "elsewhere"), fs::directory_iterator()),
              1);
    EXPECT_TRUE(reporter.records.empty());
}

// Only a regular file is ever replaced or appended to. A device, pipe, socket or folder, named
// directly or through a link, is refused, logged and left exactly as it was.
struct NodeCase {
    testing::NodeKind kind;
    WriteMode mode;
    bool throughLink;
};

TEST_F(FileAccess, NeverWritesToAnythingButARegularFile) {
    using testing::NodeKind;
    std::vector<NodeCase> cases;
    for (const NodeKind kind :
         {NodeKind::CharacterDevice, NodeKind::Fifo, NodeKind::Socket, NodeKind::Folder}) {
        for (const WriteMode mode : {WriteMode::Output, WriteMode::Append}) {
            for (const bool throughLink : {true, false}) {
                cases.push_back({kind, mode, throughLink});
            }
        }
    }
    int made = 0;
    for (const NodeCase& c : cases) {
        const std::string name = std::string(testing::NodeKindName(c.kind)) + ", " +
                                 std::string(WriteModeName(c.mode)) +
                                 (c.throughLink ? ", through a link" : ", named directly");
        TemporaryFolder scratch;
        const fs::path special = scratch / "special";
        if (!testing::MakeNode(special, c.kind)) {
            continue;  // a device node needs root
        }
        ++made;
        fs::path name_to_write = special;
        if (c.throughLink) {
            name_to_write = scratch / "Settings.dat";
            fs::create_symlink(special, name_to_write);
        }
        // A reader on the pipe, so that a write that wrongly opens it does not wait for one.
        const int reader =
            c.kind == NodeKind::Fifo ? ::open(special.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        RecordingReporter log;
        EXPECT_FALSE(WriteFileToDisk(name_to_write, c.mode, "new", &log)) << name;
        EXPECT_TRUE(testing::IsNode(special, c.kind)) << name;
        EXPECT_EQ(fs::is_symlink(name_to_write), c.throughLink) << name;
        EXPECT_EQ(scratch.Entries().size(), c.throughLink ? 2u : 1u) << name;
        if (reader >= 0) {
            char byte = 0;
            EXPECT_LE(::read(reader, &byte, 1), 0) << name;
            ::close(reader);
        }
        ASSERT_EQ(log.records.size(), 1u) << name;
        EXPECT_EQ(log.records[0].number, kErrorPathFileAccess) << name;
    }
    if (made == 0) {
        GTEST_SKIP() << "no special files could be made here";
    }
}

// A pipe with nobody reading it: opening it for writing the ordinary way waits for ever.
TEST_F(FileAccess, AnAppendToAPipeNobodyReadsNeitherWaitsNorWrites) {
    const fs::path pipe = folder / "pipe";
    ASSERT_TRUE(testing::MakeNode(pipe, testing::NodeKind::Fifo));
    fs::create_symlink(pipe, folder / "ErrorKarvela.log");
    alarm(20);  // a hang ends the test run instead of stalling it
    const bool written = WriteFileToDisk(folder / "ErrorKarvela.log", WriteMode::Append, "x");
    alarm(0);
    EXPECT_FALSE(written);
    EXPECT_TRUE(testing::IsNode(pipe, testing::NodeKind::Fifo));
}

// A real full file system: an append that does not fit leaves nothing of itself behind.
TEST_F(FileAccess, AnAppendThatDoesNotFitLeavesNoFragment) {
    testing::SmallFileSystem disk(folder / "disk", 64);
    if (!disk.mounted()) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    const fs::path log = folder / "disk" / "ErrorKarvela.log";
    ASSERT_TRUE(WriteFileToDisk(log, WriteMode::Append, "first record"));
    disk.Fill(folder / "disk" / "filler");
    EXPECT_FALSE(WriteFileToDisk(log, WriteMode::Append, std::string(20000, 'r'), &reporter));
    EXPECT_EQ(ReadBytes(log), "first record\r\n");
    ASSERT_EQ(reporter.records.size(), 1u);
    EXPECT_EQ(reporter.records[0].number, 61);
}

// Each way a replacement can fail must leave the old content whole and no temporary file behind.
TEST_F(FileAccess, FailedOutputToADirectoryLeavesItAndIsLogged) {
    fs::create_directory(folder / "MatList.csv");
    WriteBytes(folder / "MatList.csv" / "inside", "kept");
    EXPECT_FALSE(WriteFileToDisk(folder / "MatList.csv", WriteMode::Output, "new", &reporter));
    EXPECT_EQ(ReadBytes(folder / "MatList.csv" / "inside"), "kept");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"MatList.csv"});
    ASSERT_EQ(reporter.records.size(), 1u);
    const ErrorRecord& record = reporter.records[0];
    EXPECT_EQ(record.procedure, "DiskReadWriteBas.WriteFileToDisk");
    EXPECT_EQ(record.form, ErrorLineForm::WriteFile);
    EXPECT_EQ(record.number, 75);
    EXPECT_FALSE(record.position.has_value());
    EXPECT_EQ(record.variables, (std::vector<std::pair<std::string, std::string>>{
                                    {"strMethod= ", "Output"},
                                    {"strPadEnBestand= ", (folder / "MatList.csv").string()}}));
}

TEST_F(FileAccess, FailedOutputToAReadOnlyFileKeepsIt) {
    const fs::path path = folder / "MatList.csv";
    WriteBytes(path, "old\r\n");
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_FALSE(WriteFileToDisk(path, WriteMode::Output, "new", &reporter));
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"MatList.csv"});
    ASSERT_EQ(reporter.records.size(), 1u);
    EXPECT_EQ(reporter.records[0].number, 70);
}

TEST_F(FileAccess, FailedOutputInAReadOnlyFolderKeepsTheFile) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const fs::path path = folder / "MatList.csv";
    WriteBytes(path, "old\r\n");
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(WriteFileToDisk(path, WriteMode::Output, "new", &reporter));
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(reporter.records.size(), 1u);
}

// A shared folder (anyone may create and rename files in it) holding a colleague's file: the
// colleague is root, the user "nobody" (65534), as on a Debian system. Each row is one writer of
// the program; none may replace a file the user could not write with `cp` or a shell redirect,
// although the folder would let the temporary file be renamed over it.
constexpr uid_t kNobody = 65534;

// Runs `step` in a child process that has given up root for the user "nobody"; its exit status
// comes back, or -1 when the child could not change users.
int RunAsNobody(const std::function<bool()>& step) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(100);
        }
        ::_exit(step() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 100) {
        return -1;
    }
    return WEXITSTATUS(status);
}

struct SharedFolderWriter {
    const char* file;
    std::function<bool(const fs::path&)> write;
};

TEST_F(FileAccess, AColleaguesFileInASharedFolderIsNeitherReplacedNorTakenOver) {
    if (!RunningAsRoot()) {
        GTEST_SKIP() << "only root can make a file that belongs to another user";
    }
    const SharedFolderWriter writers[] = {
        {"Settings.dat",
         [](const fs::path& path) { return WriteFileToDisk(path, WriteMode::Output, "new"); }},
        {"MatList.csv",
         [](const fs::path& path) { return WriteFileToDisk(path, WriteMode::Output, "new"); }},
        {"beam.karvela", [](const fs::path& path) { return WriteBytesToDisk(path, "new"); }},
        {"report.pdf", [](const fs::path& path) { return WriteBytesToDisk(path, "%PDF-new"); }},
    };
    fs::permissions(folder.path(), fs::perms::all);
    for (const SharedFolderWriter& row : writers) {
        SCOPED_TRACE(row.file);
        const fs::path path = folder / row.file;
        WriteBytes(path, "old\r\n");
        fs::permissions(path, static_cast<fs::perms>(0644));
        EXPECT_EQ(RunAsNobody([&] { return row.write(path); }), 0) << "the write succeeded";
        EXPECT_EQ(ReadBytes(path), "old\r\n");
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_mode & 07777, 0644u);
    }
    // Refused before a temporary file was made: nothing is left beside the files.
    EXPECT_EQ(folder.Entries().size(), std::size(writers));

    // A file the colleague lets the group write stays writable for the group's members.
    const fs::path shared = folder / "group.karvela";
    WriteBytes(shared, "old\r\n");
    ASSERT_EQ(::chown(shared.c_str(), 0, kNobody), 0);
    fs::permissions(shared, static_cast<fs::perms>(0664));
    EXPECT_EQ(RunAsNobody([&] { return WriteBytesToDisk(shared, "new"); }), 1);
    EXPECT_EQ(ReadBytes(shared), "new");
}

// A replaced file keeps its permissions, whatever the umask gives a new file; so does the file a
// link leads to.
TEST_F(FileAccess, AReplacedFileKeepsItsMode) {
    for (const unsigned mode : {0600u, 0640u, 0664u, 0604u, 0755u}) {
        SCOPED_TRACE(mode);
        for (const bool throughLink : {false, true}) {
            const fs::path real = folder / "real.karvela";
            const fs::path named = throughLink ? folder / "link.karvela" : real;
            WriteBytes(real, "old\r\n");
            fs::permissions(real, static_cast<fs::perms>(mode));
            if (throughLink) {
                fs::create_symlink(real, named);
            }
            const mode_t umaskBefore = ::umask(077);
            EXPECT_TRUE(WriteBytesToDisk(named, "new", &reporter));
            EXPECT_TRUE(WriteFileToDisk(named, WriteMode::Output, "newer", &reporter));
            ::umask(umaskBefore);
            EXPECT_EQ(ReadBytes(real), "newer\r\n");
            EXPECT_EQ(static_cast<unsigned>(fs::status(real).permissions()), mode);
            fs::remove(named);
            fs::remove(real);
        }
    }
    EXPECT_TRUE(reporter.records.empty());
}

// A file-size limit makes the write itself fail partway, as a full disk would.
TEST_F(FileAccess, OutputThatFailsMidwayKeepsTheOldFile) {
    const fs::path path = folder / "MatList.csv";
    WriteBytes(path, "old\r\n");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written =
        WriteFileToDisk(path, WriteMode::Output, std::string(100000, 'x'), &reporter);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"MatList.csv"});
    ASSERT_EQ(reporter.records.size(), 1u);
    EXPECT_EQ(reporter.records[0].number, 61);
    EXPECT_EQ(reporter.records[0].description, "Disk full");
}

TEST_F(FileAccess, FailedAppendIsLoggedWithItsMode) {
    fs::create_directory(folder / "ErrorKarvela.log");
    EXPECT_FALSE(WriteFileToDisk(folder / "ErrorKarvela.log", WriteMode::Append, "x", &reporter));
    ASSERT_EQ(reporter.records.size(), 1u);
    EXPECT_EQ(reporter.records[0].variables.at(0).second, "Append");
}

TEST_F(FileAccess, FailuresWithoutAReporterOnlyReturnFalse) {
    EXPECT_FALSE(WriteFileToDisk(folder / "missing" / "x.log", WriteMode::Append, "x"));
    EXPECT_FALSE(WriteFileToDisk("", WriteMode::Output, "x"));
}

// A picture or a file for other programs goes to disk byte for byte: no encoding change (a UTF-8
// sequence stays one), no CR LF added, NUL bytes kept.
TEST_F(FileAccess, BytesAreWrittenExactlyAsGiven) {
    const fs::path path = folder / "diagrams.png";
    WriteBytes(path, "old content that is longer");
    const std::string bytes("\x89PNG\r\n\x1a\n\0\xc3\xa9 end", 16);
    ASSERT_TRUE(WriteBytesToDisk(path, bytes, &reporter));
    EXPECT_EQ(ReadBytes(path), bytes);
    ASSERT_TRUE(WriteBytesToDisk(folder / "empty.svg", "", &reporter));
    EXPECT_EQ(ReadBytes(folder / "empty.svg"), "");
    EXPECT_TRUE(reporter.records.empty());
    EXPECT_FALSE(WriteBytesToDisk(folder.path() / "", "x", &reporter));
    EXPECT_TRUE(reporter.records.empty());
}

TEST_F(FileAccess, ABytesWriteThatFailsMidwayKeepsTheOldFileAndIsLogged) {
    const fs::path path = folder / "diagrams.png";
    WriteBytes(path, "old");
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteBytesToDisk(path, std::string(100000, 'x'), &reporter);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"diagrams.png"});
    ASSERT_EQ(reporter.records.size(), 1u);
    EXPECT_EQ(reporter.records[0].description, "Disk full");
    EXPECT_FALSE(WriteBytesToDisk("", "x", &reporter));
    EXPECT_EQ(reporter.records.size(), 2u);
}

struct FolderCase {
    fs::path given;
    fs::path expected;
};

TEST(GetSpecialFolder, EndsTheFolderWithASeparator) {
    const FolderCase cases[] = {
        {"/home/anna/Documents", "/home/anna/Documents/"},
        {"/home/anna/Documents/", "/home/anna/Documents/"},
        {"", ""},  // the platform found no documents folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetSpecialFolder(c.given).native(), c.expected.native());
    }
}

}  // namespace
}  // namespace karvela
