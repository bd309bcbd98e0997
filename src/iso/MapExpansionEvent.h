#pragma once
// Sent when a block of land was bought; carries the chosen cover, if any.

#include "runtime/Event.h"

namespace dvk::iso {

class IsoExpansionCover;

class MapExpansionEvent : public Event {
public:
    static constexpr const char* SELECTED = "selected";
    explicit MapExpansionEvent(std::string type, IsoExpansionCover* cover = nullptr)
        : Event(std::move(type)), isoExpansionCover(cover) {}
    IsoExpansionCover* isoExpansionCover;
};

}  // namespace dvk::iso
