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
// Rows of a kind mostly list the same attributes in the same order, so the
// setters found for the last row are tried first.
template <class T>
void applyAttributes(T& target, const pugi::xml_node& element) {
    using Table = FieldTable<T>;
    struct Seen {
        std::string name;
        const typename Table::TextField* text = nullptr;
        const typename Table::Setter* set = nullptr;  // when there is no text setter
    };
    const auto& table = T::fields();
    thread_local std::vector<Seen> lastRow;
    Value text;  // one text buffer for the attributes without a text setter
    std::size_t i = 0;
    for (pugi::xml_attribute attr = element.first_attribute(); attr;
         attr = attr.next_attribute(), ++i) {
        const char* name = attr.name();
        if (i == lastRow.size()) lastRow.emplace_back();
        Seen& seen = lastRow[i];
        // Compared in place: names are short, a library call costs more.
        const char* a = name;
        const char* b = seen.name.c_str();
        while (*a == *b && *a != '\0') ++a, ++b;
        if (*a != *b) {
            seen.name.assign(name);
            seen.text = table.findText(seen.name);
            seen.set = seen.text ? nullptr : table.find(seen.name);
        }
        bool applied;
        if (seen.text) {
            applied = (*seen.text)(target, std::string_view(attr.value()));
        } else if (seen.set) {
            text.assignString(attr.value());
            applied = (*seen.set)(target, text, FillSource::Xml);
        } else {
            applied = false;
        }
        if (!applied) Table::logSkipped(name, FillSource::Xml, T::kClassName);
    }
}

}  // namespace dvk
