#pragma once

// A whole file read into a string, or a string written over a file, in binary mode.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void writeAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}
