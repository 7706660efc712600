#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <string>

namespace karvela::python {

// A case given as Python values, written as the JSON text karvela-calc reads, so that the module
// reads, checks and answers it with the tool's own code and words. A dict (any mapping with text
// keys) is an object; a list, tuple or other sequence (a NumPy array too) an array; bool, int,
// float (or a NumPy number), str and None their JSON values. Floats are written as the shortest
// text that reads back to the same double.
//
// What JSON cannot hold is refused here with the tool's form of message, "case 3: loads[0].F1:
// ...": NaN and infinities (ValueError), and values of other types or keys that are no text
// (TypeError). A container is written up to one member past the most a case may hold, and
// nesting one level past the deepest a case may have: the reader then refuses it with its own
// message, and a list of a billion numbers or a list that holds itself costs nothing.
void AppendCaseText(pybind11::handle value, std::size_t index, std::string& out);

}  // namespace karvela::python
