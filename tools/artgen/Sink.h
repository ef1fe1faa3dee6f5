#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/Atlas.h"
#include "tools/artgen/Canvas.h"

namespace artgen {

// Receives every picture the generators draw (at half size) and sends it, doubled, into the sheet
// being filled or into a loose file. Keeps half-size copies by family for the contact sheet on request.
class Sink {
  public:
    struct Family {
        std::string title;
        std::vector<std::pair<std::string, Canvas>> items;
    };

    Sink(std::string dir, bool keepGallery) : dir_(std::move(dir)), keep_(keepGallery) {}

    // Starts a new sheet; the previous one is written first. A trimmed sheet cuts each frame to
    // its visible pixels (for sprites only: nine-slice and digit pictures need their whole cells,
    // so they go in with putWhole or into loose files).
    void beginSheet(const std::string& name, bool trimmed = false);
    // Writes the open sheet, if any. False when a sheet or file could not be written.
    bool finish();
    void family(const std::string& title);
    void put(const std::string& frame, const Canvas& half);
    // A frame kept whole on a trimmed sheet: a nine-slice picture, whose draws need the whole cell.
    void putWhole(const std::string& frame, const Canvas& half);
    void loose(const std::string& file, const Canvas& half);
    bool ok() const { return ok_; }
    const std::string& dir() const { return dir_; }
    const std::vector<Family>& gallery() const { return gallery_; }
    void keep(const std::string& name, const Canvas& half);

  private:
    std::string dir_;
    bool keep_;
    bool ok_ = true;
    std::unique_ptr<Atlas> sheet_;
    std::vector<Family> gallery_;
};

}  // namespace artgen
