#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference per `autorelease` call until `drain`, which the director runs after each
// frame. Pools nest: a pushed pool becomes current until it is popped (and drained).
class AutoreleasePool {
  public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    void add(Ref* obj);
    void drain();
    bool contains(const Ref* obj) const;
    size_t size() const { return objects_.size(); }

    // The innermost live pool; a process-wide base pool exists from first use.
    static AutoreleasePool& current();

  private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
