#include "RuleData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "runtime/Log.h"
#include "runtime/Value.h"

namespace dvk::gateway {

namespace {

bool isNumeral(const std::string& s) {
    if (s.empty()) return false;
    double d = stringToNumber(s);
    return !std::isnan(d);
}

std::string_view localName(std::string_view name) {
    auto colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

}  // namespace

bool RuleData::IdLess::operator()(const std::string& a, const std::string& b) const {
    bool na = isNumeral(a), nb = isNumeral(b);
    if (na && nb) {
        double da = stringToNumber(a), db = stringToNumber(b);
        if (da != db) return da < db;
        return a < b;
    }
    if (na != nb) return na;
    return a < b;
}

namespace {

bool refuse(std::string* why, const std::string& reason) {
    log::error("Game database: " + reason);
    if (why) *why = reason;
    return false;
}

}  // namespace

bool RuleData::load(const std::string& path, std::string* why) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return refuse(why, std::filesystem::exists(path, ec) ? "not a regular file: " + path
                                                             : "no such file: " + path);
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(why, "could not be read: " + path);
    std::stringstream buf;
    buf << in.rdbuf();
    return loadText(buf.str(), why);
}

bool RuleData::loadText(std::string_view xml, std::string* why) {
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    if (!res)
        return refuse(why, std::string("could not be parsed: ") + res.description() + " at byte " +
                               std::to_string(res.offset));
    pugi::xml_node root = doc.document_element();
    if (localName(root.name()) != "database") return refuse(why, "no database root element");
    for (pugi::xml_node group : root.children()) {
        if (group.type() != pugi::node_element) continue;
        for (pugi::xml_node rowNode : group.children()) {
            if (rowNode.type() != pugi::node_element) continue;
            RuleRow r;
            for (pugi::xml_attribute a : rowNode.attributes()) r[a.name()] = a.value();
            std::string id = attr(r, "id");
            if (id.empty()) id = attr(r, "itemid");
            if (std::string(rowNode.name()) == "PvpWinNumReward") id = attr(r, "num");
            kinds_[rowNode.name()][id] = std::move(r);
        }
    }
    if (kinds_.empty()) return refuse(why, "holds no rows");
    return true;
}

const RuleRow* RuleData::row(std::string_view kind, std::string_view id) const {
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) return nullptr;
    auto r = k->second.find(std::string(id));
    return r == k->second.end() ? nullptr : &r->second;
}

std::vector<const RuleRow*> RuleData::rows(std::string_view kind) const {
    std::vector<const RuleRow*> out;
    auto k = kinds_.find(kind);
    if (k == kinds_.end()) return out;
    for (const auto& [id, r] : k->second) out.push_back(&r);
    return out;
}

std::string RuleData::text(std::string_view kind, std::string_view id, std::string_view a,
                           std::string fallback) const {
    const RuleRow* r = row(kind, id);
    return r ? attr(*r, a, std::move(fallback)) : fallback;
}

long long RuleData::integer(std::string_view kind, std::string_view id, std::string_view a,
                            long long fallback) const {
    const RuleRow* r = row(kind, id);
    return r ? attrInt(*r, a, fallback) : fallback;
}

double RuleData::real(std::string_view kind, std::string_view id, std::string_view a,
                      double fallback) const {
    const RuleRow* r = row(kind, id);
    return r ? attrReal(*r, a, fallback) : fallback;
}

std::string RuleData::attr(const RuleRow& r, std::string_view name, std::string fallback) {
    auto it = r.find(name);
    return it == r.end() ? fallback : it->second;
}

long long RuleData::attrInt(const RuleRow& r, std::string_view name, long long fallback) {
    auto it = r.find(name);
    return it == r.end() ? fallback : ruleInt(it->second, 0);
}

double RuleData::attrReal(const RuleRow& r, std::string_view name, double fallback) {
    auto it = r.find(name);
    if (it == r.end()) return fallback;
    double d = stringToNumber(it->second);
    return std::isnan(d) ? 0 : d;
}

long long ruleInt(std::string_view s, long long fallback) {
    double d = stringToNumber(s);
    if (std::isnan(d) || std::isinf(d)) return fallback;
    return static_cast<long long>(std::trunc(d));
}

std::vector<std::string> splitText(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            break;
        }
        out.emplace_back(s.substr(start, pos - start));
        start = pos + 1;
    }
    return out;
}

}  // namespace dvk::gateway

namespace dvk::gateway {

bool RuleData::loadQuests(const std::string& path, std::string* why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (why) *why = "cannot open " + path;
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadQuestText(text.str(), why);
}

bool RuleData::loadQuestText(std::string_view xml, std::string* why) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    quests_.clear();
    if (!parsed) {
        if (why) *why = std::string("not well-formed: ") + parsed.description();
        return false;
    }
    for (pugi::xml_node q = doc.child("quests").child("quest"); q; q = q.next_sibling("quest")) {
        QuestRule rule;
        rule.id = q.attribute("id").value();
        if (rule.id.empty()) continue;
        rule.requireLevel = ruleInt(q.attribute("requireLevel").value());
        rule.needQuest = q.child("needQuest").attribute("id").value();
        for (pugi::xml_node t = q.child("task"); t; t = t.next_sibling("task"))
            rule.tasks.push_back({t.attribute("id").value(), t.attribute("action").value(),
                                  t.attribute("itemId").value(),
                                  ruleInt(t.attribute("complete").value())});
        for (pugi::xml_node r = q.child("reward"); r; r = r.next_sibling("reward"))
            rule.rewards.push_back({r.attribute("type").value(), r.attribute("id").value(),
                                    ruleInt(r.attribute("count").value())});
        auto same = std::find_if(quests_.begin(), quests_.end(),
                                 [&](const QuestRule& o) { return o.id == rule.id; });
        if (same != quests_.end())
            *same = std::move(rule);
        else
            quests_.push_back(std::move(rule));
    }
    IdLess less;
    std::sort(quests_.begin(), quests_.end(),
              [&](const QuestRule& a, const QuestRule& b) { return less(a.id, b.id); });
    return true;
}

const QuestRule* RuleData::quest(std::string_view id) const {
    for (const QuestRule& q : quests_)
        if (q.id == id) return &q;
    return nullptr;
}

}  // namespace dvk::gateway
