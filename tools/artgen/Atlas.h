#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

// One sprite sheet: named frames (already at 2x pixel density) packed on shelves into "<name>.png"
// with a JSON-hash "<name>.json" beside it.
class Atlas {
  public:
    static constexpr int kMaxSide = 4096;

    explicit Atlas(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void add(const std::string& frame, Canvas img);
    size_t size() const { return frames_.size(); }
    // Packs and writes both files into dir; false when the frames do not fit or a file cannot be written.
    bool write(const std::string& dir) const;

  private:
    std::string name_;
    std::vector<std::pair<std::string, Canvas>> frames_;
};

}  // namespace artgen
