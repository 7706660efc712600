#include "python/case_text.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "case_json/bad_input.h"
#include "case_json/json_fields.h"
#include "case_json/json_text.h"
#include "cli/batch_reader.h"

namespace py = pybind11;

namespace karvela::python {
namespace {

using case_json::AppendInteger;
using case_json::AppendNumber;
using case_json::AppendString;
using case_json::Excerpt;

class CaseWriter {
public:
    CaseWriter(std::size_t index, std::string& out) : index_(index), out_(out) {}

    void Write(py::handle value) {
        PyObject* object = value.ptr();
        // The common types first, by their exact type: a case is mostly floats, texts and dicts.
        if (PyFloat_CheckExact(object)) {
            WriteFloat(PyFloat_AS_DOUBLE(object));
        } else if (PyUnicode_Check(object)) {
            WriteText(object);
        } else if (PyDict_Check(object)) {
            WriteDict(value);
        } else if (PyList_Check(object) || PyTuple_Check(object)) {
            WriteArray(value);
        } else if (value.is_none()) {
            out_ += "null";
        } else if (PyBool_Check(object)) {
            out_ += object == Py_True ? "true" : "false";
        } else if (PyLong_Check(object)) {
            WriteInteger(object);
        } else if (PyFloat_Check(object)) {
            WriteFloat(PyFloat_AS_DOUBLE(object));  // a float of its own type: np.float64
        } else if (PyObject_IsInstance(object, Mapping().ptr()) == 1) {
            WriteMapping(value);
        } else if (PySequence_Check(object) && !PyBytes_Check(object) &&
                   !PyByteArray_Check(object)) {
            // A NumPy array among them: it has a number's methods too, for its 0-d case.
            WriteArray(value);
        } else if (IsIndex(object)) {
            WriteInteger(object);
        } else if (IsNumPyFloat(value)) {
            const double number = PyFloat_AsDouble(object);
            if (PyErr_Occurred()) {
                PyErr_Clear();
                throw py::type_error(Where() + ": must be a number");
            }
            WriteFloat(number);
        } else {
            PyErr_Clear();
            throw py::type_error(Where() +
                                 ": must be a number, text, true, false, None, list or dict, "
                                 "got " +
                                 TypeName(value));
        }
    }

private:
    // A step of the path to the value being written: a key of an object, else a place in an array.
    struct PathPart {
        std::string_view key;
        std::size_t index = 0;
        bool isKey = false;
    };

    static const py::object& Mapping() {
        // Never freed: the interpreter may be gone when statics are.
        static const py::object* mapping =
            new py::object(py::module_::import("collections.abc").attr("Mapping"));
        return *mapping;
    }
    static bool IsIndex(PyObject* object) {
        // A NumPy integer: whole, but no int.
        return PyIndex_Check(object) && !PyFloat_Check(object);
    }
    static bool IsNumPyFloat(py::handle value) {
        // np.float32, np.float16 and the like: a float in all but its type.
        const py::handle type = py::type::handle_of(value);
        return py::hasattr(type, "__module__") &&
               py::str(type.attr("__module__")).cast<std::string>() == "numpy" &&
               py::hasattr(value, "__float__");
    }
    static std::string TypeName(py::handle value) {
        return py::str(py::type::handle_of(value).attr("__name__")).cast<std::string>();
    }

    // The field being written as the tool's messages name it: "loads[0].F1", "case" at the top.
    std::string Where() const {
        std::string path;
        for (const PathPart& part : path_) {
            if (part.isKey) {
                path += path.empty() ? "" : ".";
                path += Excerpt(part.key);
            } else {
                path += "[" + std::to_string(part.index) + "]";
            }
        }
        return "case " + std::to_string(index_) + ": " + (path.empty() ? "case" : path);
    }

