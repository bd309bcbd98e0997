#pragma once
// What happens to one popup: shown, closed, or answered by one of its
// standard buttons. `popup` is the popup concerned; the event does not bubble.

#include "runtime/Event.h"

namespace dvk {

class Popup;

class PopupEvent : public Event {
public:
    static constexpr const char* OPEN = "PopupEvent.OPEN";
    static constexpr const char* CLOSE = "PopupEvent.CLOSE";
    static constexpr const char* OK = "PopupEvent.OK";
    static constexpr const char* CANCEL = "PopupEvent.CANCEL";
    static constexpr const char* SKIP = "PopupEvent.SKIP";
    static constexpr const char* FOCUS = "PopupEvent.FOCUS";
    static constexpr const char* INVITE = "PopupEvent.INVITE";

    PopupEvent(std::string type, Popup* popup) : Event(std::move(type)), popup(popup) {}
    Popup* popup;
};

// The manager has nothing open and nothing waiting.
class PopupManagerEvent : public Event {
public:
    static constexpr const char* QUEUE_EMPTY = "PopupManagerEvent.QUEUE_EMPTY";
    explicit PopupManagerEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace dvk
