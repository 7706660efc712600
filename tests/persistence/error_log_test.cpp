#include "persistence/error_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "persistence/temporary_folder.h"
#include "support/file_nodes.h"

namespace karvela {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TemporaryFolder;

constexpr const char* kDateTime = "2026-12-12 23:04:30";

using Variables = std::vector<std::pair<std::string, std::string>>;

ErrorRecord Record(std::string procedure, int number, std::string description, ErrorLineForm form,
                   std::optional<std::string> position, Variables variables = {},
                   bool variablesBeforePosition = false, bool finalEmptyLine = true) {
    ErrorRecord record;
    record.procedure = std::move(procedure);
    record.number = number;
    record.description = std::move(description);
    record.form = form;
    record.position = std::move(position);
    record.variables = std::move(variables);
    record.variablesBeforePosition = variablesBeforePosition;
    record.finalEmptyLine = finalEmptyLine;
    return record;
}

struct LayoutCase {
    std::string name;
    ErrorRecord record;
    std::string lines;
};

TEST(FormatErrorRecord, WritesEachFormInItsLayout) {
    const LayoutCase cases[] = {
        {"standard, step marker set",
         Record("frmKarvela.txtLength1_Change", 6, "Overflow", ErrorLineForm::Standard, "1"),
         "2026-12-12 23:04:30\r\n"
         "Sub-procedure: frmKarvela.txtLength1_Change\r\n"
         "Error: 6 Overflow\r\n"
         "Position=1\r\n"
         "\r\n"},
        {"standard, variables after an empty step marker",
         Record("frmKarvela.setLoadCaseVars", 11, "Division by zero", ErrorLineForm::Standard, "",
                {{"Case=", "605"}, {"Type=", "q"}}),
         "2026-12-12 23:04:30\r\n"
         "Sub-procedure: frmKarvela.setLoadCaseVars\r\n"
         "Error: 11 Division by zero\r\n"
         "Position=\r\n"
         "Case=605\r\n"
         "Type=q\r\n"
         "\r\n"},
        {"short, no position, no final empty line",
         Record("frmKarvela.cmdHelp_Click", 53, "File not found", ErrorLineForm::Short,
                std::nullopt, {{"HTMLHelpFilePath=", "/opt/karvela/Help/English.chm"}}, false,
                false),
         "2026-12-12 23:04:30\r\n"
         "Sub-procedure: frmKarvela.cmdHelp_Click\r\n"
         "File not found\r\n"
         "HTMLHelpFilePath=/opt/karvela/Help/English.chm\r\n"},
        {"short, variables before the position",
         Record("frmMat.listMat_Click", 9, "Subscript out of range", ErrorLineForm::Short, "4",
                {{"iNr= ", "3"}}, true),
         "2026-12-12 23:04:30\r\n"
         "Sub-procedure: frmMat.listMat_Click\r\n"
         "Subscript out of range\r\n"
         "iNr= 3\r\n"
         "Position=4\r\n"
         "\r\n"},
        {"read-file form",
         Record("DiskReadWriteBas.ReadFileFromDisk", 70, "Permission denied",
                ErrorLineForm::ReadFile, std::nullopt,
                {{"strPadEnBestand= ", "/opt/karvela/MatList.csv"},
                 {"strDirBestand= ", "MatList.csv"},
                 {"iFileNr= ", "1"},
                 {"iProperty= ", "0"}}),
         "2026-12-12 23:04:30\r\n"
         "Sub-procedure: DiskReadWriteBas.ReadFileFromDisk\r\n"
         "Error: 70; Permission denied\r\n"
         "strPadEnBestand= /opt/karvela/MatList.csv\r\n"
         "strDirBestand= MatList.csv\r\n"
         "iFileNr= 1\r\n"
         "iProperty= 0\r\n"
         "\r\n"},
        {"write-file form, empty line after the error line",
         Record("DiskReadWriteBas.WriteFileToDisk", 61, "Disk full", ErrorLineForm::WriteFile,
                std::nullopt,
                {{"strMethod= ", "Output"}, {"strPadEnBestand= ", "/opt/karvela/Settings.dat"}}),
         "2026-12-12 23:04:30\r\n"
         "Sub-procedure: DiskReadWriteBas.WriteFileToDisk\r\n"
         "Error nr. 61; Disk full\r\n"
         "\r\n"
         "strMethod= Output\r\n"
         "strPadEnBestand= /opt/karvela/Settings.dat\r\n"
         "\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatErrorRecord(c.record, kDateTime), c.lines) << c.name;
    }
}

TEST(CurrentDateTimeText, IsADateAndATime) {
    EXPECT_TRUE(
        std::regex_match(CurrentDateTimeText(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
}

class ErrorLog : public ::testing::Test {
protected:
    ErrorRecord LengthRecord() const {
        return Record("frmKarvela.txtLength1_Change", 6, "Overflow", ErrorLineForm::Standard, "1");
    }
    WriteErrorLog MakeLog(const fs::path& folder) {
        WriteErrorLog log(folder, [] { return std::string(kDateTime); });
        log.SetNotifier([this](const std::string& message) { messages.push_back(message); });
        return log;
    }

    TemporaryFolder documents;
    std::vector<std::string> messages;
};

TEST_F(ErrorLog, AppendsRecordsSeparatedByEmptyLinesAndConfirms) {
    WriteErrorLog log = MakeLog(documents.path());
    log.Report(LengthRecord());
    log.Report(LengthRecord());
    const std::string record =
        "2026-12-12 23:04:30\r\n"
        "Sub-procedure: frmKarvela.txtLength1_Change\r\n"
        "Error: 6 Overflow\r\n"
        "Position=1\r\n"
        "\r\n"
        "\r\n";
    EXPECT_EQ(ReadBytes(documents / "ErrorKarvela.log"), record + record);
    EXPECT_EQ(messages,
              std::vector<std::string>(2,
                                       "An error message (ErrorKarvela.log) has been written in "
                                       "'My Documents'."));
}

TEST_F(ErrorLog, TellsTheUserInTheLanguageOfTheMoment) {
    WriteErrorLog log = MakeLog(documents.path());
    int offset = 500;
    log.SetLanguageOffsetSource([&offset] { return offset; });
    log.Report(LengthRecord());
    offset = 0;
    ErrorRecord noFinalLine = LengthRecord();
    noFinalLine.finalEmptyLine = false;
    log.Report(noFinalLine);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0],
              "Een foutmelding (ErrorKarvela.log) is geschreven in 'Mijn Documenten'.");
    EXPECT_EQ(messages[1][0], 'A');
}

TEST_F(ErrorLog, AnUnwritableLogIsReportedAndNothingElse) {
    struct Case {
        fs::path documents;
        int offset;
        std::string message;
    };
    const Case cases[] = {
        {documents / "no such folder", 0, "Could not write error message in 'My Documents'.\r\n"},
        {"", 0, "Could not write error message in 'My Documents'.\r\n"},
        {documents / "no such folder", 500,
         "Het schrijven van een foutmelding is niet gelukt.\r\n"},
    };
    for (const auto& c : cases) {
        messages.clear();
        WriteErrorLog log = MakeLog(c.documents);
        log.SetLanguageOffsetSource([&c] { return c.offset; });
        log.Report(LengthRecord());
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.documents;
    }
    EXPECT_TRUE(documents.Entries().empty());
}

TEST_F(ErrorLog, WritesWithNobodyToTell) {
    WriteErrorLog log(documents.path(), [] { return std::string(kDateTime); });
    log.Report(LengthRecord());
    EXPECT_EQ(log.LogPath(), documents / "ErrorKarvela.log");
    EXPECT_TRUE(fs::exists(log.LogPath()));
}

constexpr const char* kNotWritten = "Could not write error message in 'My Documents'.\r\n";

// The log named through a link to a device or a pipe nobody reads: the program must neither
// write to it, nor turn it into a file, nor wait for a reader (which froze the window).
TEST_F(ErrorLog, ALinkToADeviceOrAPipeIsLeftAloneAndNothingWaits) {
    using testing::NodeKind;
    int made = 0;
    for (const NodeKind kind : {NodeKind::Fifo, NodeKind::CharacterDevice}) {
        TemporaryFolder folder;
        if (!testing::MakeNode(folder / "target", kind)) {
            continue;
        }
        ++made;
        fs::create_symlink(folder / "target", folder / "ErrorKarvela.log");
        messages.clear();
        WriteErrorLog log = MakeLog(folder.path());
        alarm(20);  // a log that waits for a reader ends the run instead of stalling it
        log.Report(LengthRecord());
        alarm(0);
        EXPECT_TRUE(testing::IsNode(folder / "target", kind)) << NodeKindName(kind);
        EXPECT_TRUE(fs::is_symlink(folder / "ErrorKarvela.log"));
        EXPECT_EQ(messages, std::vector<std::string>{kNotWritten}) << NodeKindName(kind);
    }
    EXPECT_GT(made, 0);
}

// A real full disk: the record is written whole or not at all, and the user is told which.
TEST_F(ErrorLog, OnAFullDiskNoPartOfARecordIsWritten) {
    testing::SmallFileSystem disk(documents / "disk", 64);
    if (!disk.mounted()) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    WriteErrorLog log = MakeLog(documents / "disk");
    log.Report(LengthRecord());
    const std::string before = ReadBytes(log.LogPath());
    disk.Fill(documents / "disk" / "filler");
    // A record longer than the room left in the log file's last block.
    ErrorRecord large = LengthRecord();
    large.variables = {{"strMatList=", std::string(9000, 'm')}};
    messages.clear();
    log.Report(large);
    EXPECT_EQ(ReadBytes(log.LogPath()), before);
    EXPECT_EQ(messages, std::vector<std::string>{kNotWritten});
}

// Fills a log with numbered records of the program's layout up to about `bytes`.
std::string RecordsOfAbout(std::size_t bytes, int& count) {
    std::string log;
    while (log.size() < bytes) {
        ErrorRecord record;
        record.procedure = "frmKarvela.txtLength1_Change";
        record.number = 6;
        record.description = "Overflow";
        record.position = std::to_string(++count);
        record.variables = {{"Text=", std::string(300, 'v')}};
        log += FormatErrorRecord(record, kDateTime) + "\r\n";
    }
    return log;
}

TEST_F(ErrorLog, StaysBelowItsCapDroppingTheOldestRecordsWhole) {
    int count = 0;
    const std::string old = RecordsOfAbout(kErrorLogMaximumBytes - 100, count);
    testing::WriteBytes(documents / "ErrorKarvela.log", old);
    WriteErrorLog log = MakeLog(documents.path());
    ErrorRecord newest = LengthRecord();
    newest.position = "newest";
    log.Report(newest);

    const std::string now = ReadBytes(documents / "ErrorKarvela.log");
    EXPECT_LE(now.size(), kErrorLogKeptBytes);
    EXPECT_GT(now.size(), kErrorLogKeptBytes - 1000);
    // It begins with a whole record, keeps the old ones in order up to the last, and ends with
    // the new one.
    EXPECT_EQ(now.rfind(std::string(kDateTime) + "\r\nSub-procedure: ", 0), 0u);
    const std::string newestText = FormatErrorRecord(newest, kDateTime) + "\r\n";
    ASSERT_TRUE(now.ends_with(newestText));
    EXPECT_TRUE(old.ends_with(now.substr(0, now.size() - newestText.size())));
    EXPECT_EQ(messages.size(), 1u);

    // Below the cap, records are simply appended again.
    log.Report(newest);
    EXPECT_EQ(ReadBytes(documents / "ErrorKarvela.log"), now + newestText);
}

TEST(FirstErrorRecordStart, FindsTheDateLineBeforeASubProcedureLine) {
    struct Case {
        std::string tail;
        std::size_t start;
    };
    const std::string record = "2026-12-12 23:04:30\r\nSub-procedure: x\r\nError: 6 Overflow\r\n";
    const Case cases[] = {
        {"", std::string::npos},
        {record, std::string::npos},  // no line break before it: it may be cut
        {"\n" + record, 1},
        {"tail of an older one\r\n\r\n" + record, 24},
        {"6-12-12 23:04:30\r\nSub-procedure: cut date\r\n\r\n" + record, 45},
        {"x\r\nstrMatList=Sub-procedure: y\r\n\r\n" + record, 34},
        {"x\r\nnot a date\r\nSub-procedure: y\r\n", std::string::npos},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FirstErrorRecordStart(c.tail), c.start) << c.tail;
    }
}

}  // namespace
}  // namespace karvela
