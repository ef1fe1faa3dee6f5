#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// A texture that nodes are drawn into, at the content scale's density. Between begin and end,
// `visitNode` draws a node and its children with the node's own position taken in the texture's
// points (origin bottom-left). The texture holds its picture bottom-up, like a GL framebuffer:
// a sprite made from it shows it upright when flipped vertically (flip y or scale y −1). The node
// itself draws the picture upright at its place.
class RenderTexture : public Node {
  public:
    // Null when there is no drawing target or the size is not positive.
    static RenderTexture* create(float widthPoints, float heightPoints);

    bool begin();
    bool beginWithClear(Color4B color);
    void visitNode(Node* node);
    void end();
    void clear(Color4B color);

    Texture* getTexture() const { return texture_.get(); }
    // A sprite showing the texture upright (flipped in y), owned by this node.
    Sprite* getSprite() const { return sprite_; }

    void draw(Renderer& r, const AffineTransform& nodeToWorld) override;
    ~RenderTexture() override;

  private:
    RenderTexture() = default;
    RefPtr<Texture> texture_;
    Renderer* renderer_ = nullptr;
    Sprite* sprite_ = nullptr;  // retained
    bool active_ = false;
};

}  // namespace engine
