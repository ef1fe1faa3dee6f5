#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace artgen {

// One straight (non-premultiplied) RGBA colour.
struct Col {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

Col rgb(uint32_t hex);
Col rgba(uint32_t hex, uint8_t alpha);
Col withAlpha(Col c, uint8_t alpha);
Col shade(Col c, float f);  // f < 1 darkens towards black, f > 1 lightens towards white
Col mix(Col a, Col b, float t);

struct P {
    float x, y;
};

// An RGBA pixel buffer with the small set of drawing operations the art needs. Coordinates are in
// pixels, y down; a shape covers every pixel whose centre lies inside it, so art drawn at half size
// stays crisp when scaled up by two.
class Canvas {
  public:
    Canvas() = default;
    Canvas(int w, int h);

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    Col get(int x, int y) const;
    void set(int x, int y, Col c);
    void plot(int x, int y, Col c);  // blends c over the pixel
    const std::vector<Col>& pixels() const { return px_; }

    void clear(Col c);
    void rect(float x, float y, float w, float h, Col c);
    void frame(float x, float y, float w, float h, Col c, float t = 1);
    void round(float x, float y, float w, float h, float r, Col c);
    void roundFrame(float x, float y, float w, float h, float r, Col c, float t = 1);
    void ellipse(float cx, float cy, float rx, float ry, Col c);
    void circle(float cx, float cy, float r, Col c) { ellipse(cx, cy, r, r, c); }
    void ring(float cx, float cy, float rx, float ry, float t, Col c);
    // Part of a ring between two angles in degrees (0 = right, 90 = down).
    void arc(float cx, float cy, float r, float t, float a0, float a1, Col c);
    // Filled pie slice between two angles in degrees.
    void pie(float cx, float cy, float r, float a0, float a1, Col c);
    void line(float x0, float y0, float x1, float y1, float t, Col c);
    void poly(std::initializer_list<P> pts, Col c);
    void poly(const std::vector<P>& pts, Col c);
    void vgrad(float x, float y, float w, float h, Col top, Col bottom);
    void hgrad(float x, float y, float w, float h, Col left, Col right);
    void star(float cx, float cy, float r, float inner, int points, Col c, float rotDeg = -90);

    // Composites src with its top-left corner at (x, y).
    void blit(const Canvas& src, int x, int y, float alpha = 1);
    // Composites src scaled by s (area-averaged when shrinking, nearest when growing), top-left at (x, y).
    void blitScaled(const Canvas& src, float x, float y, float s, float alpha = 1);
    // Composites src rotated by deg (clockwise) about its pivot (px, py), the pivot landing on (x, y).
    void blitRotated(const Canvas& src, float px, float py, float deg, float x, float y);

    // Paints c on every transparent pixel that touches an opaque one (4-neighbourhood).
    void outline(Col c, uint8_t threshold = 40);
    // Darkens opaque pixels whose lower-right neighbour is transparent: a cheap drop of light.
    void edgeShade(float f);
    void flipH();
    // Multiplies the colour of every pixel by c (keeps alpha).
    void tint(Col c);
    void fade(float alpha);

    Canvas scaled2() const;
    // Whether every aligned 2 x 2 block is one colour (the picture is another one doubled), and
    // that picture: every second pixel of every second row.
    bool isDoubled() const;
    Canvas halved() const;
    Canvas crop(int x, int y, int w, int h) const;

  private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    int w_ = 0, h_ = 0;
    std::vector<Col> px_;
};

// A small deterministic generator (xorshift); every picture seeds its own from its name.
class Rng {
  public:
    explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
    static Rng of(const std::string& name);
    uint32_t next();
    int range(int lo, int hi);  // inclusive
    float unit();

  private:
    uint32_t s_;
};

}  // namespace artgen
