#pragma once

// The shortest-number writer as it was before its digits came from one 128-bit product: every
// number through three (the Schubfach method alone). Kept only as the baseline the benchmarks
// compare the product's writer with; it writes the same bytes.

namespace karvela::legacy {

char* WriteShortest(char* at, double value);

}  // namespace karvela::legacy
