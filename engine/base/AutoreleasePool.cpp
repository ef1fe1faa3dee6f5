#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

namespace {
// Never destroyed, like the base pool: objects still pooled at exit stay reachable (no leak
// reports) and nothing is released during static destruction.
std::vector<AutoreleasePool*>& poolStack() {
    static auto* stack = new std::vector<AutoreleasePool*>();
    return *stack;
}
}  // namespace

AutoreleasePool::AutoreleasePool() {
    poolStack().push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    drain();
    auto& stack = poolStack();
    auto it = std::find(stack.begin(), stack.end(), this);
    if (it != stack.end()) stack.erase(it);
}

void AutoreleasePool::add(Ref* obj) {
    objects_.push_back(obj);
}

void AutoreleasePool::drain() {
    // Releasing may autorelease more objects into this pool; keep going until it is empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        batch.swap(objects_);
        for (Ref* obj : batch) obj->release();
    }
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return std::find(objects_.begin(), objects_.end(), obj) != objects_.end();
}

AutoreleasePool& AutoreleasePool::current() {
    auto& stack = poolStack();
    if (stack.empty()) {
        // Base pool for the whole process; intentionally never destroyed.
        static AutoreleasePool* base = new AutoreleasePool();
        (void)base;
    }
    return *stack.back();
}

}  // namespace engine
