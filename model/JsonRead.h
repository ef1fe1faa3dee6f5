#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "model/JSONCoding.h"

// Non-throwing readers for values from an untrusted save document. Each returns false and leaves
// the output alone when the value has the wrong type.
namespace JsonRead {

// Any JSON number as a 64-bit integer. Floats are truncated; non-finite or out-of-range ones are
// refused (the conversion would be undefined).
inline bool toInt64(const JSONCoding::Node& v, int64_t& out) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            out = static_cast<int64_t>(v.get<uint64_t>());  // wraps like the writer's own int64
        } else {
            out = v.get<int64_t>();
        }
        return true;
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        if (!std::isfinite(d) || d < -9.2e18 || d > 9.2e18) return false;
        out = static_cast<int64_t>(d);
        return true;
    }
    return false;
}

// A number stored in a 32-bit field keeps the low 32 bits, as the file's writer never writes
// anything wider into these fields.
inline bool toInt32(const JSONCoding::Node& v, int32_t& out) {
    int64_t n = 0;
    if (!toInt64(v, n)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
    return true;
}

inline bool toString(const JSONCoding::Node& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get_ref<const std::string&>();
    return true;
}

}  // namespace JsonRead
