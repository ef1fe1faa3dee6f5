/*
 * Wraps an SDL texture handle and records each live object in a process-wide set, through which a
 * departing drawing target finds and destroys the handles it owns.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <set>

namespace engine {

namespace {
std::set<Texture*>& live() {
    // Never freed, so a texture destroyed during static destruction can still erase itself from
    // the set.
    static auto* s = new std::set<Texture*>();
    return *s;
}
}  // namespace

Texture::Texture(SDL_Texture* tex, int pixelsWide, int pixelsHigh, float density, const void* owner)
    : tex_(tex),
      pixelsWide_(pixelsWide),
      pixelsHigh_(pixelsHigh),
      density_(density > 0 ? density : 1),
      owner_(owner) {
    static unsigned long long made = 0;
    // Counting starts at 1, so no texture gets serial 0 at the start.
    serial_ = ++made;
    live().insert(this);
}

Texture::~Texture() {
    live().erase(this);
    if (tex_) SDL_DestroyTexture(tex_);
}

void Texture::detachAllOwnedBy(const void* owner) {
    for (Texture* t : live()) {
        // Clearing the handle keeps the destructor from destroying it again. The object stays in
        // the set, so the loop's iterators remain valid.
        if (t->owner_ == owner && t->tex_) {
            SDL_DestroyTexture(t->tex_);
            t->tex_ = nullptr;
        }
    }
}

}  // namespace engine
