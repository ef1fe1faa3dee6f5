// How close a tower frame comes to the cheapest drawing of the same pixels. One steady frame of a
// 1000-floor tower with people (as in bench_frame) is recorded as a list of draws; the replay
// draws that list onto a bare SDL surface with the cheapest call for each draw: an opaque
// rectangle is copied without blending, every other picture is blended from a source made
// beforehand at its drawn size, colour and angle, a solid fill is a plain fill.
//
//   BM_GameFrame     the game's frame: the tick and the draw, as bench_frame
//   BM_CheapestDraw  the replay of its draw list
//   BM_CheapestDrawOwnBlits  the same replay through the engine's own screen blits
//
// Instruction counts, load-independent (bench/replay_ratio.sh runs both and prints the ratio):
//   valgrind --tool=callgrind --toggle-collect='benchGameFrame*' bench_replay --benchmark_filter=Game
// The replay's output is compared with the game's screen: `differing_pct` counts the pixels that
// differ (only the pictures the replay stands in for, scaled, turned or tinted, may).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "BenchScene.h"
#include "engine/backend/sdl/ScreenBlits.h"
#include "engine/base/Random.h"
#include "engine/render/SurfaceOpacity.h"

namespace {

using engine::Color4B;
using engine::Quad;
using engine::Rect;
using engine::SurfaceOpacity;
using engine::Texture;

// Passes every draw on to the screen and keeps a list of those that land on it.
class Recorder : public engine::Renderer {
  public:
    struct Draw {
        Texture* tex;  // null for a fill
        Rect src;
        Quad quad;
        Color4B tint;
        engine::BlendMode blend;
    };
    explicit Recorder(engine::SdlRenderer& inner) : inner_(inner) {}
    std::vector<Draw> draws;

    void drawTexture(Texture* tex, const Rect& src, const Quad& where, Color4B tint, engine::BlendMode blend,
                     bool opaque) override {
        if (depth_ == 0 && tex && tint.a > 0) draws.push_back({tex, src, where, tint, blend});
        inner_.drawTexture(tex, src, where, tint, blend, opaque);
    }
    void fillQuad(const Quad& where, Color4B color, engine::BlendMode blend) override {
        if (depth_ == 0 && color.a > 0) draws.push_back({nullptr, {}, where, color, blend});
        inner_.fillQuad(where, color, blend);
    }
    void clear(Color4B color) override { inner_.clear(color); }
    float getContentScale() const override { return inner_.getContentScale(); }
    engine::Size getTargetSize() const override { return inner_.getTargetSize(); }
    bool pushTarget(Texture* target) override {
        const bool ok = inner_.pushTarget(target);
        depth_ += ok;
        return ok;
    }
    void popTarget() override {
        if (depth_ > 0) --depth_;
        inner_.popTarget();
    }
    engine::RefPtr<Texture> createTexture(SDL_Surface* surface, float density) override {
        return inner_.createTexture(surface, density);
    }
    engine::RefPtr<Texture> createTargetTexture(int w, int h) override {
        return inner_.createTargetTexture(w, h);
    }
    SDL_Surface* readScreen() override { return inner_.readScreen(); }

  private:
    engine::SdlRenderer& inner_;
    int depth_ = 0;
};

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface argb(int w, int h) {
    return Surface(
        SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
}

bool allOpaque(const SDL_Surface* s, const SDL_Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = r.x; x < r.x + r.w; ++x)
            if ((row[x] >> 24) != 255) return false;
    }
    return true;
}

// The draw list made ready for the cheapest replay: every source exists at its drawn size.
struct Replay {
    struct Step {
        SDL_Surface* src;  // null: a solid fill of `color`
        SDL_Rect from, to;
        Uint32 color = 0;
    };
    std::vector<Surface> owned;
    std::map<Texture*, Surface> copies;  // the game's textures as surfaces, read once
    std::vector<Step> steps;
    int copied = 0, blended = 0, premade = 0, filled = 0;

