#pragma once
// A cell of a list was chosen; carries the cell's entry. Neither bubbles
// nor can be cancelled.

#include <memory>
#include <string>

#include "runtime/Event.h"

namespace dvk {

class GameListEvent : public Event {
public:
    static constexpr const char* LISTITEMSELECTED = "GameListEvent.LISTITEMSELECTED";

    explicit GameListEvent(std::string type, Value data = {})
        : Event(std::move(type), std::move(data)) {}
    // Same type, same data.
    std::unique_ptr<GameListEvent> clone() const {
        return std::make_unique<GameListEvent>(type(), data());
    }
};

}  // namespace dvk
