// Frames per second of a busy screen: 200 textured 254 × 132-point sprites and 50 labels on a
// 320 × 480-point headless surface, at content scale 1 and 2.
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontCache.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

using namespace engine;

// Builds one fixed scene outside the timed loop, then measures drawing it again and again: begin a
// frame, walk the node tree, flush. Nothing moves between frames. The benchmark argument is the
// content scale, and teardown lets go of the nodes, fonts and texture before the renderer.
static void BM_DrawBusyScreen(benchmark::State& state) {
    const float scale = (float)state.range(0);
    std::unique_ptr<SdlRenderer> r(SdlRenderer::createHeadless({320, 480}, scale));
    Renderer::setCurrent(r.get());
    FontCache::instance().setFace("bench", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0});

    // 2x art: 508 × 264 pixels with alpha, made in memory
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 508, 264, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < img->h; ++y)
        for (int x = 0; x < img->w; ++x) {
            uint8_t* p = (uint8_t*)img->pixels + y * img->pitch + x * 4;
            // Alpha is 128 where x + y divides by 7, as at (3, 4), so the picture can't pass as
            // opaque.
            p[0] = (uint8_t)x, p[1] = (uint8_t)y, p[2] = 128, p[3] = (x + y) % 7 ? 255 : 128;
        }
    // Density 2 makes 508 × 264 pixels measure 254 × 132 points.
    RefPtr<Texture> tex = r->createTexture(img, 2);
    SDL_FreeSurface(img);

    Node* root = Node::create();
    root->retain();
    for (int i = 0; i < 200; ++i) {
        Sprite* s = Sprite::createWithTexture(tex.get());
        // Multiply and wrap scatters the sprites the same way every run: number 10 lands at (50,
        // 50).
        s->setPosition((float)(i * 37 % 320), (float)(i * 53 % 480));
        root->addChild(s);
    }
    for (int i = 0; i < 50; ++i) {
        LabelTTF* l = LabelTTF::create("Label " + std::to_string(i), "bench", 14);
        l->setPosition((float)(i * 61 % 320), (float)(i * 97 % 480));
        root->addChild(l);
    }
    for (auto _ : state) {
        r->beginFrame({0, 0, 0, 255});
        root->visit(*r, AffineTransform::identity());
        // Inside the loop, so that drawing still queued counts towards its own frame.
        r->flush();
    }
    state.counters["fps"] = benchmark::Counter((double)state.iterations(), benchmark::Counter::kIsRate);
    root->release();
    FontCache::instance().closeAll();
    // Dropped ahead of the renderer, since SDL destroys a renderer's textures along with it.
    tex = nullptr;
    r.reset();
}
BENCHMARK(BM_DrawBusyScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
