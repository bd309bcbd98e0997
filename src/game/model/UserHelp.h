#pragma once
// One guided-help sequence: its steps by step id. Sequences built from the
// game database's tutorial rows are marked as tutorials.

#include <cstdint>
#include <map>
#include <pugixml.hpp>

#include "game/model/UserHelpStep.h"

namespace dvk {

struct UserHelp {
    static constexpr const char* kClassName = "UserHelp";

    std::int32_t id = 0;
    std::map<std::int32_t, UserHelpStep> steps;
    bool isTutorial = false;

    UserHelp() = default;
    // A help from a `help` element: its `id` and each `step` child.
    explicit UserHelp(const pugi::xml_node& element);

    // Adds the step of one element (by attribute name), replacing a step with the same id.
    const UserHelpStep& pushStep(const pugi::xml_node& stepElement);
    const UserHelpStep& pushStep(UserHelpStep step);
    // The step, or nullptr.
    const UserHelpStep* getStepById(std::int32_t stepId) const;
};

// Fills a record from the attributes of an element, in document order.
template <class T>
void applyAttributes(T& target, const pugi::xml_node& element) {
    const auto& table = T::fields();
    for (const auto& attr : element.attributes()) {
        Value text{std::string_view(attr.value())};
        if (!table.apply(target, attr.name(), text, FillSource::Xml))
            FieldTable<T>::logSkipped(attr.name(), FillSource::Xml, T::kClassName);
    }
}

}  // namespace dvk
