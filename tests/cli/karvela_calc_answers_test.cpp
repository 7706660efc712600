// karvela-calc's answers to a broad fixed batch, byte for byte: a digest of each case's answer is
// kept in data/karvela_calc_answers.txt, written by the tool as it was before its reading and
// writing were made faster. Any change to an answer's bytes fails here, naming the case.
//
// To write the digests anew (only for an intended change of the answers):
//   KARVELA_ANSWERS_WRITE=1 build/tests/cli/karvela_cli_tests --gtest_filter='KarvelaCalcAnswers*'
// KARVELA_CALC may name another karvela-calc to run instead of the one built beside the tests.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

// splitmix64: the same numbers on every platform, unlike the standard distributions.
class Random {
public:
    // The state starts at the seed, so one seed always draws the same numbers in the same order.
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each draw advances the state by a fixed step and scrambles that value with xor-shifts and
    // multiplications; the result depends only on how many draws came before.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // count must be above 0; the result is the remainder of a draw, from 0 to count - 1, so
    // Below(6) gives 0 to 5.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    // Keeps the top 53 bits of a draw and scales them by 2^-53, giving a double in [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

private:
    std::uint64_t state_;
};

// A number in one of the spellings JSON allows, chosen at random.
std::string Spelled(Random& random, double value) {
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // Six spellings: 0 shortest round-trip, 1 scientific with six decimals, 2 a whole number, 3
    // scientific with three decimals and a capital E, 4 general with 17 digits, 5 (the default
    // branch) fixed with four decimals.
    int spelling = random.Below(6);
    if (std::fabs(value) < 10.0 && (spelling == 2 || spelling == 5)) {
        spelling = 0;  // whole or four decimals would make most small values 0
    }
    switch (spelling) {
        case 0:
            return std::string(first, std::to_chars(first, last, value).ptr);
        case 1:
            return std::string(
                first, std::to_chars(first, last, value, std::chars_format::scientific, 6).ptr);
        case 2:
            // The cast drops the fraction toward zero, so 12.7 is written 12 and -12.7 as -12; the
            // case then holds the written value, not the one passed.
            return std::to_string(static_cast<long long>(value));
        case 3: {
            std::string text(
                first, std::to_chars(first, last, value, std::chars_format::scientific, 3).ptr);
            // JSON allows E as well as e in an exponent.
            for (char& c : text) {
                c = c == 'e' ? 'E' : c;
            }
            return text;
        }
        case 4:
            return std::string(
                first, std::to_chars(first, last, value, std::chars_format::general, 17).ptr);
        default:
            return std::string(first,
                               std::to_chars(first, last, value, std::chars_format::fixed, 4).ptr);
    }
}

struct SupportCodes {
    const char* name;
    int first;
    int count;
};
constexpr SupportCodes kSupports[] = {
    {"CantCant", 601, 6}, {"CantFree", 701, 8}, {"CantSimple", 801, 8}, {"SimpleSimple", 901, 10}};
constexpr const char* kProfiles[] = {R"({"profile":"IPE","size":"IPE 100A"})",
                                     R"({"profile":"HEA","size":"HE 140 A"})",
                                     R"({"profile":"UB","size":"127x76x13"})"};
constexpr const char* kBlanks[] = {"", " ", "\n  ", "\t", "\r\n"};

