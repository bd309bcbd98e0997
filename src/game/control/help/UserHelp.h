#pragma once
// One guided-help sequence: its steps by step id. Sequences built from the
// game database's tutorial rows are marked as tutorials.

#include <cstdint>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/control/help/UserHelpStep.h"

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
// Rows of a kind mostly list the same attributes in the same order, so the
// setters found for the last row are tried first.
template <class T>
void applyAttributes(T& target, const pugi::xml_node& element) {
    using Setter = typename FieldTable<T>::Setter;
    const auto& table = T::fields();
    thread_local std::vector<std::pair<std::string, const Setter*>> lastRow;
    Value text;  // one text buffer for all attributes
    std::size_t i = 0;
    for (pugi::xml_attribute attr = element.first_attribute(); attr;
         attr = attr.next_attribute(), ++i) {
        const char* name = attr.name();
        if (i == lastRow.size()) lastRow.emplace_back();
        auto& [seenName, set] = lastRow[i];
        // Compared without measuring the name first.
        std::size_t n = 0;
        while (n < seenName.size() && name[n] == seenName[n]) ++n;
        if (n != seenName.size() || name[n] != '\0') {
            seenName.assign(name);
            set = table.find(seenName);
        }
        text.assignString(attr.value());
        if (!set || !(*set)(target, text, FillSource::Xml))
            FieldTable<T>::logSkipped(name, FillSource::Xml, T::kClassName);
    }
}

}  // namespace dvk
