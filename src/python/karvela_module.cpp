// The Python module `karvela`: karvela-calc's readers, engine and answers, called in-process.
// Every case goes through the tool's own code, so an answer's to_dict() is the tool's answer for
// the same case, bit for bit, and a refused input raises ValueError with the tool's message.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "beam/beam_solution.h"
#include "case_json/bad_input.h"
#include "case_json/section_input.h"
#include "cli/autosize.h"
#include "cli/beam_answer.h"
#include "cli/input_source.h"
#include "cli/output_sink.h"
#include "cli/profile_list_json.h"
#include "python/beam_builder.h"
#include "python/case_answer.h"
#include "python/case_text.h"
#include "sections/section_properties.h"
#include "sections/shape_catalogue.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace karvela::python {
namespace {

using case_json::BadInput;

// A general beam's answer: the same object, with the solution behind it.
struct BeamAnswer : Answer {
    // Takes the answer by move, so its text, case text and shared model and solution pass over
    // without copies. Wrap makes one of these whenever isBeam is set, so Python sees a BeamResult
    // with the evaluation methods beside Result's.
    explicit BeamAnswer(Answer&& answer) : Answer(std::move(answer)) {}
};

// json.loads, looked up once; never freed, as the interpreter may be gone when statics are.
const py::object& JsonLoads() {
    // The function-local static is initialised on first call only, and C++ makes that
    // initialisation happen once even if two threads arrive together.
    static const py::object* loads = new py::object(py::module_::import("json").attr("loads"));
    return *loads;
}

// The tool's message as a ValueError. A message may quote a cut-off byte of the input that is no
// UTF-8 (the parser's "last read"); Python shows it as U+FFFD, as a terminal would.
[[noreturn]] void ThrowValueError(std::string_view message) {
    // reinterpret_steal takes the new reference PyUnicode_DecodeUTF8 returns, so `text` releases
    // it on leaving; "replace" turns each byte sequence that is not UTF-8 into U+FFFD instead of
    // failing.
    const py::object text = py::reinterpret_steal<py::object>(
        PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace"));
    // Decoding can still fail, for instance when out of memory; the Python error is then already
    // pending and is raised as it is.
    if (!text) {
        throw py::error_already_set();
    }
    // PyErr_SetObject keeps its own reference to the message, so `text` may go when the function
    // ends; error_already_set carries the pending ValueError back through pybind11 into Python.
    PyErr_SetObject(PyExc_ValueError, text.ptr());
    throw py::error_already_set();
}

// Tested on the text's first bytes, with no parse: this relies on a calculated answer's JSON
// beginning with its "ok" field set to true.
bool IsOk(const Answer& answer) {
    return answer.text.starts_with("{\"ok\":true");
}

// Parses the answer's text with Python's json module on every call, so each call gives a new dict
// and changes to it never reach the answer.
py::dict ToDict(const Answer& answer) {
    return JsonLoads()(answer.text);
}

// A case as the tool's text: a str is taken as the JSON text itself, a Beam as its case.
std::string CaseText(py::handle value, std::size_t index) {
    // A str passes through as the case's JSON text unchanged, so the tool's reader meets exactly
    // what a file would hold, and ToolMessage can count offsets in that same text.
    if (PyUnicode_Check(value.ptr())) {
        Py_ssize_t size = 0;
        // The pointer is the str's own UTF-8 buffer; the bytes are copied into the returned
        // std::string while the str is still alive.
        const char* text = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
        if (text == nullptr) {
            // A lone surrogate: no file holds such a text.
            PyErr_Clear();
            throw py::value_error("case " + std::to_string(index) +
                                  ": case: a text that UTF-8 cannot hold");
        }
        return {text, static_cast<std::size_t>(size)};
    }
    std::string text;
    // A Beam becomes its {"beam": ...} dict first and is then written like any dict, so its values
    // meet the same NaN and type checks as a dict given by hand.
    if (py::isinstance<BeamBuilder>(value)) {
        AppendCaseText(value.cast<const BeamBuilder&>().Case(), index, text);
    } else {
        // Any other value, a dict or another mapping, is written by AppendCaseText, which raises
        // TypeError or ValueError as "case <index>: ..." for what JSON cannot hold.
        AppendCaseText(value, index, text);
    }
    return text;
}

// The answer is moved into a shared_ptr of its Python class, since both classes are registered
// below with shared_ptr as their holder.
py::object Wrap(Answer&& answer) {
    if (answer.isBeam) {
        return py::cast(std::make_shared<BeamAnswer>(std::move(answer)));
    }
    return py::cast(std::make_shared<Answer>(std::move(answer)));
}

py::object Solve(py::handle value, bool lines) {
    // Only a list or tuple is refused here; another sequence is written as a JSON array and left
    // to the tool's reader.
    if (PyList_Check(value.ptr()) || PyTuple_Check(value.ptr())) {
        throw py::type_error(
            "case: solve() takes one case (a dict); give a list of cases to "
            "solve_many()");
    }
    // The case is turned into text while the GIL is held, since writing reads Python objects; only
    // the calculation below runs without it.
    const std::string text = CaseText(value, 0);
    Answer answer;
    try {
        // Released for the calculation alone; the guard takes the GIL back when the try block is
        // left, also when BadInput is thrown, so the handlers below may call Python.
        const py::gil_scoped_release release;
        answer = AnswerCase(text, 0, lines);
    } catch (const BadInput& error) {
        // For a text given as it is, ToolMessage reads it again as a whole file so a syntax
        // error's offset matches the tool's; for a dict or Beam the text was written here and
        // AnswerCase's message stands.
        if (PyUnicode_Check(value.ptr())) {
            ThrowValueError(ToolMessage(text, error));
        }
        ThrowValueError(error.what());
    }
    return Wrap(std::move(answer));
}

py::list SolveMany(py::handle cases, bool lines, int jobs) {
    // A str or dict is iterable but would be taken character by character or key by key, so each
    // is refused as a single case.
    if (PyUnicode_Check(cases.ptr()) || PyDict_Check(cases.ptr())) {
        throw py::type_error("cases: must be an iterable of cases, got a single " +
                             std::string(PyUnicode_Check(cases.ptr()) ? "str" : "dict"));
    }
    // Checked before any case is written, so a bad jobs value is reported even when a case is bad
    // too.
    if (jobs < 1 || jobs > 256) {
        throw py::value_error("jobs: needs a whole number from 1 to 256, got " +
                              std::to_string(jobs));
    }
    std::vector<std::string> texts;
    // Cases are written one by one with the GIL held; the index is the place in the input, so
    // "case 3" names the fourth. A case that cannot be written raises here, before any is
    // calculated.
    for (const py::handle value : py::iter(cases)) {
        texts.push_back(CaseText(value, texts.size()));
    }
    std::vector<Answer> answers;
    try {
        const py::gil_scoped_release release;
        // The texts are moved into AnswerCases, which may move each one on into its answer's
        // caseText; this vector is not read afterwards.
        answers = AnswerCases(std::move(texts), lines, static_cast<unsigned>(jobs));
    } catch (const BadInput& error) {
        // The first bad case in input order, whichever thread met it; then no results are
        // returned. Unlike solve(), a str case keeps AnswerCases' message here, without
        // ToolMessage.
        ThrowValueError(error.what());
    }
    // Built after the release guard's scope has closed, so the GIL is held again; each answer is
    // moved into its Python object.
    py::list results(answers.size());
    for (std::size_t at = 0; at < answers.size(); ++at) {
        results[at] = Wrap(std::move(answers[at]));
    }
    return results;
}

// The shortest text that reads back as the same double: 12.0 gives "12", 0.1 gives "0.1".
// Thirty-two bytes are more than any double's shortest form needs.
std::string NumberWord(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

const BeamAnswer& Solved(const BeamAnswer& answer) {
    // SolutionOf rebuilds the model and solution from caseText when a batch did not keep them; a
    // beam the solver refused raises its own answer message as ValueError.
    if (!answer.isBeam || !SolutionOf(answer).ok) {
        throw py::value_error(ToDict(answer)["message"].cast<std::string>());
    }
    return answer;
}

enum class Quantity { Deflection, Slope, Moment, Shear, Stress };

double ValueOf(const beam::PointValues& at, Quantity quantity, bool left) {
    // `left` picks the values just left of the position, else those just right; they differ only
    // where a force, couple or hinge makes a jump.
    const beam::Values& values = left ? at.left : at.right;
    switch (quantity) {
        case Quantity::Deflection:
            return values.w;
        case Quantity::Slope:
            return values.theta;
        case Quantity::Moment:
            return values.M;
        case Quantity::Shear:
            return values.V;
        // Stress is held apart from Values, behind its own flag, so it is handled after the
        // switch.
        case Quantity::Stress:
            break;
    }
    // NaN instead of an error, so values() can still give every quantity at once on a beam whose
    // segments lack Zx.
    if (!at.hasStress) {
        return std::nan("");  // no Zx here: no stress to report
    }
    return left ? at.stressLeft : at.stressRight;
}

bool LeftSide(const std::string& side) {
    // Only the exact lowercase words pass; "Left" or an empty text raise, the given text shortened
    // by Excerpt in the message.
    if (side != "left" && side != "right") {
        throw py::value_error("side: must be \"left\" or \"right\", got \"" +
                              case_json::Excerpt(side) + "\"");
    }
    return side == "left";
}

// Positions as the tool checks a beam's "x": finite and on the beam.
void CheckPositions(const beam::Solution& solution, const double* x, py::ssize_t count) {
    // Every position is checked before any is evaluated, so one bad entry raises with no partial
    // results. The field is "x" for one position and "x[i]" by flat index otherwise, e.g. "x[2]"
    // for the third.
    for (py::ssize_t i = 0; i < count; ++i) {
        const std::string field = count == 1 ? "x" : "x[" + std::to_string(i) + "]";
        if (!std::isfinite(x[i])) {
            throw py::value_error(field + ": must be a finite number");
        }
        // Both ends pass, 0 and the length itself; on a 12 m beam, 12.5 gives "must lie on the
        // beam, from 0 to 12, got 12.5".
        if (x[i] < 0.0 || x[i] > solution.length) {
            throw py::value_error(field + ": must lie on the beam, from 0 to " +
                                  NumberWord(solution.length) + ", got " + NumberWord(x[i]));
        }
    }
}

bool IsScalar(py::handle x) {
    // A Python float or int, a 0-d array, or a non-sequence with __float__ (a NumPy scalar) counts
    // as one number and gets a float back; a list, even of one item, gets an array back.
    return PyFloat_Check(x.ptr()) || PyLong_Check(x.ptr()) ||
           (py::isinstance<py::array>(x) && py::reinterpret_borrow<py::array>(x).ndim() == 0) ||
           (!PySequence_Check(x.ptr()) && py::hasattr(x, "__float__"));
}

// The quantities at x: a float for a number, an array of x's shape for an array or a list.
py::dict Evaluate(const BeamAnswer& answer, py::handle x, const std::string& side,
                  const std::vector<Quantity>& quantities) {
    // Solved runs first, so a refused beam's message wins over any fault in x or side.
    const beam::Solution& solution = SolutionOf(Solved(answer));
    const bool left = LeftSide(side);
    const bool scalar = IsScalar(x);
    // ensure converts x into a C-ordered array of doubles, copying when its type or layout
    // differs; forcecast lets ints convert too. It gives a null array when x cannot be converted.
    const auto positions =
        py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(x);
    if (!positions) {
        PyErr_Clear();
        throw py::type_error("x: must be a number or an array of numbers");
    }
    // A scalar arrives as a 0-d array of size 1, so the loops below treat it as an array of one.
    const double* at = positions.data();
    const py::ssize_t count = positions.size();
    CheckPositions(solution, at, count);
    std::vector<py::array_t<double>> outputs;
    std::vector<double*> out;
    for (std::size_t q = 0; q < quantities.size(); ++q) {
        // Each output gets x's shape, so a 2 by 3 x gives 2 by 3 results; the arrays are made
        // while the GIL is held.
        outputs.emplace_back(
            std::vector<py::ssize_t>(positions.shape(), positions.shape() + positions.ndim()));
        // Raw pointers are taken now, so the loop below writes results without touching Python
        // objects.
        out.push_back(outputs.back().mutable_data());
    }
    {
        // Only plain C++ runs in this block (the solution, the raw pointers and ValuesAt); no
        // Python object may be touched until the guard ends.
        const py::gil_scoped_release release;
        for (py::ssize_t i = 0; i < count; ++i) {
            const beam::PointValues values = beam::ValuesAt(solution, at[i]);
            for (std::size_t q = 0; q < quantities.size(); ++q) {
                out[q][i] = ValueOf(values, quantities[q], left);
            }
        }
    }
    // Indexed by the Quantity's value, so this order must follow the enum: Deflection at 0 through
    // Stress at 4.
    static constexpr std::array<const char*, 5> kNames = {"deflection", "slope", "moment", "shear",
                                                          "stress"};
    py::dict result;
    for (std::size_t q = 0; q < quantities.size(); ++q) {
        const char* name = kNames[static_cast<std::size_t>(quantities[q])];
        // For a scalar, the single value out[q][0] comes back as a float and its 0-d array is
        // dropped.
        if (scalar) {
            result[name] = py::float_(out[q][0]);
        } else {
            result[name] = outputs[q];
        }
    }
    return result;
}

py::object EvaluateOne(const BeamAnswer& answer, py::handle x, const std::string& side,
                       Quantity quantity) {
    // Same order as the enum and as kNames; the returned dict has only the one key asked for.
    const char* names[] = {"deflection", "slope", "moment", "shear", "stress"};
    return Evaluate(answer, x, side, {quantity})[names[static_cast<int>(quantity)]];
}

py::dict Lines(const BeamAnswer& answer, int points) {
    const BeamAnswer& solved = Solved(answer);
    // Checked after Solved, so a refused beam raises its message before a bad points value does.
    if (points < 2 || points > 10'000'000) {
        throw py::value_error("points: needs a whole number from 2 to 10000000, got " +
                              std::to_string(points));
    }
    // Made while the GIL is held: two threads may ask one result at once.
    const beam::Solution& solution = SolutionOf(solved);
    // BeamOf and SolutionOf fill the answer's mutable fields when empty; calling both here, with
    // the GIL held, keeps two Python threads from filling one answer at once.
    const beam::Model& model = BeamOf(solved).model;
    cli::BeamLines lines;
    {
        const py::gil_scoped_release release;
        // Without the GIL, LinesOf only reads the model and solution, both already filled, so
        // other threads may use the same answer meanwhile.
        lines = cli::LinesOf(model, solution, points);
    }
    // An array_t made from a size and a data pointer copies the values into a new NumPy array, so
    // the arrays outlive `lines`.
    const auto array = [](std::vector<double>& values) {
        return py::array_t<double>(static_cast<py::ssize_t>(values.size()), values.data());
    };
    py::dict result("x"_a = array(lines.x), "deflection"_a = array(lines.deflection),
                    "slope"_a = array(lines.slope), "moment"_a = array(lines.moment),
                    "shear"_a = array(lines.shear));
    // "stress" is a key only when the lines carry it; otherwise the dict has five arrays.
    if (lines.hasStress) {
        result["stress"] = array(lines.stress);
    }
    return result;
}

py::list Profiles(const std::string& family) {
    std::string text;
    try {
        // The family is passed as given; the empty default asks for every family.
        text = cli::ProfileListJson(family);
    } catch (const BadInput& error) {
        ThrowValueError(error.what());
    }
    py::object list = JsonLoads()(text);
    // Without a family the whole list of families is returned; with one, the tool's object for it
    // is parsed and only its "sizes" array kept.
    if (family.empty()) {
        return list;
    }
    return list["sizes"];
}

py::list Shapes() {
    py::list shapes;
    // One dict per catalogue entry, in catalogue order, built fresh on each call.
    for (const ShapeInfo& shape : ShapeCatalogue()) {
        py::list fields;
        for (int field = 0; field < shape.fieldCount; ++field) {
            // Each letter is copied into its own str; only the first fieldCount entries of
            // fieldLetters are used.
            fields.append(
                py::str(std::string(shape.fieldLetters[static_cast<std::size_t>(field)])));
        }
        shapes.append(py::dict("number"_a = shape.number, "name"_a = std::string(shape.englishName),
                               "dims"_a = fields, "conditions"_a = std::string(shape.conditions)));
    }
    return shapes;
}

py::dict SectionProperties(py::handle shape, py::handle dims) {
    // Shape and dims are written as JSON just as a case would be, so NaN or a wrong type is
    // refused by AppendCaseText before the reader sees them.
    py::dict section("shape"_a = shape, "dims"_a = dims);
    std::string text;
    AppendCaseText(section, 0, text);
    // The tool's words for the section, without the case they would otherwise belong to.
    case_json::SectionRead read;
    nlohmann::ordered_json parsed;
    try {
        // The reader gets the section object as it would find it inside a case, but with no case
        // around it, so its messages carry no case prefix.
        parsed = nlohmann::ordered_json::parse(text);
        read = case_json::ReadSection(parsed);
    } catch (const BadInput& error) {
        ThrowValueError(error.what());
    }
    // A section that reads but whose dimensions give no section carries the tool's words in
    // invalidMessage, given here after "section: ".
    if (!read.invalidMessage.empty()) {
        throw py::value_error("section: " + read.invalidMessage);
    }
    // values{} starts at zero, so slots past the shape's own dimensions stay 0; the checked dims
    // are copied in their given order.
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < parsed["dims"].size(); ++i) {
        values[i] = parsed["dims"][i].get<double>();
    }
    double Ix = 0.0;
    double Zx = 0.0;
    // CalcSectionProperties writes Ix and Zx through references; its argument order puts Ix before
    // the dimensions and Zx after them.
    CalcSectionProperties(read.section.shape, Ix, values, Zx);
    return py::dict("Ix"_a = Ix, "Zx"_a = Zx);
}

py::dict LightestProfile(py::handle value, const std::string& family) {
    // The case is written with the GIL held, as in solve(); the autosizing then runs on the text
    // without it.
    const std::string text = CaseText(value, 0);
    std::string answer;
    try {
        const py::gil_scoped_release release;
        // The text is fed to RunAutosize as a source holding one file, and the output is collected
        // in `answer`; Flush pushes everything written into the string before it is parsed.
        cli::MemorySource source(text);
        cli::OutputSink sink(answer);
        cli::RunAutosize(source, family, sink);
        sink.Flush();
    } catch (const BadInput& error) {
        ThrowValueError(error.what());
    }
    // The tool's autosize answer parsed into a new dict; its fields are those karvela-calc
    // --autosize writes.
    return JsonLoads()(answer);
}

}  // namespace
}  // namespace karvela::python