// A case of any support, load case and section form, with or without a check, in the spellings
// and layouts a script or a person writes. Some are answered "ok": false by the input check (a
// load beyond the span, a length of 0, an impossible section).
std::string RandomCase(Random& random) {
    // Every draw here and in Spelled comes in a fixed order; adding, removing or moving one
    // changes every later case and so every later digest.
    const SupportCodes& support = kSupports[random.Below(4)];
    const std::string blank = kBlanks[random.Below(5)];
    double L = 0.5 + 19.5 * random.Unit();
    // One case in four has L on a quarter: 7.63 gives 30.52, rounded to 31, so 7.75.
    if (random.Below(4) == 0) {
        L = std::round(L * 4.0) / 4.0;
    }
    // One case in fifty gets a length of 0 or -1, which the input check refuses.
    if (random.Below(50) == 0) {
        L = random.Below(2) == 0 ? 0.0 : -1.0;
    }
    const auto number = [&](double value) { return Spelled(random, value); };
    // E is 7e10 one time in three, else 2.1e11 scaled by 0.5 to 1.5; of these three fields, only
    // L's gets a blank after its colon.
    std::vector<std::string> fields = {
        std::string("\"support\":") + blank + "\"" + support.name + "\"",
        "\"E\":" + number(random.Below(3) == 0 ? 7e10 : 2.1e11 * (0.5 + random.Unit())),
        "\"L\":" + blank + number(L),
    };
    bool profile = false;
    // Six outcomes: a named profile, a shape with four dims, an Ix with e, or, in the three other
    // cases, Ix and Zx given directly.
    switch (random.Below(6)) {
        case 0:
            profile = true;
            fields.push_back(std::string("\"section\":") + kProfiles[random.Below(3)]);
            break;
        case 1: {
            std::string dims;
            for (int d = 0; d < 4; ++d) {
                dims += (d > 0 ? "," : "") + number(0.005 + 0.3 * random.Unit());
            }
            fields.push_back("\"section\":{\"shape\":" + std::to_string(1 + random.Below(22)) +
                             ",\"dims\":[" + dims + "]}");
            break;
        }
        case 2:
            fields.push_back("\"section\":{\"Ix\":" + number(1e-7 + 1e-4 * random.Unit()) +
                             ",\"e\":" + number(0.01 + 0.3 * random.Unit()) + "}");
            break;
        default:
            fields.push_back("\"Ix\":" + number(1e-4 * random.Unit()));
            fields.push_back("\"Zx\":" + number(1e-3 * random.Unit()));
            break;
    }
    // Four cases in five give Y, from -0.1 L to 1.1 L, so some lie off the span.
    if (random.Below(5) != 0) {
        fields.push_back("\"Y\":" + number(L * (1.2 * random.Unit() - 0.1)));
    }
    std::string loads = "\"loads\":[";
    // One case in ten has no loads, the others one to three.
    const int count = random.Below(10) == 0 ? 0 : 1 + random.Below(3);
    for (int slot = 0; slot < count; ++slot) {
        // Code 0, one time in twelve, lies outside every support's codes; otherwise one of the
        // support's count codes from its first.
        const int code = random.Below(12) == 0 ? 0 : support.first + random.Below(support.count);
        loads += (slot > 0 ? "," + blank : "") + "{\"case\":" + std::to_string(code);
        for (const char* box : {"a1", "a2", "F1", "F2"}) {
            // Each of a1, a2, F1 and F2 appears four times in five; positions scale with L, forces
            // with 1e4, both from -0.15 to 1.15 of the scale, so some positions fall before 0 or
            // past L.
            if (random.Below(5) != 0) {
                const double scale = box[0] == 'a' ? L : 1e4;
                loads += std::string(",\"") + box + "\":" + blank +
                         number(scale * (1.3 * random.Unit() - 0.15));
            }
        }
        loads += "}";
    }
    fields.push_back(loads + "]");
    if (random.Below(3) == 0) {
        std::string check = "\"check\":{\"deflectionLimit\":" + number(50 + 450 * random.Unit());
        if (random.Below(2) == 0) {
            check += ",\"sigmaAllow\":" + number(2.35e8);
        }
        // selfWeight is only asked of a named profile.
        if (profile && random.Below(2) == 0) {
            check += ",\"selfWeight\":true";
        }
        fields.push_back(check + "}");
    }
    if (random.Below(20) == 0) {
        fields.push_back("\"format\":1");
    }
    // Fisher-Yates: for f from the count down to 2, the field at f - 1 swaps with one at a random
    // index below f, so the fields come out in any order.
    for (std::size_t f = fields.size(); f > 1; --f) {
        std::swap(fields[f - 1],
                  fields[static_cast<std::size_t>(random.Below(static_cast<int>(f)))]);
    }
    // One blank opens and closes the object and follows each comma.
    std::string text = "{" + blank;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        text += (f > 0 ? "," + blank : "") + fields[f];
    }
    return text + blank + "}";
}

// FNV-1a over the bytes taken as unsigned; any changed byte is meant to change the digest.
std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    }
    return hash;
}

