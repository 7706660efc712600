// End-to-end tests of the karvela program's command line: they run the real executable.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/file_bytes.h"

namespace karvela::testing {
namespace {

namespace fs = std::filesystem;

// A fresh folder of the system's temporary folder, removed with its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = (fs::temp_directory_path() / "karvela-program-XXXXXX").string();
        path_ = ::mkdtemp(name.data()) != nullptr ? fs::path(name) : fs::path();
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` (already quoted for /bin/sh) in an environment that holds only
// `environment` (NAME=value words) and a PATH.
ProgramRun RunProgram(const fs::path& program, const std::string& arguments,
                      const std::string& environment) {
    TemporaryFolder output;
    const std::string command = "env -i PATH=/usr/bin:/bin " + environment + " '" +
                                program.string() + "' " + arguments + " </dev/null >'" +
                                (output.path() / "out").string() + "' 2>'" +
                                (output.path() / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(output.path() / "out"),
            ReadBytes(output.path() / "err")};
}

// The program's own lines on standard error, without what the window library may add.
std::string ProgramLines(const std::string& err) {
    std::string lines;
    std::size_t start = 0;
    while (start < err.size()) {
        const std::size_t end = std::min(err.find('\n', start), err.size());
        if (err.compare(start, 9, "karvela: ") == 0) {
            lines += err.substr(start, end - start) + "\n";
        }
        start = end + 1;
    }
    return lines;
}

TEST(KarvelaProgram, VersionAndHelpAnswerWithoutADisplay) {
    const ProgramRun version = RunProgram(KARVELA_PATH, "--version", "");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("karvela " KARVELA_VERSION "\n", 0), 0u) << version.out;
    EXPECT_NE(version.out.find("MIT licence"), std::string::npos);
    EXPECT_NE(version.out.find("LGPL"), std::string::npos);

    const ProgramRun help = RunProgram(KARVELA_PATH, "--help", "");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"Usage: karvela", "FILE", "--quit-after-start", "--version"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }
}

// Without a display Qt would abort the process; the program says so in one line instead.
TEST(KarvelaProgram, WithoutADisplayItSaysSoInOneLine) {
    const ProgramRun run = RunProgram(KARVELA_PATH, "", "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "karvela: no display to open the window on (DISPLAY is not set)\n");
    EXPECT_EQ(RunProgram(KARVELA_PATH, "--frobnicate", "QT_QPA_PLATFORM=offscreen").exitCode, 1);
}

// The program copied into an installed layout starts, closes by itself and leaves its settings
// in the user's configuration folder, nothing beside itself and no error log.
TEST(KarvelaProgram, InstalledItStoresTheSettingsInTheConfigurationFolder) {
    TemporaryFolder scratch;
    const fs::path bin = scratch.path() / "usr/bin";
    fs::create_directories(bin);
    fs::create_directories(scratch.path() / "usr/share/karvela/Help");
    fs::copy_file(KARVELA_PATH, bin / "karvela");
    const fs::path home = scratch.path() / "home";
    fs::create_directories(home);

    const ProgramRun run = RunProgram(bin / "karvela", "--quit-after-start",
                                      "QT_QPA_PLATFORM=offscreen HOME='" + home.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(home / ".config/karvela/Settings.dat"));
    EXPECT_TRUE(fs::is_directory(home / ".local/share/karvela"));
    EXPECT_FALSE(fs::exists(bin / "Settings.dat"));
    for (const auto& entry : fs::recursive_directory_iterator(scratch.path())) {
        EXPECT_NE(entry.path().filename(), "ErrorKarvela.log") << entry.path();
    }
}

// `--export-pdf CASE OUT` as a script runs it: no display, an installed copy with the user's
// stored settings, which it reads but does not write.
class ExportPdf : public ::testing::Test {
protected:
    void SetUp() override {
        bin = scratch.path() / "usr/bin";
        fs::create_directories(bin);
        fs::create_directories(scratch.path() / "usr/share/karvela/Help");
        fs::copy_file(KARVELA_PATH, bin / "karvela");
        home = scratch.path() / "home";
        fs::create_directories(home);
        std::ofstream(scratch.path() / "beam.karvela") << R"({
  "support": "SimpleSimple", "E": 210000000000, "Ix": 8.356e-6, "Zx": 8.36e-5,
  "L": 4.0, "Y": 2.0,
  "loads": [{"case": 901, "a1": 2.0, "F1": 10000}, {"case": 907, "F1": 2000}]
})";
    }

    ProgramRun Export(const std::string& casePath, const std::string& pdfPath) {
        return RunProgram(bin / "karvela", "--export-pdf '" + casePath + "' '" + pdfPath + "'",
                          "HOME='" + home.string() + "'");
    }

    TemporaryFolder scratch;
    fs::path bin;
    fs::path home;
};

TEST_F(ExportPdf, WritesTheReportWithoutADisplayAndStoresNoSettings) {
    // Settings stored by an ordinary run first: the export reads them and leaves them alone.
    const ProgramRun start = RunProgram(bin / "karvela", "--quit-after-start",
                                        "QT_QPA_PLATFORM=offscreen HOME='" + home.string() + "'");
    ASSERT_EQ(start.exitCode, 0) << start.err;
    const fs::path settings = home / ".config/karvela/Settings.dat";
    const std::string stored = ReadBytes(settings);
    ASSERT_FALSE(stored.empty());
    const auto storedTime = fs::last_write_time(settings);

    const fs::path pdf = scratch.path() / "beam.pdf";
    const ProgramRun run = Export((scratch.path() / "beam.karvela").string(), pdf.string());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ReadBytes(pdf).rfind("%PDF", 0), 0u);
    EXPECT_EQ(ReadBytes(settings), stored);
    EXPECT_EQ(fs::last_write_time(settings), storedTime);
    EXPECT_FALSE(fs::exists(home / ".config/karvela/ViewSettings.txt"));

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const ProgramRun text = RunProgram("/usr/bin/pdftotext", "'" + pdf.string() + "' -", "");
    for (const char* part : {"Beam calculation", "Simple", "4000 mm",
                             "Force at x = 0:", "Karvela " KARVELA_VERSION, "Page 1 of"}) {
        EXPECT_NE(text.out.find(part), std::string::npos) << part << " not in\n" << text.out;
    }
}

// A title date is kept only on the day it was typed; a script run on another day dates its
// report the day it is made, in the user's format, as the title dialog offers it.
TEST_F(ExportPdf, TheReportIsDatedTheDayItIsMade) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    const fs::path pdf = scratch.path() / "dated.pdf";
    const ProgramRun run = RunProgram(
        bin / "karvela",
        "--export-pdf '" + (scratch.path() / "beam.karvela").string() + "' '" + pdf.string() + "'",
        "LC_ALL=en_GB.UTF-8 HOME='" + home.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::time_t now = std::time(nullptr);
    std::tm day{};
    localtime_r(&now, &day);
    char today[16];
    std::strftime(today, sizeof today, "%d/%m/%Y", &day);
    const ProgramRun text = RunProgram("/usr/bin/pdftotext", "'" + pdf.string() + "' -", "");
    EXPECT_NE(text.out.find(today), std::string::npos) << today << " not in\n" << text.out;
}

// Whatever fails, the status is 1, standard error says why, and no PDF is left behind.
TEST_F(ExportPdf, AFailureExitsWithOneAndSaysWhy) {
    std::ofstream(scratch.path() / "broken.karvela") << R"({"support": "SimpleSim)";
    std::ofstream(scratch.path() / "plain.txt") << "a file, not a folder";
    const fs::path goodCase = scratch.path() / "beam.karvela";
    struct Case {
        const char* name;
        fs::path casePath;
        fs::path pdfPath;
    };
    const Case cases[] = {
        {"truncated case", scratch.path() / "broken.karvela", scratch.path() / "a.pdf"},
        {"missing case", scratch.path() / "none.karvela", scratch.path() / "b.pdf"},
        {"output in a missing folder", goodCase, scratch.path() / "no/such/folder/c.pdf"},
        {"output below a file", goodCase, scratch.path() / "plain.txt/d.pdf"},
    };
    for (const Case& row : cases) {
        const ProgramRun run = Export(row.casePath.string(), row.pdfPath.string());
        EXPECT_EQ(run.exitCode, 1) << row.name;
        EXPECT_NE(run.err.find("karvela: "), std::string::npos) << row.name << ": " << run.err;
        EXPECT_FALSE(fs::exists(row.pdfPath)) << row.name;
    }
    const ProgramRun missing = RunProgram(bin / "karvela", "--export-pdf only-one.karvela",
                                          "HOME='" + home.string() + "'");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("--export-pdf"), std::string::npos) << missing.err;
}

// An output that is the case file itself, by its name or through a link, is refused before the
// case file is touched: the export would otherwise replace the case with its own report.
TEST_F(ExportPdf, AnOutputThatIsTheCaseFileIsRefused) {
    const fs::path beam = scratch.path() / "beam.karvela";
    const std::string original = ReadBytes(beam);
    fs::create_directory(scratch.path() / "links");
    fs::create_symlink(beam, scratch.path() / "links/symbolic.pdf");
    fs::create_hard_link(beam, scratch.path() / "links/hard.pdf");
    fs::create_symlink(beam, scratch.path() / "links/case.karvela");
    struct Case {
        const char* name;
        fs::path casePath;
        fs::path pdfPath;
    };
    const Case cases[] = {
        {"the same name", beam, beam},
        {"the same file by another way", beam, scratch.path() / "links/../beam.karvela"},
        {"a symbolic link to the case", beam, scratch.path() / "links/symbolic.pdf"},
        {"a hard link to the case", beam, scratch.path() / "links/hard.pdf"},
        {"the case through a link", scratch.path() / "links/case.karvela", beam},
    };
    for (const Case& row : cases) {
        const ProgramRun run = Export(row.casePath.string(), row.pdfPath.string());
        EXPECT_EQ(run.exitCode, 1) << row.name;
        EXPECT_EQ(ProgramLines(run.err),
                  "karvela: The PDF \"" + row.pdfPath.string() +
                      "\" would replace the case file it is made from; choose another "
                      "name.\n")
            << row.name;
        EXPECT_TRUE(ReadBytes(beam) == original) << row.name << ": the case file was replaced";
        EXPECT_TRUE(fs::is_symlink(scratch.path() / "links/symbolic.pdf")) << row.name;
        EXPECT_EQ(fs::hard_link_count(beam), 2u) << row.name;
    }
}

// There is no window to speak of, and a user is not told the program's inner names: a failure
// says in plain words what happened to which file, and the details go to the error log.
TEST_F(ExportPdf, AFailureSpeaksPlainlyAndNamesTheFile) {
    const fs::path broken = scratch.path() / "broken.karvela";
    std::ofstream(broken) << R"({"support": "SimpleSim)";
    const fs::path goodCase = scratch.path() / "beam.karvela";
    const fs::path missingFolder = scratch.path() / "no/such/folder/c.pdf";

    const ProgramRun unread = Export(broken.string(), (scratch.path() / "a.pdf").string());
    EXPECT_EQ(unread.exitCode, 1);
    EXPECT_EQ(ProgramLines(unread.err),
              "karvela: The case file \"" + broken.string() +
                  "\" was not opened: the file is cut short: it ends before the case "
                  "does.\n");

    // The error log is kept in the documents folder, when the user has one.
    const ProgramRun unlogged = Export(goodCase.string(), missingFolder.string());
    EXPECT_EQ(unlogged.exitCode, 1);
    EXPECT_EQ(ProgramLines(unlogged.err),
              "karvela: The file could not be written: " + missingFolder.string() + "\n");
    fs::create_directory(home / "Documents");
    const ProgramRun unwritten = Export(goodCase.string(), missingFolder.string());
    EXPECT_EQ(unwritten.exitCode, 1);
    const std::string log = ReadBytes(home / "Documents/ErrorKarvela.log");
    EXPECT_EQ(ProgramLines(unwritten.err),
              "karvela: The file could not be written: " + missingFolder.string() +
                  "\nkarvela: Details are in the error log \"" +
                  (home / "Documents/ErrorKarvela.log").string() + "\".\n");
    EXPECT_NE(log.find("WriteFileToDisk"), std::string::npos) << log;
    EXPECT_NE(log.find(missingFolder.string()), std::string::npos) << log;

    for (const ProgramRun& run : {unread, unlogged, unwritten}) {
        for (const char* inner : {"window", "DiskReadWriteBas", "WriteFileToDisk", "frm"}) {
            EXPECT_EQ(run.err.find(inner), std::string::npos) << inner << " in " << run.err;
        }
    }
}

// A modulus so small that nothing can be calculated: the report says there are no results, and
// nothing of the beam the program calculated on starting (reactions, extremes, a verdict) is
// printed in their place.
TEST_F(ExportPdf, ACaseWithoutResultsPrintsNoFiguresOfAnotherBeam) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    }
    for (const char* modulus : {"5e-324", "1e-320", "1e-300"}) {
        const fs::path tiny = scratch.path() / "tiny.karvela";
        std::ofstream(tiny) << R"({
  "support": "SimpleSimple", "E": )"
                            << modulus << R"(, "Ix": 8.356e-6, "Zx": 8.36e-5, "L": 4.0, "Y": 2.0,
  "loads": [{"case": 901, "a1": 2.0, "F1": 10000}, {"case": 907, "F1": 2000}]
})";
        const fs::path pdf = scratch.path() / "tiny.pdf";
        const ProgramRun run = Export(tiny.string(), pdf.string());
        EXPECT_EQ(run.exitCode, 0) << modulus << ": " << run.err;
        const ProgramRun text = RunProgram("/usr/bin/pdftotext", "'" + pdf.string() + "' -", "");
        EXPECT_NE(text.out.find("No results: "), std::string::npos) << modulus << "\n" << text.out;
        for (const char* stale : {"Force at x = 0", "Extremes along the beam", "Design checks",
                                  "Verdict", "passes", "Shear force V"}) {
            EXPECT_EQ(text.out.find(stale), std::string::npos)
                << modulus << ": " << stale << " in\n"
                << text.out;
        }
    }
}

// `karvela FILE` opens the case before it closes: the case file is then first in the recent list
// the window keeps in its view settings.
TEST(KarvelaProgram, OpensTheCaseFileGivenOnTheCommandLine) {
    TemporaryFolder scratch;
    const fs::path bin = scratch.path() / "usr/bin";
    fs::create_directories(bin);
    fs::create_directories(scratch.path() / "usr/share/karvela/Help");
    fs::copy_file(KARVELA_PATH, bin / "karvela");
    const fs::path home = scratch.path() / "home";
    fs::create_directories(home);
    const fs::path beam = scratch.path() / "beam.karvela";
    std::ofstream(beam) << R"({"format": 1, "support": "CantFree", "E": 2.1e11, "Ix": 1e-5,
        "Zx": 1e-4, "L": 2.5, "Y": 2.5, "loads": [{"case": 701, "F1": 1000}]})";

    const ProgramRun run = RunProgram(bin / "karvela", "--quit-after-start '" + beam.string() + "'",
                                      "QT_QPA_PLATFORM=offscreen HOME='" + home.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("karvela:"), std::string::npos) << run.err;
    const std::string view = ReadBytes(home / ".config/karvela/ViewSettings.txt");
    EXPECT_NE(view.find("recent1=" + beam.string()), std::string::npos) << view;
}

// A case file nesting a field a hundred thousand deep (200 KB, under the size limit) is refused in
// one short line that names the field; the exporter lives to say so. (Printing the deep value in
// the message overflowed the stack.)
TEST_F(ExportPdf, ADeeplyNestedCaseFileIsRefusedInOneShortLine) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string window = R"({"format": 1, "support": "CantFree", "E": 2.1e11, "Ix": 1e-5,
        "Zx": 1e-4, "L": 2.5, "Y": 2.5, "loads": [{"case": 701, "F1": 1000}], "window": {)";
    struct Case {
        const char* name;
        std::string text;
        const char* field;
    };
    const Case cases[] = {
        {"format", R"({"format": )" + deep + "}", "format[0][0]"},
        {"units", window + R"("units": )" + deep + "}}", "window.units[0]"},
        {"force", window + R"("force": )" + deep + "}}", "window.force[0]"},
        {"decimal separator", window + R"("decimalSeparator": )" + deep + "}}",
         "window.decimalSeparator[0]"},
    };
    for (const Case& row : cases) {
        const fs::path casePath = scratch.path() / "deep.karvela";
        const fs::path pdf = scratch.path() / "deep.pdf";
        std::ofstream(casePath) << row.text;
        const ProgramRun run = Export(casePath.string(), pdf.string());
        EXPECT_EQ(run.exitCode, 1) << row.name << ": " << run.err.substr(0, 300);
        const std::string lines = ProgramLines(run.err);
        EXPECT_NE(lines.find(row.field), std::string::npos) << row.name << ": " << lines;
        EXPECT_NE(lines.find("nested deeper than a case is"), std::string::npos) << lines;
        EXPECT_EQ(lines.find('\n'), lines.size() - 1) << row.name << ": one line: " << lines;
        EXPECT_LT(lines.size(), 400u) << row.name;
        EXPECT_FALSE(fs::exists(pdf)) << row.name;
    }
}

}  // namespace
}  // namespace karvela::testing
