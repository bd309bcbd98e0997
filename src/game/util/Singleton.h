#pragma once
// The single-instance convention of the game's managers and controllers.
//
//   class MapConfig : public Singleton<MapConfig> {
//   public:
//       static constexpr const char* kClassName = "dvk::MapConfig";
//       explicit MapConfig(Guard g) : Singleton(g) {}
//   };
//   MapConfig::getInstance();
//
// getInstance() makes the one instance on first use, in the run's
// InstanceScope, which ends it with the run. Constructing another while one
// lives throws TavroSingletonError for the class (or the plain "Singleton!"
// error with SingletonFailure::Plain). destroyInstance() ends it early, for a
// restart within a run.

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "game/util/InstanceScope.h"
#include "game/util/TavroSingletonError.h"

namespace dvk {

enum class SingletonFailure { Tavro, Plain };

template <class T, SingletonFailure Failure = SingletonFailure::Tavro>
class Singleton {
public:
    // The permission to construct; getInstance passes one.
    struct Guard {};

    static T& getInstance() {
        if (T* t = current()) return *t;
        return adopt(new T(Guard{}));
    }
    static T& instance() { return getInstance(); }
    static bool hasInstance() { return current() != nullptr; }
    static void destroyInstance() { InstanceScope::active().erase(typeid(T)); }
    // Ends any instance and makes the one instance from the given arguments
    // (after the guard); for stores opened elsewhere and for tests.
    template <class... Args>
    static T& createInstance(Args&&... args) {
        destroyInstance();
        return adopt(new T(Guard{}, std::forward<Args>(args)...));
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    explicit Singleton(Guard) : home_(InstanceScope::active()) {
        if (home_.isLive(typeid(T))) {
            if constexpr (Failure == SingletonFailure::Plain) {
                throw SingletonError();
            } else {
                throw TavroSingletonError(className());
            }
        }
        home_.setLive(typeid(T), true);
    }
    ~Singleton() { home_.setLive(typeid(T), false); }

private:
    static T* current() { return static_cast<T*>(InstanceScope::active().find(typeid(T))); }
    static T& adopt(T* t) {
        InstanceScope::active().put(typeid(T), t, [](void* p) { delete static_cast<T*>(p); });
        return *t;
    }
    // The run the instance belongs to.
    InstanceScope& home_;

    static std::string className() {
        if constexpr (requires { T::kClassName; }) {
            return T::kClassName;
        } else {
            return typeid(T).name();
        }
    }
};

}  // namespace dvk
