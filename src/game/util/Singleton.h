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
// getInstance() makes the one instance on first use. Constructing another
// while one lives throws TavroSingletonError for the class (or the plain
// "Singleton!" error with SingletonFailure::Plain). destroyInstance() ends it,
// for orderly shutdown and for tests that need a fresh one.

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "game/util/TavroSingletonError.h"

namespace dvk {

enum class SingletonFailure { Tavro, Plain };

template <class T, SingletonFailure Failure = SingletonFailure::Tavro>
class Singleton {
  public:
    // The permission to construct; getInstance passes one.
    struct Guard {};

    static T& getInstance() {
        auto& slot = instanceSlot();
        if (!slot) slot.reset(new T(Guard{}));
        return *slot;
    }
    static T& instance() { return getInstance(); }
    static bool hasInstance() { return static_cast<bool>(instanceSlot()); }
    static void destroyInstance() { instanceSlot().reset(); }
    // Ends any instance and makes the one instance from the given arguments
    // (after the guard); for stores opened elsewhere and for tests.
    template <class... Args>
    static T& createInstance(Args&&... args) {
        auto& slot = instanceSlot();
        slot.reset();
        slot.reset(new T(Guard{}, std::forward<Args>(args)...));
        return *slot;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

  protected:
    explicit Singleton(Guard) {
        if (alive()) {
            if constexpr (Failure == SingletonFailure::Plain) {
                throw SingletonError();
            } else {
                throw TavroSingletonError(className());
            }
        }
        alive() = true;
    }
    ~Singleton() { alive() = false; }

  private:
    static std::unique_ptr<T>& instanceSlot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
    static bool& alive() {
        static bool flag = false;
        return flag;
    }
    static std::string className() {
        if constexpr (requires { T::kClassName; }) {
            return T::kClassName;
        } else {
            return typeid(T).name();
        }
    }
};

}  // namespace dvk
