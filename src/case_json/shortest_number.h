#pragma once

namespace karvela::case_json {

// Room WriteShortest needs: the longest shortest text of a double, "-2.2250738585072014e-308".
inline constexpr int kShortestRoom = 25;

// Writes the shortest text that reads back to the same finite double, exactly as
// std::to_chars(first, last, value) writes it (fixed or scientific, whichever is shorter, fixed
// on a tie), and returns its end; nothing past kShortestRoom bytes is touched. The digits come
// from one 128-bit product for most numbers (the Dragonbox method, J. Jeon, 2020) and from three
// for a significand that is a power of two (the Schubfach method, R. Giulietti, "The Schubfach
// way to render doubles", 2020): the standard library's longer search made the lines of a batch
// most of its time.
char* WriteShortest(char* at, double value);

}  // namespace karvela::case_json
