#pragma once

#include "model/SaveJson.h"

// How model objects (world, floor, product, person) write themselves into the save document and
// read themselves back, on the save file's own tree: decoding reads a node of a parsed SaveJson
// document, encoding writes one object to the save writer, members in the file's order.
class JSONCoding {
  public:
    using Doc = SaveJson;
    using Node = SaveJson::Value;
    using Writer = SaveJson::Writer;

    virtual ~JSONCoding() = default;
    // Fills the object from an object node of `doc`; false means no object is built from this node.
    // Must never throw: the node comes from an untrusted file.
    virtual bool initWithJson(const Doc& doc, const Node& node) = 0;
    // Writes the object as one JSON object.
    virtual void encodeWithJson(Writer& out) = 0;
};