    SDL_Surface* pixelsOf(Texture* tex) {
        auto it = copies.find(tex);
        if (it != copies.end()) return it->second.get();
        Surface s = argb(tex->getPixelsWide(), tex->getPixelsHigh());
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(tex->getHandle(), nullptr, &pixels, &pitch) == 0) {
            SDL_ConvertPixels(s->w, s->h, SDL_PIXELFORMAT_ARGB8888, pixels, pitch, SDL_PIXELFORMAT_ARGB8888,
                              s->pixels, s->pitch);
            SDL_UnlockTexture(tex->getHandle());
        }
        SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
        return copies.emplace(tex, std::move(s)).first->second.get();
    }
    // A second view of the same pixels that is copied rather than blended.
    SDL_Surface* copyView(SDL_Surface* s) {
        Surface v(SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, s->w, s->h, 32, s->pitch,
                                                     SDL_PIXELFORMAT_ARGB8888));
        SDL_SetSurfaceBlendMode(v.get(), SDL_BLENDMODE_NONE);
        owned.push_back(std::move(v));
        return owned.back().get();
    }

    void build(const std::vector<Recorder::Draw>& draws, const engine::Letterbox& fit) {
        std::map<SDL_Surface*, SDL_Surface*> views;
        for (const Recorder::Draw& d : draws) {
            const engine::Vec2 pts[4] = {fit.toOutput(d.quad.tl), fit.toOutput(d.quad.tr),
                                         fit.toOutput(d.quad.bl), fit.toOutput(d.quad.br)};
            float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
            for (const auto& p : pts)
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
            SDL_Rect to{(int)std::lround(x0), (int)std::lround(y0), (int)std::lround(x1 - x0),
                        (int)std::lround(y1 - y0)};
            if (to.w <= 0 || to.h <= 0) continue;
            const bool white = d.tint.r == 255 && d.tint.g == 255 && d.tint.b == 255 && d.tint.a == 255;
            if (!d.tex) {
                if (d.tint.a == 255 && d.blend == engine::BlendMode::Normal) {
                    steps.push_back(
                        {nullptr, {}, to, (Uint32)(0xff000000u | d.tint.r << 16 | d.tint.g << 8 | d.tint.b)});
                    ++filled;
                    continue;
                }
            }
            SDL_Rect from{(int)d.src.origin.x, (int)d.src.origin.y, (int)d.src.size.width,
                          (int)d.src.size.height};
            const bool upright = std::fabs(pts[0].y - pts[1].y) < 0.01f && pts[0].x < pts[1].x &&
                                 pts[0].y < pts[2].y && std::fabs(pts[0].x - pts[2].x) < 0.01f;
            if (std::getenv("BENCH_LIST"))  // the draw list, to see which draws are not plain copies
                std::fprintf(stderr, "%s%s %dx%d -> %dx%d at %d,%d tint %d,%d,%d,%d%s%s\n",
                             d.tex ? "tex" : "fill",
                             d.tex && SurfaceOpacity::isOpaque(pixelsOf(d.tex), &from) ? " opaque" : "",
                             from.w, from.h, to.w, to.h, to.x, to.y, d.tint.r, d.tint.g, d.tint.b, d.tint.a,
                             upright ? "" : " turned/flipped",
                             d.blend == engine::BlendMode::Additive ? " additive" : "");
            if (d.tex && upright && white && d.blend == engine::BlendMode::Normal && from.w == to.w &&
                from.h == to.h) {
                SDL_Surface* s = pixelsOf(d.tex);
                if (allOpaque(s, from)) {
                    SDL_Surface*& v = views[s];
                    if (!v) v = copyView(s);
                    steps.push_back({v, from, to});
                    ++copied;
                } else {
                    steps.push_back({s, from, to});
                    ++blended;
                }
                continue;
            }
            // Scaled, turned, tinted or a see-through fill: its pixels made beforehand at their size.
            Surface made = argb(to.w, to.h);
            if (d.tex) {
                SDL_Surface* s = pixelsOf(d.tex);
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_Rect all{0, 0, to.w, to.h};
                SDL_BlitScaled(s, &from, made.get(), &all);
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            } else {
                SDL_FillRect(made.get(), nullptr, 0xffffffffu);
            }
            Uint32* px = static_cast<Uint32*>(made->pixels);
            for (int i = 0; i < made->w * made->h; ++i) {
                const Uint32 p = px[i];
                const Uint32 a = (p >> 24) * d.tint.a / 255, r = ((p >> 16) & 255) * d.tint.r / 255,
                             g = ((p >> 8) & 255) * d.tint.g / 255, b = (p & 255) * d.tint.b / 255;
                px[i] = a << 24 | r << 16 | g << 8 | b;
            }
            SDL_Rect all{0, 0, to.w, to.h};
            SDL_SetSurfaceBlendMode(made.get(), d.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD
                                                : allOpaque(made.get(), all)           ? SDL_BLENDMODE_NONE
                                                                                       : SDL_BLENDMODE_BLEND);
            steps.push_back({made.get(), all, to});
            owned.push_back(std::move(made));
            ++premade;
        }
    }

    void draw(SDL_Surface* target) const {
        SDL_FillRect(target, nullptr, 0xff000000u);
        for (const Step& s : steps) {
            SDL_Rect to = s.to;
            if (!s.src)
                SDL_FillRect(target, &to, s.color);
            else
                SDL_BlitSurface(s.src, &s.from, target, &to);
        }
    }
};

// The same list through the engine's own screen blits (its row loops, and the parts that later
// copies cover left out): how far the game is from its own cheapest drawing.
void drawOwn(const Replay& replay, engine::ScreenBlits& blits, SDL_Surface* target) {
    blits.fill(0xff000000u);
    for (const Replay::Step& s : replay.steps) {
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        if (s.src) SDL_GetSurfaceBlendMode(s.src, &mode);
        if (s.src && mode == SDL_BLENDMODE_NONE) {
            blits.copy(s.src, s.from, s.to.x, s.to.y, nullptr);
        } else if (s.src && mode == SDL_BLENDMODE_BLEND) {
            blits.blend(s.src, s.from, s.to.x, s.to.y, nullptr);
        } else {
            blits.flush();
            SDL_Rect to = s.to;
            if (!s.src)
                SDL_FillRect(target, &to, s.color);
            else
                SDL_BlitSurface(s.src, &s.from, target, &to);
        }
    }
    blits.flush();
}

