#pragma once

#include <string>

namespace store {

// SHA-256 of a byte string, as 64 lower-case hex digits (computed by libcrypto).
std::string sha256Hex(const std::string& data);

}  // namespace store
