#pragma once
// An event dispatcher that remembers the listeners added through it, so that
// its owner can drop them all at once (popup and dialog queues, controllers,
// the background preloader). Listeners registered on the base dispatcher
// directly are not remembered and stay.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/EventDispatcher.h"

namespace dvk {

class EventManager : public EventDispatcher {
  public:
    EventManager() = default;

    // Records the listener under the type, then registers it. A capture
    // listener is recorded too but stays registered through
    // removeAllListeners, as only the non-capture registrations are removed.
    // The weak flag is accepted for the callers' sake; the handle owns the
    // listener either way.
    ListenerId addEventListener(std::string_view type, Listener listener, bool useCapture = false,
                                int priority = 0, bool useWeakReference = false);

    // Removes every recorded non-capture listener and forgets the record.
    void removeAllListeners();

    // Recorded listeners of a type (a listener added twice counts twice).
    std::size_t recordedCount(std::string_view type) const;

  private:
    struct Recorded {
        ListenerId id;
        bool capture;
    };
    std::map<std::string, std::vector<Recorded>, std::less<>> record_;
};

}  // namespace dvk
