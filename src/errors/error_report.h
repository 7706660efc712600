#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace karvela {

// Run-time error numbers a trapping procedure reports. C++ arithmetic raises nothing, so a result
// or intermediate that is not finite is reported as an overflow.
inline constexpr int kErrorOverflow = 6;
inline constexpr const char* kErrorOverflowText = "Overflow";
inline constexpr int kErrorDivisionByZero = 11;
inline constexpr const char* kErrorDivisionByZeroText = "Division by zero";
// A file that is there but cannot be used as asked.
inline constexpr int kErrorPathFileAccess = 75;
inline constexpr const char* kErrorPathFileAccessText = "Path/File access error";

// How the error line of a record is written.
enum class ErrorLineForm {
    Standard,   // "Error: " number " " description
    Short,      // the description alone
    ReadFile,   // "Error: " number "; " description
    WriteFile,  // "Error nr. " number "; " description, then an empty line
};

// One diagnostic record of a procedure that trapped a run-time failure. The log writer turns it
// into the lines of the error log; this struct only carries the facts.
struct ErrorRecord {
    std::string procedure;  // window or module, a point, the procedure: "frmKarvela.CalcPosX"
    int number = 0;
    std::string description;
    ErrorLineForm form = ErrorLineForm::Standard;
    std::optional<std::string> position;  // step marker; no "Position=" line when absent
    // Label and value, written as label immediately followed by value ("Xi=" "0.25").
    std::vector<std::pair<std::string, std::string>> variables;
    bool variablesBeforePosition = false;
    bool finalEmptyLine = true;
};

// Where trapping procedures send their records: the error log in the program, standard error in
// the command-line tool, a list in the tests.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void Report(const ErrorRecord& record) = 0;
};

}  // namespace karvela
