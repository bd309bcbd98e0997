#pragma once
// Remembers the production screen built last, so that its cells reach it.
// Held weakly: a screen that closed and was let go reads as none.

#include <memory>

#include "game/util/Singleton.h"

namespace dvk {

class ProducePopup;

class ProducePopupManager : public Singleton<ProducePopupManager> {
public:
    static constexpr const char* kClassName = "dvk::ProducePopupManager";
    explicit ProducePopupManager(Guard g) : Singleton(g) {}

    std::shared_ptr<ProducePopup> currentlyPopup() const { return current_.lock(); }
    void setCurrentlyPopup(const std::shared_ptr<ProducePopup>& screen) { current_ = screen; }

private:
    std::weak_ptr<ProducePopup> current_;
};

}  // namespace dvk
