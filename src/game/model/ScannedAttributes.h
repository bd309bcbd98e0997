#pragma once
// Filling a record from the attributes of a row read by DatabaseXml, by the
// same rules as from a parsed element (see applyAttributes in UserHelp.h).

#include <span>
#include <string>
#include <vector>

#include "game/model/DatabaseXml.h"
#include "runtime/FieldTable.h"

namespace dvk {

// Rows of a kind mostly list the same attributes in the same order, so the
// setters found for the last row are tried first; `sameNames` says that the
// last row filled had these names, in this order, and nothing is compared.
template <class T>
void applyAttributes(T& target, std::span<const XmlAttribute> attributes, bool sameNames = false) {
    using Table = FieldTable<T>;
    struct Seen {
        std::string name;
        const typename Table::TextField* text = nullptr;
        const typename Table::Setter* set = nullptr;  // when there is no text setter
    };
    const auto& table = T::fields();
    thread_local std::vector<Seen> lastRow;
    if (lastRow.size() < attributes.size()) lastRow.resize(attributes.size());
    Value text;  // one text buffer for the attributes without a text setter
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const XmlAttribute& attr = attributes[i];
        Seen& seen = lastRow[i];
        if (!sameNames && seen.name != attr.name) {
            seen.name.assign(attr.name);
            seen.text = table.findText(attr.name);
            seen.set = seen.text ? nullptr : table.find(attr.name);
        }
        bool applied;
        if (seen.text) {
            applied = (*seen.text)(target, attr.value);
        } else if (seen.set) {
            text.assignString(attr.value);
            applied = (*seen.set)(target, text, FillSource::Xml);
        } else {
            applied = false;
        }
        if (!applied) Table::logSkipped(attr.name, FillSource::Xml, T::kClassName);
    }
}

}  // namespace dvk
