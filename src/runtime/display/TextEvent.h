#pragma once
// A click on an "event:" link of a text field; bubbles.

#include <string>

#include "runtime/Event.h"

namespace dvk {

class TextEvent : public Event {
public:
    static constexpr const char* LINK = "link";
    TextEvent(std::string type, std::string text) : Event(std::move(type)), text(std::move(text)) {}
    std::string text;  // the link target after "event:"
};

}  // namespace dvk
