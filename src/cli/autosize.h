#pragma once

#include <string>

#include "cli/input_source.h"
#include "cli/output_sink.h"

namespace karvela::cli {

// --autosize FAMILY: for each case (one object or an array), the lightest size of the family
// that passes the case's "check", and every size of the family ranked by mass. The case's own
// section, if it gives one, is replaced by each size in turn, so it may leave the section out.
// The whole input is read and checked before anything is written. Throws BadInput ("case 0:
// check: missing ...") or WriteFailed.
void RunAutosize(ByteSource& source, const std::string& familyKey, OutputSink& sink);

}  // namespace karvela::cli
