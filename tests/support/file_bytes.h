#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace karvela::testing {

// A file's raw bytes, with no newline conversion, to check exactly what is on disk. Empty when
// the file cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace karvela::testing