struct Frames {
    long game = 0, replay = 0, own = 0;
    ~Frames() { std::fprintf(stderr, "frames: game %ld, replay %ld, own %ld\n", game, replay, own); }
} frames;

// The frame bodies, not inlined, so callgrind can count only them (--toggle-collect).
__attribute__((noinline)) void benchGameFrame(benchscene::Stage& stage) {
    engine::Director::getInstance()->step(1.0f / 60);
    stage.drawFrame();
    ++frames.game;
}

__attribute__((noinline)) void benchReplayFrame(const Replay& replay, SDL_Surface* target) {
    replay.draw(target);
    ++frames.replay;
}

__attribute__((noinline)) void benchOwnFrame(const Replay& replay, engine::ScreenBlits& blits,
                                             SDL_Surface* target) {
    drawOwn(replay, blits, target);
    ++frames.own;
}

// A 1000-floor tower with two residents in every apartment, 80 s into play, the last 10 s of it
// drawn as in the game: the first frames make every picture the screen keeps (labels, scaled
// copies, limbs at each angle they swing through), and a steady frame only makes those that came
// into view since.
struct Steady {
    engine::AutoreleasePool pool;
    benchscene::Stage stage;
    engine::RefPtr<TarnWorld> world;
    Steady() {
        engine::Random::seed(1);  // the same people in the same places in both halves and every run
        world = benchscene::tallTower(1000, 2);
        stage.play(world);
        stage.run(70 * 60, false);
        stage.run(10 * 60, true);
    }
    // Steps and draws one more frame, noting its draws into `replay`; the game's screen of it.
    SDL_Surface* recordFrame(Replay& replay) {
        engine::Director::getInstance()->step(1.0f / 60);
        Recorder rec(*stage.screen);
        stage.screen->beginFrame({0, 0, 0, 255});
        engine::Director::getInstance()->drawScene(rec);
        stage.screen->flush();
        replay.build(rec.draws, stage.screen->getLetterbox());
        return stage.screen->readScreen();
    }
    ~Steady() {
        engine::Director::getInstance()->reset();
        world = nullptr;
    }
};

void BM_GameFrame(benchmark::State& state) {
    Steady steady;
    for (auto _ : state) benchGameFrame(steady.stage);
}

double differingPercent(SDL_Surface* a, SDL_Surface* b) {
    long differ = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
            const Uint8* q = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
            differ += p[0] != q[0] || p[1] != q[1] || p[2] != q[2] || p[3] != q[3];
        }
    return 100.0 * differ / (a->w * a->h);
}

void BM_CheapestDraw(benchmark::State& state) {
    Steady steady;
    Replay replay;
    SDL_Surface* game = steady.recordFrame(replay);
    if (const char* shot = std::getenv("BENCH_SHOT"))
        IMG_SavePNG(game, shot);  // the game's frame, to compare
    Surface target = argb(game->w, game->h);
    for (auto _ : state) benchReplayFrame(replay, target.get());
    Surface mine(SDL_ConvertSurfaceFormat(target.get(), SDL_PIXELFORMAT_RGBA32, 0));
    state.counters["differing_pct"] = differingPercent(game, mine.get());
    state.counters["copied"] = replay.copied;
    state.counters["blended"] = replay.blended;
    state.counters["premade"] = replay.premade;
    state.counters["filled"] = replay.filled;
    SDL_FreeSurface(game);
}

// The game's frame is drawn from the same pictures in the same order as this; its pixels must be
// the replay's.
void BM_CheapestDrawOwnBlits(benchmark::State& state) {
    Steady steady;
    Replay replay;
    SDL_Surface* game = steady.recordFrame(replay);
    Surface target = argb(game->w, game->h), sdl = argb(game->w, game->h);
    replay.draw(sdl.get());
    engine::ScreenBlits blits(target.get());
    for (auto _ : state) benchOwnFrame(replay, blits, target.get());
    int differ = 0;
    for (int y = 0; y < target->h; ++y)
        differ += std::memcmp(static_cast<uint8_t*>(target->pixels) + y * target->pitch,
                              static_cast<uint8_t*>(sdl->pixels) + y * sdl->pitch, target->w * 4) != 0;
    state.counters["rows_unlike_replay"] = differ;
    state.counters["hidden_pct"] =
        100.0 * blits.pixelsHidden() / std::max(1LL, blits.pixelsHidden() + blits.pixelsDrawn());
    SDL_FreeSurface(game);
}

}  // namespace

BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_CheapestDraw)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_CheapestDrawOwnBlits)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
