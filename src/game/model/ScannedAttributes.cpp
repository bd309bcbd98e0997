/*
 * Fills one record from one row without knowing the record's class: the step at each index tells
 * how the attribute at that index is stored. applyAttributes lines the two up beforehand and
 * passes the record as a bare pointer. Plain members are written at their byte offset, other
 * fields through the step's function.
 */
#include "game/model/ScannedAttributes.h"

namespace dvk::scannedfill {

namespace {

// Nothing is checked here: M must be the member's real type, and the offset must come from the
// target's own class.
template <class M>
M& at(void* target, std::uint32_t offset) {
    return *reinterpret_cast<M*>(static_cast<char*>(target) + offset);
}

}  // namespace

// Needs at least as many steps as attributes. Extra ones, left from a longer row, are not read.
void applySteps(void* target, const Step* steps, std::span<const XmlAttribute> attributes,
                void (*refused)(std::string_view name)) {
    using fieldconv::TextKind;
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const Step& step = steps[i];
        std::string_view text = attributes[i].value;
        bool applied = true;
        switch (step.kind) {
            case TextKind::Int: {
                // Most numbers are short and whole: read here, as textToInt
                // reads them first, without the call.
                std::int32_t whole;
                bool negative;
                std::int32_t& member = at<std::int32_t>(target, step.offset);
                // Magnitude and sign arrive apart: "-12" gives 12 and negative, stored as -12.
                if (fieldconv::shortWhole(text, whole, negative))
                    member = negative ? -whole : whole;
                else
                    applied = fieldconv::textToInt(text, member);
                break;
            }
            case TextKind::Uint:
                applied = fieldconv::textToUint(text, at<std::uint32_t>(target, step.offset));
                break;
            case TextKind::Int64:
                applied = fieldconv::textToInt64(text, at<std::int64_t>(target, step.offset));
                break;
            case TextKind::Real:
                applied = fieldconv::textToReal(text, at<double>(target, step.offset));
                break;
            case TextKind::Bool:
                applied = fieldconv::textToBool(text, at<bool>(target, step.offset));
                break;
            case TextKind::Text:
                applied = fieldconv::textToText(text, at<std::string>(target, step.offset));
                break;
            // Checked numbers get the field and class names for their log line, and do not go
            // through `refused`.
            case TextKind::CheckedInt:
                fieldconv::textToChecked(step.name, text, step.className,
                                         at<std::int32_t>(target, step.offset));
                break;
            case TextKind::CheckedReal:
                fieldconv::textToChecked(step.name, text, step.className,
                                         at<double>(target, step.offset));
                break;
            default:  // not placed
                // A name the class lacks has no function, so it counts as refused and the loop
                // goes on.
                applied = step.apply && step.apply(target, step.field, text);
                break;
        }
        if (!applied) refused(attributes[i].name);
    }
}

}  // namespace dvk::scannedfill
