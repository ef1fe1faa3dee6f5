#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "model/SaveJson.h"

// Readers for values of an untrusted save document. Each returns false and leaves the output
// alone when the value has the wrong type.
namespace JsonRead {

// Any JSON number as a 64-bit integer. Floats are truncated; non-finite or out-of-range ones are
// refused (the conversion would be undefined).
inline bool toInt64(const SaveJson::Value& v, int64_t& out) {
    switch (v.type) {
        case SaveJson::Type::Int:
            out = v.integer;
            return true;
        case SaveJson::Type::Uint:
            out = static_cast<int64_t>(v.unsignedInteger);  // wraps like a 64-bit writer's own value
            return true;
        case SaveJson::Type::Float:
            if (!std::isfinite(v.number) || v.number < -9.2e18 || v.number > 9.2e18) return false;
            out = static_cast<int64_t>(v.number);
            return true;
        default:
            return false;
    }
}

// A number for a 32-bit field keeps the low 32 bits (the writer never writes anything wider there).
inline bool toInt32(const SaveJson::Value& v, int32_t& out) {
    int64_t n = 0;
    if (!toInt64(v, n)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(n)));
    return true;
}

inline bool toString(const SaveJson::Value& v, std::string& out) {
    if (v.type != SaveJson::Type::String) return false;
    out.assign(v.text.data(), v.text.size());
    return true;
}

inline bool isNull(const SaveJson::Value& v) {
    return v.type == SaveJson::Type::Null;
}
inline bool isArray(const SaveJson::Value& v) {
    return v.type == SaveJson::Type::Array;
}
inline bool isObject(const SaveJson::Value& v) {
    return v.type == SaveJson::Type::Object;
}

}  // namespace JsonRead
