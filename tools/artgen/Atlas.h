#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/Canvas.h"

namespace artgen {

// One sprite sheet: named frames (already at 2x pixel density) packed on shelves, at the width
// that makes the smallest sheet, into "<name>.png"
// with a JSON-hash "<name>.json" beside it. A trimmed sheet stores each frame cut to its visible
// pixels, with the cut's place in the whole picture (spriteSourceSize) and the picture's size
// (sourceSize), so a sprite still lays the frame out on its whole canvas. A sheet whose pixels
// all come in 2 x 2 blocks (art drawn at half size) is stored at half size, marked "halfSize" in
// its meta; its rectangles and "size" are still those of the doubled picture.
class Atlas {
  public:
    static constexpr int kMaxSide = 4096;

    // Where a trimmed frame sits in its whole picture, in pixels.
    struct Cut {
        int x = 0, y = 0, w = 0, h = 0;
    };

    explicit Atlas(std::string name, bool trimmed = false) : name_(std::move(name)), trimmed_(trimmed) {}
    const std::string& name() const { return name_; }
    // `whole` keeps the frame uncut on a trimmed sheet (nine-slice pictures need their whole cell).
    void add(const std::string& frame, Canvas img, bool whole = false);
    size_t size() const { return frames_.size(); }
    // Packs and writes both files into dir; false when the frames do not fit or a file cannot be written.
    bool write(const std::string& dir) const;

    // The smallest box on even pixels (whole points at 2x) holding every pixel with any alpha; a
    // 2 x 2 box at the origin for a wholly transparent picture.
    static Cut visibleBox(const Canvas& img);

  private:
    struct Frame {
        std::string name;
        Canvas img;  // as stored: trimmed when the sheet is
        Cut cut;
        int sourceW, sourceH;
    };
    std::string name_;
    bool trimmed_;
    std::vector<Frame> frames_;
};

}  // namespace artgen
