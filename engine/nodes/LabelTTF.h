#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/text/TextRasterizer.h"

#include <string>

namespace engine {

// Text in a TTF font found by name through the font map. Without dimensions the label is as big as
// its text; with dimensions the text wraps and is aligned inside that box. The text is drawn white
// and tinted by the label's colour, at the content scale's pixel density.
class LabelTTF : public Sprite {
  public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions, TextHAlignment hAlign,
                            TextVAlignment vAlign = TextVAlignment::Top);

    void setString(const std::string& text);
    const std::string& getString() const { return req_.text; }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return req_.fontName; }
    void setFontSize(float size);
    float getFontSize() const { return req_.fontSize; }
    // Lowers the font size in half-point steps, down to `smallest`, until the wrapped text fits
    // the label's box. Returns the size chosen.
    float shrinkToFit(float smallest);
    // Whether every drawn pixel of the wrapped text lies inside the label's box (always, without a
    // box).
    bool textFits() const { return TextRasterizer::inkFits(req_); }
    void setDimensions(Size box);
    Size getDimensions() const { return req_.box; }
    void setHorizontalAlignment(TextHAlignment a);
    TextHAlignment getHorizontalAlignment() const { return req_.hAlign; }
    void setVerticalAlignment(TextVAlignment a);
    TextVAlignment getVerticalAlignment() const { return req_.vAlign; }

    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;

  private:
    LabelTTF() = default;
    // Takes a changed request: renders the text now, or marks it for the next draw.
    void refresh();
    void render(Renderer* r);
    TextRasterizer::Request req_;
    bool pending_ = false;  // the picture is drawn at the next draw
};

}  // namespace engine
