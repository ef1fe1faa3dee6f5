#pragma once

// The save reader's tree turned into a general JSON tree, so tests and the fuzz target can compare
// what the reader read with what nlohmann-json reads from the same text.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "model/SaveJson.h"

inline nlohmann::json toGeneral(const SaveJson& doc, const SaveJson::Value& v) {
    switch (v.type) {
        case SaveJson::Type::Null:
            return nullptr;
        case SaveJson::Type::Bool:
            return v.boolean;
        case SaveJson::Type::Int:
            return v.integer;
        case SaveJson::Type::Uint:
            return v.unsignedInteger;
        case SaveJson::Type::Float:
            return v.number;
        case SaveJson::Type::String:
            return std::string(v.text);
        case SaveJson::Type::Array: {
            nlohmann::json a = nlohmann::json::array();
            for (uint32_t i = 0; i < v.count; ++i) a.push_back(toGeneral(doc, doc.child(v, i)));
            return a;
        }
        case SaveJson::Type::Object: {
            nlohmann::json o = nlohmann::json::object();
            for (uint32_t i = 0; i < v.count; ++i)
                o[std::string(doc.key(v, i))] = toGeneral(doc, doc.child(v, i));
            return o;
        }
    }
    return nullptr;
}
