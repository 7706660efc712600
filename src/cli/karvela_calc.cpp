// karvela-calc: the beam calculation of Karvela for scripts and batch work. Reads cases as JSON,
// runs them through the same input rules and scan as the window, and writes the results as JSON.
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "case_json/bad_input.h"
#include "case_json/section_input.h"
#include "cli/autosize.h"
#include "cli/batch_runner.h"
#include "cli/input_source.h"
#include "cli/output_sink.h"
#include "cli/profile_list_json.h"
#include "output/version_text.h"

namespace {

// The help text, written to standard output by --help and -h, and to standard error when no file
// is named and standard input is a terminal. As a raw string, its quotes and line breaks stand as
// typed. What it promises is kept by other code: the --jobs range by kMaxJobs and ReadJobs, the
// option rules by main's loop and the checks after it, and the exit statuses by BadInputExit (2),
// the catch of std::exception (1) and kWriteFailedExit. A change on one side needs the other.
constexpr const char* kUsage = R"(Usage: karvela-calc [--lines] [--jobs N] [FILE]
       karvela-calc --autosize FAMILY [FILE]
       karvela-calc --list-profiles [FAMILY] [--json]
       karvela-calc --help | --version

Calculates the elastic bending of a straight beam (Euler-Bernoulli, constant EI) for one case or
a batch of cases, exactly as the Karvela window does.

Input: one JSON value, read from FILE or, with FILE "-" or none, from standard input (without
FILE a terminal is not read: this text is shown instead): a case object, or an array of case
objects (a batch). All values are in base SI units.

  {
    "support": "SimpleSimple",   one of SimpleSimple, CantFree, CantSimple, CantCant
    "E":  2.1e11,                Young's modulus, Pa
    "Ix": 8.356e-6,              second moment of area, m^4
    "Zx": 8.36e-5,               elastic section modulus, m^3 (Ix / farthest fibre)
                                 (or, instead of Ix and Zx, a "section" object, below)
    "L":  3.0,                   beam length, m
    "Y":  1.5,                   position for the values at Y, m (0 when omitted)
    "loads": [                   up to three loads, slot 1, 2, 3 in order
      {"case": 901, "a1": 1.5, "a2": 0, "F1": 10000, "F2": 0}
    ],
    "check": {                   optional: the design check, each field optional
      "deflectionLimit": 300,    n of the limit L/n (2L/n for CantFree)
      "sigmaAllow": 2.35e8,      the material's maximum stress, Pa
      "selfWeight": true         add the profile size's own weight M*g (g = 9.80665 m/s^2)
    }                            as a uniform load over the whole span; needs a "section"
  }                              that names a profile size

