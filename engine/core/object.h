#pragma once
// Every node and component is an Object with a slot in its world's object table. A Ref is a slot
// index and a generation: it reads as empty once its object is gone, in release builds too.
#include <cstdint>
#include <type_traits>

namespace engine {

class World;

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never a live slot
    std::uint32_t generation = 0;
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    World& GetWorld() const { return *world_; }
    // True from the call to Destroy until the end of the frame, when the object goes.
    bool IsDestroying() const { return destroying_; }

protected:
    Object();

private:
    friend class World;
    friend class Node;
    friend class Component;
    World* world_;
    ObjectId id_;
    bool destroying_ = false;
};

// Resolves an id in the current world; nullptr once the object is gone.
Object* FindObject(ObjectId id);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->Id() : ObjectId{}) {}
    Ref(T& object) : id_(static_cast<const Object&>(object).Id()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or nullptr once it has been destroyed (or was never set).
    T* Get() const { return static_cast<T*>(FindObject(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }
    // A Ref to whatever holds `id`; the caller vouches that it is a T.
    static Ref FromId(ObjectId id) {
        Ref ref;
        ref.id_ = id;
        return ref;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    ObjectId id_;
};

}  // namespace engine
