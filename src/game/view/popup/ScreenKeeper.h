#pragma once
// The one screen of a kind for the run: kept in the run's instance scope,
// made on first use, disposed when the run ends, beside what the program
// gives the screen (`Host`).

#include <memory>

#include "game/util/Singleton.h"
#include "game/view/popup/Popup.h"

namespace dvk {

struct NoScreenHost {};

template <class Screen, class Host = NoScreenHost>
struct ScreenKeeper : Singleton<ScreenKeeper<Screen, Host>> {
    using Base = Singleton<ScreenKeeper<Screen, Host>>;
    explicit ScreenKeeper(typename Base::Guard g) : Base(g) {}
    ~ScreenKeeper() {
        if (screen) screen->dispose();
    }

    // The kept screen, made on first use.
    static std::shared_ptr<Screen> shared() {
        auto& keeper = Base::getInstance();
        if (!keeper.screen) keeper.screen = Popup::create<Screen>();
        return keeper.screen;
    }
    // Whether the run has made the screen (without making it).
    static bool made() { return Base::hasInstance() && Base::getInstance().screen; }

    Host host;
    std::shared_ptr<Screen> screen;
};

}  // namespace dvk