  A load's "case" is a load-case code of the support type (601-606 CantCant, 701-708 CantFree,
  801-808 CantSimple, 901-910 SimpleSimple) or 0 for an empty slot. a1 and a2 are distances in m;
  F1 and F2 are the values typed into the load's boxes: N for a force, N.m for a moment, N/m for
  a distributed load. Omitted numbers are 0. The values go through the same rules as in the
  window: full-length loads ignore a1 and a2, end loads sit at L, and so on.

  A "section" takes one of three forms (lengths in m):
    {"shape": 1..22, "dims": [d1, d2, d3, d4]}   a user-defined shape; unused dimensions may
                                                 be left out
    {"profile": "HEA", "size": "HE 200 A"}       a size of a standard profile family
    {"Ix": 8.356e-6, "e": 0.1}                   typed values: Zx = Ix / e
  A section that gives no usable Ix (impossible dimensions, a size without published values,
  e <= 0) answers {"ok": false, "message": ...}; an unknown family or size is bad input.

  A case file the Karvela window saves (".karvela") is a case object with two more fields, which
  the calculation reads past: "format", the file's version (1; a case without it counts as 1,
  a newer one is refused), and "window", the window's own choices (the boxes as typed, the
  units and decimal separator, the cross-section mode, profile and material by name). The
  "window" object is checked as the window reads it; any other field is bad input.

  Instead of the classic fields a case may be a general beam, {"beam": {...}}: any straight
  beam (Euler-Bernoulli), with segments of their own stiffness, supports anywhere, hinges and
  any number of loads (at most 100 of each list, as every list of a case):
  {"beam": {
    "segments": [{"from": 0, "to": 12, "E": 2.1e11, "Ix": 8.356e-5, "Zx": 5.57e-4}],
                                 in order from 0 without gaps; the last ends at the beam's
                                 length; "Zx" (m^3, for the stress) and "selfWeight" (N/m,
                                 downward) are optional
    "supports": [{"x": 0, "kind": "pinned"}, {"x": 12, "kind": "fixed", "settlement": 0.002}],
                                 pinned (w = 0), fixed (w = 0, slope 0), guided (slope 0),
                                 spring with "k" (N/m), rotationalSpring with "kTheta"
                                 (N m/rad, w free); "settlement" (m, downward) on a pinned or
                                 fixed support
    "hinges": [{"x": 3}],        moment releases inside the beam (optional)
    "loads": [{"kind": "point", "x": 2, "F": 10000},      N, downward
              {"kind": "moment", "x": 4, "M": 5000},      N m, counter-clockwise
              {"kind": "distributed", "from": 0, "to": 10, "q1": 10000, "q2": 10000}],
                                 N/m, downward, linear from q1 to q2 (q1 when q2 is left
                                 out); a load may carry a "name" and a "group" (texts)
    "x": [2.5, 7.5]}}            positions whose values are wanted (optional)
  Its answer: {"ok": true, "reactions": [{"x", "force", "moment"}, ...] in the order of the
  supports, "extremes" as below (with "stress" when Zx is given), "spans": [{"from", "to",
  "extremes"}, ...] between the supports and the overhangs, "freeEnds": [{"x", "deflection",
  "slope"}, ...] the ends without a support, "residual": {"force", "moment"} (the equilibrium
  of the whole beam, about x = 0: rounding only), "at": [{"x", "deflection", "slope", "moment",
  "shear" (, "stress") (, "left")}, ...]}: the values just right of x (at the far end, inside
  the beam), "left" holding those just left of x of the quantities that jump there. A beam that
  cannot stand answers {"ok": false, "message": ..., "reason": ...}, the message saying what
  moves and where, the reason an identifier ("mechanism", "hinge-mechanism", "no-support",
  "nearly-singular", ...). With --lines: "x", "deflection", "slope", "moment", "shear" (and
  "stress" when every segment gives Zx) at the breakpoints and 2001 even points; where a value
  jumps, its position comes twice, the value left of it first.
  Load combinations: beside "beam" a case may give "combinations": "EN1990-6.10",
  "EN1990-6.10ab" (the less favourable of 6.10a and 6.10b), "ASCE7-LRFD" or "ASCE7-ASD". Every
  load then names its "group": "G" (permanent), "Q" (imposed, with "category": "A" to "H",
  which gives its psi factors; ASCE 7 needs none), "S" (snow), "W" (wind) or one of the case's
  own "groups": [{"name", "kind": "permanent", "gammaSup", "gammaInf"} or {"name", "kind":
  "variable", "gamma", "psi0", "psi1", "psi2", "pattern"}]. A segment's self-weight is in "G"
  unless it names a "group". EN 1990 only: "factors": {"gammaGSup": 1.35, "gammaGInf": 1.0,
  "gammaQ": 1.5, "xi": 0.85} (the recommended values when left out) and
  "deflectionCombination": "characteristic" (default), "frequent" or "quasi-permanent". Each
  variable group leads in turn; a permanent group takes gammaGSup or gammaGInf as a whole; Q (and
  an own group with "pattern": true) is placed span by span wherever it is adverse, the worst
  of every on/off placement. The answer adds "combinations": [{"name", "kind", "factors",
  "extremes", "reactions"}, ...] and "envelope": {"ULS": {"moment", "shear" (, "stress"),
  "reactions"}, "SLS": {"combination", "deflection", "reactions"}}, each extreme with its
  "combination" and the "pattern" that governs it (the groups acting, their factors and the
  spans loaded); with --lines the envelope adds "lines": its max and min at the breakpoints and
  2001 even points.
  JSON Schemas of the input and the answer: karvela-calc-input.schema.json and
  karvela-calc-answer.schema.json in share/karvela/schema/ of the installation (doc/schema/
  in the sources).