    void WriteInteger(PyObject* object) {
        const py::object integer = py::reinterpret_steal<py::object>(PyNumber_Index(object));
        if (!integer) {
            PyErr_Clear();
            throw py::type_error(Where() + ": must be a number");
        }
        int overflow = 0;
        const long long whole = PyLong_AsLongLongAndOverflow(integer.ptr(), &overflow);
        if (overflow == 0 && !PyErr_Occurred()) {
            AppendInteger(out_, whole);
            return;
        }
        PyErr_Clear();
        if (overflow > 0) {
            const unsigned long long large = PyLong_AsUnsignedLongLong(integer.ptr());
            if (!PyErr_Occurred()) {
                out_ += std::to_string(large);
                return;
            }
            PyErr_Clear();
        }
        // Beyond 64 bits JSON's reader takes a whole number as a double, as Python's float does;
        // beyond a double's range it is no number the tool can hold.
        const double number = PyLong_AsDouble(integer.ptr());
        if (PyErr_Occurred()) {
            PyErr_Clear();
            throw py::value_error(Where() + ": must be a finite number");
        }
        WriteFloat(number);
    }

    void WriteFloat(double number) {
        if (!std::isfinite(number)) {
            throw py::value_error(Where() + ": must be a finite number, got " +
                                  (std::isnan(number) ? "nan"
                                   : number > 0       ? "inf"
                                                      : "-inf"));
        }
        AppendNumber(out_, number);
    }

    // A text as UTF-8, valid while the text lives. A lone surrogate has none: ValueError.
    std::string_view Utf8(PyObject* text, const char* what) const {
        Py_ssize_t size = 0;
        const char* bytes = PyUnicode_AsUTF8AndSize(text, &size);
        if (bytes == nullptr) {
            PyErr_Clear();
            throw py::value_error(Where() + ": " + what + " that UTF-8 cannot hold");
        }
        return {bytes, static_cast<std::size_t>(size)};
    }

    void WriteText(PyObject* text) { AppendString(out_, Utf8(text, "a text")); }

    // Nesting past the deepest a case may have is refused by the reader at this level: what is
    // inside need not be written.
    bool Deeper() const { return path_.size() > case_json::kMaxCaseDepth; }

    // One member of an object; false once the object holds more than a case may.
    bool WriteMember(py::handle key, py::handle member, std::size_t& count) {
        if (!PyUnicode_Check(key.ptr())) {
            throw py::type_error(Where() + ": a field's name must be a text, got " + TypeName(key));
        }
        const std::string_view name = Utf8(key.ptr(), "a field's name");
        out_ += count == 0 ? "" : ",";
        AppendString(out_, name);
        out_ += ':';
        path_.push_back({name, 0, true});
        Write(member);
        path_.pop_back();
        return ++count <= cli::kMaxCaseMembers;
    }

    void WriteDict(py::handle value) {
        out_ += '{';
        if (!Deeper()) {
            Py_ssize_t position = 0;
            PyObject* key = nullptr;
            PyObject* member = nullptr;
            std::size_t count = 0;
            while (PyDict_Next(value.ptr(), &position, &key, &member)) {
                // Held while written: a mapping inside may run Python code that changes the dict.
                const py::object heldKey = py::reinterpret_borrow<py::object>(key);
                const py::object heldMember = py::reinterpret_borrow<py::object>(member);
                if (!WriteMember(heldKey, heldMember, count)) {
                    break;
                }
            }
        }
        out_ += '}';
    }

    void WriteMapping(py::handle value) {
        out_ += '{';
        if (!Deeper()) {
            std::size_t count = 0;
            for (const py::handle item : py::iter(value.attr("items")())) {
                const py::tuple pair = py::reinterpret_borrow<py::object>(item);
                if (pair.size() != 2) {
                    throw py::type_error(Where() + ": items() must give pairs");
                }
                if (!WriteMember(pair[0], pair[1], count)) {
                    break;
                }
            }
        }
        out_ += '}';
    }

    void WriteArray(py::handle value) {
        out_ += '[';
        if (!Deeper()) {
            std::size_t count = 0;
            for (const py::handle item : py::iter(value)) {
                out_ += count == 0 ? "" : ",";
                path_.push_back({{}, count, false});
                Write(item);
                path_.pop_back();
                if (++count > cli::kMaxCaseMembers) {
                    break;
                }
            }
        }
        out_ += ']';
    }

    std::size_t index_;
    std::string& out_;
    std::vector<PathPart> path_;
};

}  // namespace

void AppendCaseText(py::handle value, std::size_t index, std::string& out) {
    CaseWriter(index, out).Write(value);
}

}  // namespace karvela::python