// The answers of an array output, each as written, or the whole output when it is no array.
std::vector<std::string_view> Answers(std::string_view output) {
    std::vector<std::string_view> answers;
    // An output not starting with '[', such as a single case's answer, counts as one answer whole.
    if (!output.starts_with('[')) {
        answers.push_back(output);
        return answers;
    }
    // depth counts the braces and brackets opened inside the outer array; an answer ends where a
    // closing one brings depth back to 0.
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    std::size_t start = 1;
    for (std::size_t at = 1; at < output.size(); ++at) {
        const char c = output[at];
        if (inText) {
            escaped = !escaped && c == '\\';
            inText = escaped || c != '"';
            continue;
        }
        if (c == '"') {
            inText = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || (c == ']' && depth > 0)) {
            if (--depth == 0) {
                answers.push_back(output.substr(start, at + 1 - start));
                // Takes the tool to separate answers by a lone comma with no blank, so start lands
                // on the next answer's first byte.
                start = at + 2;  // past the comma
            }
        }
    }
    // An array of n answers thus gives n + 1 entries, the last from the final ']' to the end.
    answers.push_back(output.substr(output.rfind(']')));  // the end: "]\n"
    return answers;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// input names a key of the inputs map; fromStandardInput makes the tool read "-" with the file
// redirected into it.
struct ToolRun {
    const char* name;
    const char* options;
    const char* input;  // "batch", "lines" or "single"
    bool fromStandardInput;
};

TEST(KarvelaCalcAnswers, EveryAnswerKeepsItsBytes) {
    // The golden file is found beside this source through __FILE__, so the test reads and writes
    // it in the source tree, not the build folder.
    const fs::path golden = fs::path(__FILE__).parent_path() / "data" / "karvela_calc_answers.txt";
    const char* other = std::getenv("KARVELA_CALC");
    // KARVELA_CALC, when set, replaces KARVELA_CALC_PATH, which must be defined when this file is
    // compiled.
    const std::string tool = other != nullptr ? other : KARVELA_CALC_PATH;
    const bool write = std::getenv("KARVELA_ANSWERS_WRITE") != nullptr;

    // The fixed seed fixes every case and so every digest.
    Random random(20261213);
    std::string batch = "[";
    std::string lines = "[";
    // The batch holds 600 cases joined by ",\n"; the first 40, joined by bare commas, also make
    // the lines input, and the single case is the draw after all 600.
    for (int k = 0; k < 600; ++k) {
        const std::string one = RandomCase(random);
        batch += (k > 0 ? ",\n" : "") + one;
        if (k < 40) {
            lines += (k > 0 ? "," : "") + one;
        }
    }
    const std::map<std::string, std::string> inputs = {
        {"batch", batch + "]"}, {"lines", lines + "]\n"}, {"single", RandomCase(random) + "\n"}};
    // The inputs and outputs stay in this folder after the run, where the failure messages point.
    const fs::path folder = fs::temp_directory_path() / "karvela-calc-answers";
    fs::create_directories(folder);
    for (const auto& [name, text] : inputs) {
        std::ofstream(folder / (name + ".json"), std::ios::binary) << text;
    }

    const ToolRun runs[] = {
        {"batch-jobs1", "--jobs 1", "batch", false},
        {"batch-jobs2", "--jobs 2", "batch", false},
        {"batch-stdin", "--jobs 3", "batch", true},
        {"lines-jobs1", "--lines --jobs 1", "lines", false},
        {"lines-jobs2", "--lines --jobs 2", "lines", true},
        {"single", "", "single", false},
        {"single-lines", "--lines", "single", true},
    };
    std::ostringstream digests;
    for (const ToolRun& run : runs) {
        const fs::path input = folder / (std::string(run.input) + ".json");
        const fs::path output = folder / (std::string(run.name) + ".out");
        // The tool and paths are wrapped in single quotes for the shell.
        const std::string command = "'" + tool + "' " + run.options +
                                    (run.fromStandardInput ? " - < '" : " '") + input.string() +
                                    "' > '" + output.string() + "'";
        // Any status but 0 stops the test before its output is read.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string text = ReadFile(output);
        const std::vector<std::string_view> answers = Answers(text);
        for (std::size_t index = 0; index < answers.size(); ++index) {
            // Each line holds the run's name, the answer's index and its digest in hex; std::dec
            // restores decimal for the next index.
            digests << run.name << ' ' << index << ' ' << std::hex << Digest(answers[index])
                    << std::dec << '\n';
        }
    }
    if (write) {
        std::ofstream(golden, std::ios::binary) << digests.str();
        // Writing skips the comparison, so a run that writes never fails on the old digests.
        GTEST_SKIP() << "digests written to " << golden;
    }
    std::istringstream expected(ReadFile(golden));
    std::istringstream actual(digests.str());
    std::string expectedLine;
    std::string actualLine;
    int differences = 0;
    int count = 0;
    while (std::getline(expected, expectedLine)) {
        ++count;
        std::getline(actual, actualLine);
        // Every difference is counted, but only the first 10 are reported.
        if (actualLine != expectedLine && ++differences <= 10) {
            ADD_FAILURE() << "expected " << expectedLine << ", got " << actualLine
                          << " (inputs and outputs in " << folder << ")";
        }
    }
    // The three batch runs alone give 3 x 601 = 1803 lines, so fewer than 1200 means an empty or
    // cut golden file.
    EXPECT_GT(count, 1200) << "no digests in " << golden;
    EXPECT_EQ(differences, 0);
    // A line left over means the tool wrote more answers than were recorded.
    EXPECT_FALSE(std::getline(actual, actualLine)) << "more answers than digests";
}

}  // namespace