Output: one JSON value on standard output, an object per case (an array for an array):
  {"ok": true, "deflectionMax": m, "deflectionMaxIndex": i, "slopeMax": rad,
   "slopeMaxIndex": i, "stressMax": Pa, "stressMaxIndex": i,
   "deflectionY": m, "slopeY": rad, "stressY": Pa,
   "reactions": {"leftForce": N, "leftMoment": N m, "rightForce": N, "rightMoment": N m},
   "extremes": {"deflection": {"max": X, "min": X}, "slope": {...}, "moment": {...},
                "shear": {...}}}
  The beam is scanned at 2001 points; index i lies at x = L * i / 2000. Deflection is positive
  downward, slope positive counter-clockwise, stressMax and stressY are magnitudes. Numbers are
  the raw results in base units and read back to the same double.
  "reactions" holds what the supports have: "leftForce" always, "leftMoment" at a clamp at
  x = 0 (CantFree, CantSimple, CantCant), "rightForce" where x = L is supported (SimpleSimple,
  CantSimple, CantCant), "rightMoment" at a clamp at x = L (CantCant). A force is positive when
  the support pushes the beam up (it carries a downward load), a moment when the clamp turns
  the beam counter-clockwise (a left clamp under downward loads: positive; a right one:
  negative). For an overhang (802, 902) the support next to it also carries its force.
  "extremes" are exact, not only the best of the 2001 points: X = {"value": v, "x": m,
  "side": s}, the largest ("max") and smallest ("min") signed value in the beam and its
  position; "side" is "left" or "right" for the limit just beside x where the value jumps
  there (the shear force under a force, the bending moment under a couple), else "at". At the
  ends the values are those inside the beam: a load on a support goes into the support. "moment" is the bending moment in N m, positive when it sags
  the beam (tension at the bottom); "shear" the shear force in N, V = dM/dx, positive when the
  part left of a cut is pushed up.
  With a force on an overhang (802, 902): "overhangTips": {"left"/"right": {"length": a m,
  "deflection": m}}, the free ends beyond x = 0 and x = L; a check then also tests each tip
  against 2a/n (a cantilever's span is twice its length), "deflectionGovernedBy" saying which
  governs ("span" or "overhangTip"; "deflectionRatio" is then 2a / |w|).
  With a "check": "checks" (the checks that ran: "stress" when "sigmaAllow" is given,
  "deflection" when "deflectionLimit" is given; a limit left out is not checked, here or in the
  window), "utilisation": {"stress": f, "deflection": f} (demand over what is allowed,
  as fractions; each only when its limit is given; one beyond the largest double reads as the
  largest double, 1.7976931348623157e308, and fails), "deflectionRatio" (L / |deflectionMax|,
  left out when the beam does not deflect), "limitRatio" (n, or n / 2 for CantFree),
  "stressPasses", "deflectionPasses", "passes" (a utilisation of at most 1 passes) and, with
  the self-weight, "selfWeight" in N/m.
  A case the input check refuses answers {"ok": false, "message": "..."} with the text the
  window would show (for example "See load case 1:  A1 > L" or "EI <= 0").
  The whole input is read and checked before anything is written; then it is read again and
  each case is written as soon as it is calculated, in the input's order, so a batch of any size
  runs in little memory (input from a pipe is kept in memory between the two readings).

Options:
  --lines                   add "deflection", "slope" and "stress": the 2001-point lines of
                            each result, and beside them "x" (the positions, m), "moment"
                            (N m) and "shear" (N); at a force or couple on a point the
                            values just right of it (the load counts as passed), as in
                            "stress", which is "moment" / Zx
  --jobs N                  calculate on N threads (1 to 256; default: the number of cores);
                            the output is the same for every N
  --list-profiles [FAMILY]  list the profile families, or the sizes of one family with their
                            published values (h, b, s, t, r in mm; Ix, Iy in cm^4; A in cm^2;
                            Zx, Zy in cm^3), and exit
  --json                    with --list-profiles: the list as JSON (M in kg/m, null where no
                            value is published, "available" false for such a size)
  --autosize FAMILY         for each case, which needs a "check" with at least one limit and
                            may leave out its section: the lightest size of FAMILY that
                            passes, every size evaluated in full (with its own weight when
                            "selfWeight" is true). Answers {"ok": true, "family": F,
                            "checks": [...], "size": name or null, "mass": kg/m,
                            "ranked": [{"size", "mass", "available", "utilisation",
                            "deflectionRatio", "passes"}, ...]} with every size lightest first
                            (of equal masses the larger margin first: the lower of the
                            governing utilisations, the larger of a size's "stress" and
                            "deflection"; then table order); sizes without published values are
                            listed with "available": false and never chosen; when none passes,
                            "size" is null and "message" says so
  --help                    show this text
  --version                 show the version and the licence

FILE must be a regular file; give a pipe or a device on standard input. The input may hold at
most 1 GiB (1073741824 bytes); a larger one is refused unread or, on standard input, when the
bound is passed.

Exit status:
  0  every case was calculated or refused by the input check
  1  the tool itself failed (for example out of memory): one line on standard error
  2  input the tool cannot run (unreadable JSON, a NUL byte, an input over the maximum size, a
     missing, mistyped or repeated field, an unknown support name or load code, more than three
     loads, a beam's number out of its range or position off the beam, an input file that is
     not a regular file, a wrong option): one line on standard
     error naming the case index (counted from 0) and the field, and nothing on standard output
  3  the output could not be written (a full disk, a file-size limit): one line on standard
     error; what reached the output before the failure is incomplete
)";