// Registers the module's classes and functions. Result is registered before BeamResult, since
// BeamResult names Answer as its base and pybind11 needs a base registered first.
PYBIND11_MODULE(_karvela, module) {
    using namespace karvela::python;
    module.doc() = R"(Karvela's beam engine: the calculation of karvela-calc, called in-process.

Every value is in base SI units: m, N, N m, N/m, Pa, m^4, m^3, rad. Deflection is positive
downward, slope counter-clockwise, a sagging moment positive, shear V = dM/dx; a reaction is
positive when the support pushes the beam up.

    import karvela
    beam = karvela.Beam(length=12.0, E=2.1e11, Ix=8.356e-5, Zx=5.57e-4)
    beam.support(0, "pinned").support(6, "pinned").support(12, "pinned")
    beam.distributed_load(0, 12, 10e3)
    result = beam.solve()
    result.reactions, result.moment([3.0, 6.0])

karvela.solve(case) takes what karvela-calc takes for one case (a dict, classic or
{"beam": ...}, or its JSON text); its to_dict() is karvela-calc's answer, and input the tool
refuses raises ValueError with the tool's message.)";
    // KARVELA_VERSION is a macro that must be defined when this file is compiled.
    module.attr("__version__") = KARVELA_VERSION;

    py::class_<Answer, std::shared_ptr<Answer>>(module, "Result", R"(The answer to one case.

to_dict() is karvela-calc's answer object for the case, number for number: see karvela-calc
--help for its fields. Base SI units throughout.)")
        .def_property_readonly(
            "ok", [](const Answer& answer) { return IsOk(answer); },
            "True when the case was calculated; False when the case was refused (see message).")
        .def_property_readonly(
            "message",
            [](const Answer& answer) -> py::object {
                // A refused case's message is parsed out of its text each time it is asked for.
                if (IsOk(answer)) {
                    return py::none();
                }
                return ToDict(answer)["message"];
            },
            "Why the case was refused, as karvela-calc says it; None for a calculated case.")
        .def("to_dict", &ToDict, "karvela-calc's answer for the case as a new dict.")
        .def(
            "to_json", [](const Answer& answer) { return answer.text; },
            "karvela-calc's answer for the case as its compact JSON text.")
        .def(
            "__getitem__", [](const Answer& answer, py::handle key) { return ToDict(answer)[key]; },
            "A field of the answer: result[\"extremes\"] is result.to_dict()[\"extremes\"].")
        .def_property_readonly(
            "reactions",
            [](const Answer& answer) { return ToDict(answer).attr("get")("reactions"); },
            "The support reactions (N, N m), as the answer gives them; None when refused.")
        .def_property_readonly(
            "extremes", [](const Answer& answer) { return ToDict(answer).attr("get")("extremes"); },
            "The exact extremes {quantity: {\"max\"|\"min\": {\"value\", \"x\" (m), \"side\"}}}; "
            "None when refused.")
        .def("__repr__", [](const Answer& answer) {
            if (IsOk(answer)) {
                return std::string("<karvela.Result ok>");
            }
            return "<karvela.Result refused: " + ToDict(answer)["message"].cast<std::string>() +
                   ">";
        });

    py::class_<BeamAnswer, Answer, std::shared_ptr<BeamAnswer>>(module, "BeamResult",
                                                                R"(The answer to a general beam.

Beside the answer of Result, values anywhere and lines of any density, from the exact solution.
Values are those just right of x unless side="left" (a force makes the shear jump, a couple the
moment, a hinge the slope); at the ends, the values inside the beam. A position x may be a number
(a float comes back) or an array or list of numbers (an array of its shape comes back), in m
from the left end, 0 <= x <= length. A refused beam raises ValueError with its message.)")
        .def_property_readonly(
            "length", [](const BeamAnswer& answer) { return BeamOf(answer).model.length; },
            "The beam's length, m.")
        .def_property_readonly(
            "breakpoints",
            [](const BeamAnswer& answer) {
                // The array is a copy made on each access; SolutionOf solves again first when a
                // batch did not keep the solution.
                const std::vector<double>& points = SolutionOf(answer).breakpoints;
                return py::array_t<double>(static_cast<py::ssize_t>(points.size()), points.data());
            },
            "Where the solution's polynomials change (ends, supports, hinges, loads), m.")
        .def(
            "values",
            [](const BeamAnswer& a, py::handle x, const std::string& side) {
                // All five quantities in one pass over the positions, so each position's values
                // are found only once.
                return Evaluate(a, x, side,
                                {Quantity::Deflection, Quantity::Slope, Quantity::Moment,
                                 Quantity::Shear, Quantity::Stress});
            },
            "x"_a, "side"_a = "right",
            R"(Every quantity at x: {"deflection": m, "slope": rad, "moment": N m,
"shear": N, "stress": Pa (nan where the segment has no Zx)}.)")
        .def(
            "deflection",
            [](const BeamAnswer& a, py::handle x, const std::string& side) {
                return EvaluateOne(a, x, side, Quantity::Deflection);
            },
            "x"_a, "side"_a = "right", "Deflection at x, m, positive downward.")
        .def(
            "slope",
            [](const BeamAnswer& a, py::handle x, const std::string& side) {
                return EvaluateOne(a, x, side, Quantity::Slope);
            },
            "x"_a, "side"_a = "right", "Slope at x, rad, positive counter-clockwise.")
        .def(
            "moment",
            [](const BeamAnswer& a, py::handle x, const std::string& side) {
                return EvaluateOne(a, x, side, Quantity::Moment);
            },
            "x"_a, "side"_a = "right", "Bending moment at x, N m, positive sagging.")
        .def(
            "shear",
            [](const BeamAnswer& a, py::handle x, const std::string& side) {
                return EvaluateOne(a, x, side, Quantity::Shear);
            },
            "x"_a, "side"_a = "right", "Shear force at x, N, V = dM/dx.")
        .def(
            "stress",
            [](const BeamAnswer& a, py::handle x, const std::string& side) {
                return EvaluateOne(a, x, side, Quantity::Stress);
            },
            "x"_a, "side"_a = "right",
            "Bending stress M / Zx at x, Pa, tension at the bottom positive; nan without Zx.")
        .def("lines", &Lines, "points"_a = karvela::cli::kBeamLineGridPoints,
             R"(The lines as NumPy arrays: "x" (m), "deflection" (m), "slope" (rad),
"moment" (N m), "shear" (N) and "stress" (Pa, when every segment has Zx), at the breakpoints and
`points` even positions; where a value jumps its x comes twice, the left value first. With the
default 2001 points, the lines of karvela-calc --lines.)")
        .def("__repr__", [](const BeamAnswer& answer) {
            if (IsOk(answer)) {
                return std::string("<karvela.BeamResult ok>");
            }
            return "<karvela.BeamResult refused: " + ToDict(answer)["message"].cast<std::string>() +
                   ">";
        });

    // One None shared as the default of every optional argument below; pybind11 stores each
    // default when the method is registered.
    const py::object none = py::none();
    // Beam holds the Python values as given, checking nothing, so a wrong value surfaces only when
    // the case is read at solve time.
    py::class_<BeamBuilder>(module, "Beam", R"(A general beam built in code (Euler-Bernoulli).

Beam(length, E=None, Ix=None, Zx=None, self_weight=None): length in m; with E (Pa) and Ix (m^4)
one segment over the whole length, Zx (m^3) for the stress, self_weight (N/m, downward).
Otherwise segment() gives the segments, in order from 0 to the length. Every method that adds
returns the beam, so calls chain. Nothing is checked until solve() or karvela.solve(), which
check it as karvela-calc does and raise ValueError with its message.)")
        .def(py::init<py::object, py::object, py::object, py::object, py::object>(), "length"_a,
             "E"_a = none, "Ix"_a = none, "Zx"_a = none, "self_weight"_a = none)
        .def_property_readonly("length", &BeamBuilder::Length, "The beam's length, m.")
        .def(
            "segment",
            [](py::object self, py::object start, py::object end, py::object E, py::object Ix,
               py::object Zx, py::object selfWeight, py::object group, py::object category) {
                // self is taken as a py::object, not the C++ object, so the very same Python
                // object can be returned and calls chain on one builder.
                self.cast<BeamBuilder&>().Segment(start, end, E, Ix, Zx, selfWeight, group,
                                                  category);
                return self;
            },
            "start"_a, "end"_a, "E"_a, "Ix"_a, "Zx"_a = none, "self_weight"_a = none,
            "group"_a = none, "category"_a = none,
            "A segment from start to end (m) of E (Pa) and Ix (m^4); Zx (m^3) for the stress; "
            "self_weight (N/m, downward) over its length, in the load group `group` (with its "
            "category) for the combinations.")
        .def(
            "support",
            [](py::object self, py::object x, const std::string& kind, py::object k,
               py::object kTheta, py::object settlement) {
                self.cast<BeamBuilder&>().Support(x, kind, k, kTheta, settlement);
                return self;
            },
            "x"_a, "kind"_a = "pinned", "k"_a = none, "k_theta"_a = none, "settlement"_a = none,
            R"(A support at x (m). kind: "pinned" (w = 0), "fixed" (w = 0, slope 0),
"guided" (slope 0), "spring" with k (N/m), "rotational_spring" with k_theta (N m/rad, w free);
settlement (m, downward) on a pinned or fixed support.)")
        .def(
            "hinge",
            [](py::object self, py::object x) {
                self.cast<BeamBuilder&>().Hinge(x);
                return self;
            },
            "x"_a, "A moment release at x (m), inside the beam.")
        .def(
            "point_load",
            [](py::object self, py::object x, py::object F, py::object name, py::object group,
               py::object category) {
                self.cast<BeamBuilder&>().PointLoad(x, F, name, group, category);
                return self;
            },
            "x"_a, "F"_a, "name"_a = none, "group"_a = none, "category"_a = none,
            "A force F (N, downward) at x (m); name labels it, group and category (of an "
            "imposed load, \"A\" to \"H\") place it in the combinations.")
        .def(
            "moment_load",
            [](py::object self, py::object x, py::object M, py::object name, py::object group,
               py::object category) {
                self.cast<BeamBuilder&>().MomentLoad(x, M, name, group, category);
                return self;
            },
            "x"_a, "M"_a, "name"_a = none, "group"_a = none, "category"_a = none,
            "A couple M (N m, counter-clockwise) at x (m); name, group and category as for "
            "point_load.")
        .def(
            "distributed_load",
            [](py::object self, py::object start, py::object end, py::object q1, py::object q2,
               py::object name, py::object group, py::object category) {
                self.cast<BeamBuilder&>().DistributedLoad(start, end, q1, q2, name, group,
                                                          category);
                return self;
            },
            "start"_a, "end"_a, "q1"_a, "q2"_a = none, "name"_a = none, "group"_a = none,
            "category"_a = none,
            "A load from start to end (m), q1 to q2 (N/m, downward, linear; q1 throughout "
            "without q2).")
        .def(
            "at",
            [](py::object self, py::object positions) {
                self.cast<BeamBuilder&>().At(positions);
                return self;
            },
            "x"_a, "Positions (m; a number or a list) whose values the answer's \"at\" gives.")
        .def(
            "combine",
            [](py::object self, py::object set, py::object groups, py::object factors,
               py::object deflectionCombination) {
                self.cast<BeamBuilder&>().Combine(set, groups, factors, deflectionCombination);
                return self;
            },
            "set"_a, "groups"_a = none, "factors"_a = none, "deflection_combination"_a = none,
            R"(Load combinations of the loads' groups by a set ("EN1990-6.10", "EN1990-6.10ab",
"ASCE7-LRFD", "ASCE7-ASD"), with the case's "groups", "factors" and "deflectionCombination" as
karvela-calc reads them; the answer then gives each combination and their envelope.)")
        .def("to_dict", &BeamBuilder::Case,
             "The case karvela-calc reads for this beam: {\"beam\": {...}}.")
        .def(
            "solve", [](py::object self, bool lines) { return Solve(self, lines); },
            "lines"_a = false,
            "Solves the beam as karvela.solve(beam.to_dict(), lines=lines) does.");

    // lines is keyword-only, so solve(case, True) raises TypeError instead of being read as lines.
    module.def("solve", &Solve, "case"_a, py::kw_only(), "lines"_a = false,
               R"(Calculates one case as karvela-calc does and returns its Result.

case: a dict as karvela-calc reads it (a classic case or {"beam": {...}}, base SI units), its
JSON text, or a Beam. A general beam gives a BeamResult. lines=True adds the lines of
karvela-calc --lines to the answer. Input the tool refuses raises ValueError with the tool's
message ("case 0: loads[0].case: unknown load code 612"); values no JSON holds raise TypeError,
NaN and infinities ValueError. A case the input check or the solver refuses is no error: its
result has ok False and a message. The GIL is released while the case is calculated.)");
    // jobs arrives as a C++ int; SolveMany checks its range of 1 to 256 before any case is
    // written.
    module.def("solve_many", &SolveMany, "cases"_a, py::kw_only(), "lines"_a = false, "jobs"_a = 1,
               R"(Calculates an iterable of cases and returns their Results in order.

Each case as solve() takes it. jobs: threads that calculate (1 to 256); the answers are the
same for every number. The GIL is released while the cases are calculated, so Python threads
calling solve_many run in parallel. As karvela-calc refuses a batch as a whole, the first bad
case raises ValueError ("case 3: ...") and no result is given.)");
    module.def("profiles", &Profiles, "family"_a = "",
               R"(The profile tables as karvela-calc --list-profiles --json gives them.

Without a family: the families, [{"key", "title", "sizes"}, ...]. With one ("IPE", "HEA", ...):
its sizes in table order as records {"name", "available", "M" (kg/m), "h", "b", "s", "t", "r"
(mm), "Ix", "Iy" (cm^4), "A" (cm^2), "Zx", "Zy" (cm^3)}, None where none is published. The
tables' own units, as published. An unknown family raises ValueError.)");
    module.def("shapes", &Shapes,
               R"(The 22 user-defined cross-section shapes: [{"number", "name", "dims" (the
letters of the dimensions, in order), "conditions"}, ...].)");
    // shape and dims go straight into SectionProperties, which writes them as JSON and reads them
    // with the tool's section reader.
    module.def("section_properties", &SectionProperties, "shape"_a, "dims"_a,
               R"(Ix (m^4) and Zx (m^3) of shape 1 to 22 with its dimensions in m, in the order
of shapes()[shape - 1]["dims"]: {"Ix": m^4, "Zx": m^3}. Dimensions that give no section raise
ValueError saying what the shape needs.)");
    // The case goes through CaseText, so it may be a dict, its JSON text or a Beam, as for
    // solve().
    module.def("lightest_profile", &LightestProfile, "case"_a, "family"_a,
               R"(The lightest size of a profile family that passes the case's "check", as
karvela-calc --autosize FAMILY answers: {"ok", "family", "checks", "size" (None when none
passes), "mass" (kg/m), "ranked": [...]}. The case may leave out its section.)");
}
