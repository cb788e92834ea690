#pragma once
// Base of everything content can point at (nodes, components, assets).
// A `Ref<T>` outlives its object safely: it reads as empty once the object is gone.
#include <memory>

class Object {
public:
    Object() : _life(std::make_shared<Object*>(this)) {}
    virtual ~Object() { *_life = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Object*>& Life() const { return _life; }

private:
    std::shared_ptr<Object*> _life;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) _life = static_cast<const Object*>(object)->Life();
    }

    T* Get() const { return _life && *_life ? static_cast<T*>(*_life) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    std::shared_ptr<Object*> _life;
};