// The largest --jobs. ReadJobs uses it and its refusal quotes it, so the message always names the
// bound that is enforced.
constexpr unsigned kMaxJobs = 256;

// Takes only a whole decimal number that fills the text and lies from 1 to kMaxJobs. from_chars
// into an unsigned reads no sign and skips no blanks, so "+4", "-4" and " 4" fail at once; "4x"
// fails because ptr stops before the end. Examples: "8" gives 8; "0" and "257" are out of range;
// "99999999999" overflows and sets ec; "" reads nothing.
std::optional<unsigned> ReadJobs(const std::string& text) {
    unsigned jobs = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || jobs < 1 ||
        jobs > kMaxJobs) {
        return std::nullopt;
    }
    return jobs;
}

// Every refusal of arguments or input comes through here. It writes one line on standard error
// with the tool's name in front and returns status 2, which callers return from main at once.
int BadInputExit(const std::string& message) {
    std::cerr << "karvela-calc: " << message << '\n';
    return 2;
}

// Writes the whole text to standard output, or says on standard error why it could not.
int WriteOutput(std::string_view text) {
    // Help, version and profile lists use the same OutputSink as the results, so a closed pipe or
    // a full disk gives the write-failure status here as well. Flush is inside the try, so a
    // WriteFailed from it reaches the catch.
    try {
        karvela::cli::OutputSink sink(STDOUT_FILENO);
        sink.Write(text);
        sink.Flush();
    } catch (const karvela::cli::WriteFailed& error) {
        std::cerr << "karvela-calc: " << error.what() << '\n';
        return karvela::cli::kWriteFailedExit;
    }
    return 0;
}

}  // namespace

