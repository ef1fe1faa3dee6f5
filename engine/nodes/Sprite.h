#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <string>

namespace engine {

// Shows one picture: a sheet frame or a whole image. Its content size is the picture's untrimmed
// size in points; anchor (0.5, 0.5). Colour and opacity tint it; a missing picture draws nothing.
class Sprite : public Node {
  public:
    static Sprite* create();
    // From the image file `file` (through the texture cache).
    static Sprite* create(const std::string& file);
    // From the loaded frame of that name, else the image file of that name.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* tex);

    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setTexture(Texture* tex);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    // Swaps the picture for the frame (or file) of that name; keeps the old one when neither exists.
    void setDisplayFrameByName(const std::string& frameName) override;
    std::string getDisplayFrameName() const override { return frameName_; }

    void setFlipX(bool f) { flipX_ = f; }
    void setFlipY(bool f) { flipY_ = f; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setBlendMode(BlendMode b) { blend_ = b; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;
    // Draws the part of the picture inside `clip` (node space) only.
    void drawClipped(Renderer& r, const AffineTransform& nodeToWorld, const Rect& clip);

  protected:
    Sprite();
    Color4B tint() const { return Color4B(getDisplayedColor(), getDisplayedOpacity()); }

  private:
    void drawPart(Renderer& r, const AffineTransform& m, const Rect* clip);
    RefPtr<SpriteFrame> frame_;
    std::string frameName_;
    bool flipX_ = false, flipY_ = false;
    BlendMode blend_ = BlendMode::Normal;
};

// Groups sprites that share a sheet. Drawing needs no batching here, so it is a plain node that
// keeps the sheet's texture loaded.
class SpriteBatchNode : public Node {
  public:
    static SpriteBatchNode* create(const std::string& file, int capacity = 29);
    Texture* getTexture() const { return texture_.get(); }

  private:
    SpriteBatchNode() = default;
    RefPtr<Texture> texture_;
};

}  // namespace engine
