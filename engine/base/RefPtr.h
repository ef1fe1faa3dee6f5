#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Strong pointer to a Ref-derived object: retains on copy, releases on destruction.
template <typename T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : ptr_(p) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr_) {}
    RefPtr(RefPtr&& o) noexcept : ptr_(o.ptr_) { o.ptr_ = nullptr; }
    template <typename U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) {
        assign(o.ptr_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            reset();
            ptr_ = o.ptr_;
            o.ptr_ = nullptr;
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        assign(p);
        return *this;
    }
    RefPtr& operator=(std::nullptr_t) {
        reset();
        return *this;
    }

    void reset() {
        if (ptr_) {
            T* old = ptr_;
            ptr_ = nullptr;
            old->release();
        }
    }
    // Takes over a reference the caller already owns (e.g. from `new`), without retaining.
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.ptr_ = p;
        return r;
    }

    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    operator T*() const { return ptr_; }

  private:
    void assign(T* p) {
        if (p) p->retain();  // retain first: p may be the object we already hold
        T* old = ptr_;
        ptr_ = p;
        if (old) old->release();
    }
    T* ptr_ = nullptr;
};

}  // namespace engine