// Reads the arguments in one pass, left to right. --help, --version and --list-profiles answer and
// return at once, so arguments after them are never checked: "--help --bogus" shows the help.
// Otherwise the settings are checked together after the loop, the input is opened, and autosizing
// or the batch runs. Each kind of failure leaves through its own catch and exit status.
int main(int argc, char** argv) {
    karvela::cli::BatchOptions options;
    // hardware_concurrency may return 0 when the count is unknown; the max keeps at least one
    // thread. A --jobs replaces this default.
    options.jobs = std::max(1u, std::thread::hardware_concurrency());
    std::string path;
    // argv[0], the program's name, is left out. As strings, the arguments can be compared with ==
    // and cut with substr.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    bool listJson = false;
    std::optional<std::string> autosizeFamily;
    // Options that take a value (--autosize, and --jobs with a separate count) move `at` past it,
    // so that value is never read again as an option or a path.
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        // Whatever came before is parsed but not used: "--jobs 4 --help" only shows the help.
        if (argument == "--help" || argument == "-h") {
            return WriteOutput(kUsage);
        }
        // The version text is made from the tool's name and the calc tool's library list. It is
        // written through the same path as the help.
        if (argument == "--version") {
            return WriteOutput(karvela::VersionText("karvela-calc", karvela::kCalcLibraries));
        }
        // Takes the whole rest of the command line. A --json anywhere after it asks for JSON, the
        // first other argument is the family, and any further ones are ignored; even an option
        // such as --lines there would be taken as the family. A --json before it arrives through
        // listJson, so "--list-profiles HEA --json" and "--json --list-profiles HEA" give the same
        // answer. With no family, an empty one is passed on.
        if (argument == "--list-profiles") {
            // The family is the first argument after the option; --json may stand on either side.
            std::string family;
            bool json = listJson;
            for (std::size_t next = at + 1; next < arguments.size(); ++next) {
                if (arguments[next] == "--json") {
                    json = true;
                } else if (family.empty()) {
                    family = arguments[next];
                }
            }
            // The list is built in memory first, so an unknown family is refused with status 2
            // before any byte reaches standard output.
            std::ostringstream list;
            try {
                if (json) {
                    list << karvela::cli::ProfileListJson(family);
                } else {
                    karvela::case_json::ListProfiles(list, family);
                }
            } catch (const karvela::case_json::BadInput& error) {
                return BadInputExit(error.what());
            }
            return WriteOutput(list.str());
        }
        // Only noted here; a --json with no --list-profiles after it is refused once the loop
        // ends.
        if (argument == "--json") {
            listJson = true;
        } else if (argument == "--autosize") {
            if (at + 1 >= arguments.size()) {
                return BadInputExit("--autosize: needs a profile family (see --list-profiles)");
            }
            autosizeFamily = arguments[++at];
        } else if (argument == "--lines") {
            options.run.lines = true;
        } else if (argument == "--jobs" || argument.rfind("--jobs=", 0) == 0) {
            std::string count;
            if (argument == "--jobs") {
                // A --jobs with nothing after it gets an empty count, which ReadJobs refuses and
                // the message shows as "".
                count = at + 1 < arguments.size() ? arguments[++at] : "";
            } else {
                // substr(7) drops the seven characters of "--jobs=", so "--jobs=4" leaves "4".
                count = argument.substr(7);
            }
            const auto jobs = ReadJobs(count);
            if (!jobs) {
                return BadInputExit("--jobs: needs a whole number from 1 to " +
                                    std::to_string(kMaxJobs) + ", got \"" + count + "\"");
            }
            options.jobs = *jobs;
        } else if (!argument.empty() && argument[0] == '-' && argument != "-") {
            return BadInputExit("unknown option " + argument + " (see --help)");
        } else if (path.empty()) {
            path = argument;
        } else {
            return BadInputExit("only one input file may be given (see --help)");
        }
    }

    // Reached only when no --list-profiles followed the --json, because that option returns from
    // inside the loop.
    if (listJson) {
        return BadInputExit("--json: goes with --list-profiles (see --help)");
    }
    // Checked after the loop, so the two options are refused in either order.
    if (autosizeFamily && options.run.lines) {
        return BadInputExit("--autosize: answers a ranked table, not lines; leave out --lines");
    }

    // Someone who typed the bare command at a prompt would otherwise see the tool wait for input
    // they do not know it wants; "-" still reads a terminal on purpose.
    if (path.empty() && ::isatty(STDIN_FILENO) == 1) {
        // Here the usage goes to standard error with status 2, unlike --help, which writes to
        // standard output and returns 0 when the write succeeds.
        std::cerr << kUsage;
        return 2;
    }
    // Every failure from opening, reading, calculating or writing leaves through one of the
    // catches below. The two specific catches stand before std::exception, so each keeps its own
    // status instead of falling into 1.
    try {
        // No file argument, or "-", reads standard input. A file that cannot be opened or is not a
        // regular file throws BadInput before anything is read or written.
        karvela::cli::FileSource source(path);
        karvela::cli::OutputSink sink(STDOUT_FILENO);
        // Autosizing is given no BatchOptions, so a --jobs is checked but changes nothing on this
        // path.
        if (autosizeFamily) {
            karvela::cli::RunAutosize(source, *autosizeFamily, sink);
        } else {
            karvela::cli::RunBatch(source, options, sink);
        }
    } catch (const karvela::case_json::BadInput& error) {
        return BadInputExit(error.what());
    } catch (const karvela::cli::WriteFailed& error) {
        std::cerr << "karvela-calc: " << error.what() << '\n';
        return karvela::cli::kWriteFailedExit;
    } catch (const std::exception& error) {
        std::cerr << "karvela-calc: " << error.what() << '\n';
        return 1;
    }
    // RunBatch or RunAutosize returned without throwing, so the status is 0.
    return 0;
}
