#include "persistence/error_log.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "persistence/temporary_folder.h"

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

}  // namespace
}  // namespace karvela
