#pragma once

#include <cstdint>

namespace engine {

// Intrusive reference count. A new object starts with one reference owned by its creator;
// `autorelease` hands that reference to the current pool, which drops it after the frame.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    uint32_t getReferenceCount() const { return refCount_; }

  protected:
    Ref() = default;

  private:
    uint32_t refCount_ = 1;
};

// Creates an object owned by the current autorelease pool (the usual `create` pattern).
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args) {
    T* obj = new T(static_cast<Args&&>(args)...);
    obj->autorelease();
    return obj;
}

}  // namespace engine
