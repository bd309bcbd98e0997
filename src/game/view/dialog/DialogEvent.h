#pragma once
// What happens to one dialog; only OPEN and CLOSE are sent. `dialog` is the
// dialog concerned; the event does not bubble.

#include "runtime/Event.h"

namespace dvk {

class Dialog;

class DialogEvent : public Event {
public:
    static constexpr const char* CANCEL = "DialogEvent.CANCEL";
    static constexpr const char* CLOSE = "DialogEvent.CLOSE";
    static constexpr const char* FOCUS = "DialogEvent.FOCUS";
    static constexpr const char* INVITE = "DialogEvent.INVITE";
    static constexpr const char* OK = "DialogEvent.OK";
    static constexpr const char* OPEN = "DialogEvent.OPEN";
    static constexpr const char* SKIP = "DialogEvent.SKIP";

    DialogEvent(std::string type, Dialog* dialog) : Event(std::move(type)), dialog(dialog) {}
    Dialog* dialog;
};

class DialogManagerEvent : public Event {
public:
    static constexpr const char* QUEUE_EMPTY = "DialogManagerEvent.QUEUE_EMPTY";
    explicit DialogManagerEvent(std::string type) : Event(std::move(type)) {}
};

namespace DialogPriorities {
inline constexpr const char* IMMEDIATE = "DialogPriorities.IMMEDIATE";
inline constexpr const char* SEQUENTIAL = "DialogPriorities.SEQUENTIAL";
}  // namespace DialogPriorities

}  // namespace dvk
