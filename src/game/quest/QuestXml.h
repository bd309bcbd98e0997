#pragma once
// A one-pass reader of a quest file of the plain shape: the root <quests>,
// its <quest> children with attributes, and their childless children with
// attributes, between them only white space and comments, an XML
// declaration first. It hands on the attributes as views into the text (a
// value is copied only to decode entities or white space, as a general
// parser would). Anything else, a fault included, is left to the general
// parser, which reads every well-formed file and names what is wrong.

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/DatabaseXml.h"

namespace dvk {

class QuestXml {
public:
    struct Element {
        std::string_view name;
        std::uint32_t firstAttribute = 0, attributeCount = 0;
    };
    struct QuestElement {
        Element element;
        std::uint32_t firstChild = 0, childCount = 0;
    };

    // False when the text is not of the plain shape; what was read is then
    // of no use. `text` must outlive the views.
    bool read(std::string_view text);

    const std::vector<QuestElement>& quests() const { return quests_; }
    std::span<const Element> childrenOf(const QuestElement& q) const {
        return {children_.data() + q.firstChild, q.childCount};
    }
    std::span<const XmlAttribute> attributesOf(const Element& e) const {
        return {attributes_.data() + e.firstAttribute, e.attributeCount};
    }

private:
    const char* element(const char* p, const char* end, Element& out, bool& closed);
    const char* decodedValue(const char* from, const char* end, char quote, std::string_view& out);

    std::vector<QuestElement> quests_;
    std::vector<Element> children_;
    std::vector<XmlAttribute> attributes_;
    std::deque<std::string> decoded_;  // values that could not stay views
};

}  // namespace dvk
