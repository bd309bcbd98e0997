#pragma once
// Filling a record from the attributes of a row read by DatabaseXml, by the
// same rules as from a parsed element (see applyAttributes in UserHelp.h).

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/DatabaseXml.h"
#include "game/model/RecordTable.h"
#include "runtime/FieldTable.h"

namespace dvk {

namespace scannedfill {

// How one attribute reaches a record: a plain member written at its place,
// or the field's own code.
struct Step {
    fieldconv::TextKind kind = fieldconv::TextKind::Refused;
    std::uint32_t offset = 0;
    const char* name = nullptr;  // of a checked number, for its log line
    const char* className = nullptr;
    // For a kind that is not placed: writes the text through `field`; false
    // when it is refused. None for a name the class does not have.
    bool (*apply)(void* target, const void* field, std::string_view text) = nullptr;
    const void* field = nullptr;
};

// Writes each attribute into the record at `target` by its step, and hands
// the names of the refused ones to `refused`. One loop for every class, so
// that the fill of a database stays in the near caches from kind to kind.
void applySteps(void* target, const Step* steps, std::span<const XmlAttribute> attributes,
                void (*refused)(std::string_view name));

// The step of the attribute `name` of class T, with members placed as they
// lie in `sample`.
template <class T>
Step stepOf(const T& sample, std::string_view name) {
    using Table = FieldTable<T>;
    const auto& table = T::fields();
    Step step;
    if (const auto* text = table.findText(name)) {
        std::size_t offset = 0;
        step.kind = text->place(sample, offset);
        if (fieldconv::placedKind(step.kind)) {
            step.offset = static_cast<std::uint32_t>(offset);
            step.name = text->checkedName();
            step.className = text->checkedClassName();
            return step;
        }
        step.field = text;
        step.apply = [](void* target, const void* field, std::string_view s) {
            return (*static_cast<const typename Table::TextField*>(field))(*static_cast<T*>(target),
                                                                           s);
        };
    } else if (const auto* set = table.find(name)) {
        step.field = set;
        step.apply = [](void* target, const void* field, std::string_view s) {
            thread_local Value text;  // one text buffer for every such attribute
            text.assignString(s);
            return (*static_cast<const typename Table::Setter*>(field))(*static_cast<T*>(target),
                                                                        text, FillSource::Xml);
        };
    }
    return step;
}

// The calling thread's instance of a fill's working state, looked up once
// per fill: inlined, the compiler would ask the loader for the thread's
// variable again at each use in a shared library.
template <class State>
[[gnu::noinline]] State& threadState() {
    thread_local State state;
    return state;
}

// Whether two attribute names are the same, compared in place by
// overlapping words: names are short, and a call to the library's compare
// would cost more than the compare itself.
inline bool sameName(std::string_view a, std::string_view b) {
    using recordtable_detail::load32;
    using recordtable_detail::load64;
    const std::size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (n >= 8 && n <= 16)
        return ((load64(x) ^ load64(y)) | (load64(x + n - 8) ^ load64(y + n - 8))) == 0;
    if (n >= 4 && n < 8)
        return ((load32(x) ^ load32(y)) | (load32(x + n - 4) ^ load32(y + n - 4))) == 0;
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i)
            if (x[i] != y[i]) return false;
        return true;
    }
    return a == b;
}

}  // namespace scannedfill

// Rows of a kind mostly list the same attributes in the same order, so the
// steps found for the last row are tried first; `knownNames` says that the
// first so many names are those of the last row filled, in order, and they
// are not compared. A row that adds or leaves out an attribute shifts the
// names after it: those are found among the names the kind has met.
template <class T>
void applyAttributes(T& target, std::span<const XmlAttribute> attributes,
                     std::size_t knownNames = 0) {
    struct Met {
        std::string name;
        scannedfill::Step step;
    };
    struct Plan {
        std::vector<std::string_view> at;  // the names of the last row, into `met`
        std::vector<scannedfill::Step> steps;
        std::deque<Met> met;    // never moves what it holds, so views of names stay
        RecordSlots metByName;  // each of `met` under its name
    };
    // A kind has a few dozen names; beyond this many, names are not kept.
    constexpr std::size_t kMostMet = 256;
    Plan& plan = scannedfill::threadState<Plan>();
    if (plan.steps.size() < attributes.size()) {
        plan.at.resize(attributes.size());
        plan.steps.resize(attributes.size());
    }
    for (std::size_t i = knownNames; i < attributes.size(); ++i) {
        std::string_view name = attributes[i].name;
        if (scannedfill::sameName(plan.at[i], name)) continue;
        const auto* found = static_cast<const Met*>(plan.metByName.find(name));
        if (!found && plan.met.size() < kMostMet) {
            found =
                &plan.met.emplace_back(Met{std::string(name), scannedfill::stepOf(target, name)});
            plan.metByName.put(found->name, found);
        }
        if (found) {
            plan.at[i] = found->name;
            plan.steps[i] = found->step;
        } else {  // a text of many names: each is looked up, none kept
            plan.at[i] = {};
            plan.steps[i] = scannedfill::stepOf(target, name);
        }
    }
    scannedfill::applySteps(&target, plan.steps.data(), attributes, [](std::string_view name) {
        FieldTable<T>::logSkipped(name, FillSource::Xml, T::kClassName);
    });
}

}  // namespace dvk
