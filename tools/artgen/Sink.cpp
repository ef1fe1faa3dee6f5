/*
 * Sends each picture, doubled, to the open sheet or, when none is open, to a loose file, and
 * optionally keeps the half-size original in a gallery. Opening a sheet closes the one before it,
 * so the last sheet is written only when finish is called after the final picture.
 */
#include "tools/artgen/Sink.h"

#include "tools/artgen/Png.h"

namespace artgen {

void Sink::beginSheet(const std::string& name, bool trimmed) {
    finish();
    sheet_ = std::make_unique<Atlas>(name, trimmed);
}

bool Sink::finish() {
    if (sheet_) {
        // ok_ is not set back to true, so one failure makes later finish calls return false too.
        if (!sheet_->write(dir_)) ok_ = false;
        sheet_.reset();
    }
    return ok_;
}

void Sink::family(const std::string& title) {
    if (keep_) gallery_.push_back(Family{title, {}});
}

void Sink::keep(const std::string& name, const Canvas& half) {
    if (!keep_) return;
    if (gallery_.empty()) gallery_.push_back(Family{"misc", {}});
    gallery_.back().items.emplace_back(name, half);
}

void Sink::put(const std::string& frame, const Canvas& half) {
    if (!sheet_) {
        loose(frame, half);
        return;
    }
    sheet_->add(frame, half.scaled2());
    keep(frame, half);
}

void Sink::putWhole(const std::string& frame, const Canvas& half) {
    if (!sheet_) {
        loose(frame, half);
        return;
    }
    sheet_->add(frame, half.scaled2(), true);
    keep(frame, half);
}

void Sink::loose(const std::string& file, const Canvas& half) {
    if (!savePng(half.scaled2(), dir_ + "/" + file, PngRows::Unfiltered)) ok_ = false;
    keep(file, half);
}

}  // namespace artgen
