#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Base of objects with shared ownership. A new one has a count of 1.
/// Counts are not atomic: an object may be made on any thread, but only one thread may use it at a time.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void retain() { ++_count; }
    void release();

    /// Gives up one reference at the end of the frame. Engine thread only.
    void autorelease();

    /// Keeps the object alive until the end of the frame, whoever lets go of it meanwhile.
    void keepForFrame();

    int referenceCount() const { return _count; }

protected:
    RefCounted() = default;

private:
    template <class T>
    friend class WeakPtr;

    std::weak_ptr<void> lifeToken();

    int _count = 1;
    std::shared_ptr<void> _lifeToken;
};

/// Releases everything that was autoreleased. The director calls it at the end of each frame.
void drainAutoreleasePool();

/// Holds one reference. A raw pointer to a counted object never does.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <std::derived_from<T> U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}

    ~RefPtr() {
        if (_object) _object->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    /// Takes over a reference that the caller owns, such as the one that `new` gives.
    static RefPtr adopt(T* object) {
        RefPtr result;
        result._object = object;
        return result;
    }

    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(std::nullptr_t) const { return _object == nullptr; }

    operator T*() const& { return _object; }
    /// A temporary may hold the last reference: keep it in a variable, or say `get()`.
    operator T*() const&& = delete;

private:
    T* _object = nullptr;
};

/// Refers to an object without keeping it alive, for callbacks that may come late.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : _object(object) {
        if (object) _life = object->lifeToken();
    }

    /// Null once the object is gone.
    T* get() const { return _life.expired() ? nullptr : _object; }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _life;
};

/// A new object whose only reference is the result.
template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args) {
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// A new object that lives to the end of the frame unless something takes hold of it.
template <class T, class... Args>
T* makeAuto(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    object->autorelease();
    return object;
}

}  // namespace engine
