#pragma once

#include <nlohmann/json.hpp>

// How model objects (world, floor, product, person) write themselves into the save document and
// read themselves back. Nodes are ordered so members come out in the order they are written.
class JSONCoding {
  public:
    using Node = nlohmann::ordered_json;

    virtual ~JSONCoding() = default;
    // Fills the object from an object node; false means no object is built from this node.
    // Must never throw: the node comes from an untrusted file.
    virtual bool initWithJson(const Node& node) = 0;
    // Appends the object's members to an (empty) object node.
    virtual void encodeWithJson(Node& node) = 0;
};
