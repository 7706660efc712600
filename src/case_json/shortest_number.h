#pragma once

namespace karvela::case_json {

// Room WriteShortest needs: the longest shortest text of a double, "-2.2250738585072014e-308".
inline constexpr int kShortestRoom = 25;

// Writes the shortest text that reads back to the same finite double, exactly as
// std::to_chars(first, last, value) writes it (fixed or scientific, whichever is shorter, fixed
// on a tie), and returns its end. The digits come from the Schubfach method (R. Giulietti, "The
// Schubfach way to render doubles", 2020): three 128-bit products per number instead of the
// standard library's longer search, which made the lines of a batch most of its time.
char* WriteShortest(char* at, double value);

}  // namespace karvela::case_json
