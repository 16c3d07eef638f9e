#pragma once
// Weak references to engine objects. A destroyed object clears its life token,
// so every reference to it reads as null instead of dangling.
#include <memory>

namespace vz {

class Object;

/// Shared between an object and every reference to it; `object` is null once it is destroyed.
struct LifeToken {
    Object* object = nullptr;
};
using Life = std::shared_ptr<LifeToken>;

/// A reference to a component or behaviour T that lives on an object.
/// Reads as null once that object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target, Life life) : target_(target), life_(std::move(life)) {}
    T* get() const { return life_ && life_->object ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { target_ = nullptr; life_.reset(); }
    const Life& life() const { return life_; }

private:
    T* target_ = nullptr;
    Life life_;
};

}  // namespace vz
