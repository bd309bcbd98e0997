#pragma once
// The loader's events, matched by their type texts. The target is the item
// (or batch) that sent them.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class TavroLoadEvent : public Event {
public:
    static constexpr const char* LOAD_COMPLETE = "TavroLoadEvent.LOAD_COMPLETE";
    static constexpr const char* LOAD_PROGRESS = "TavroLoadEvent.LOAD_PROGRESS";
    static constexpr const char* LOAD_START = "TavroLoadEvent.LOAD_START";

    TavroLoadEvent(std::string type, std::string url, double progress)
        : Event(std::move(type)), url(std::move(url)), progress(progress) {}

    std::string url;
    double progress;
};

class TavroLoadErrorEvent : public TavroLoadEvent {
public:
    static constexpr const char* LOAD_ERROR = "TavroLoadEvent.LOAD_ERROR";
    static constexpr const char* LOAD_SECURITY_ERROR = "TavroLoadEvent.LOAD_SECURITY_ERROR";

    TavroLoadErrorEvent(std::string type, std::string url, double progress, std::string error,
                        bool logAsError = true)
        : TavroLoadEvent(std::move(type), std::move(url), progress),
          error(std::move(error)),
          logAsError(logAsError) {}

    // A copy to send again from another dispatcher (logAsError is set).
    TavroLoadErrorEvent copy() const { return {type(), url, progress, error, true}; }
    // The sender's text, ", Error: " and the error.
    std::string toString() const;

    std::string error;
    bool logAsError;
};

class TavroLoadItemEvent : public Event {
public:
    static constexpr const char* LOAD_CANCEL = "TavroLoadItemEvent.LOAD_CANCEL";
    explicit TavroLoadItemEvent(std::string type) : Event(std::move(type)) {}
};

class TavroLoadPriorityEvent : public Event {
public:
    static constexpr const char* CHANGE = "PemuLoadPriorityEvent.CHANGE";
    explicit TavroLoadPriorityEvent(std::string type) : Event(std::move(type)) {}
};

}  // namespace dvk
