#include "game/quest/QuestFile.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "game/quest/QuestXml.h"
#include "game/quest/TaskActions.h"
#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {

bool isTaskAction(std::string_view action) {
    static const std::unordered_set<std::string_view> known(TaskActions::ALL.begin(),
                                                            TaskActions::ALL.end());
    return known.count(action) > 0;
}

namespace {

// Each kept quest's place under its id; the key is a view of the id of the
// quest kept there.
using PlaceOf = std::unordered_map<std::string_view, std::size_t>;

// A quest's tasks whose action is no task action are logged; then the quest
// is kept, a later quest of an id replacing the earlier in its place.
void keep(QuestFile& file, std::unique_ptr<Quest> quest, const std::string& where,
          PlaceOf& placeOf) {
    for (const auto& task : quest->tasks())
        if (!isTaskAction(task->action()))
            log::error(where + ": <quest id=\"" + quest->id() + "\"> <task id=\"" + task->id() +
                       "\"> attribute action \"" + task->action() +
                       "\" is no task action; the task never advances");
    const auto at = placeOf.find(quest->id());
    if (at == placeOf.end()) {
        placeOf.emplace(quest->id(), file.quests.size());
        file.quests.push_back(std::move(quest));
        return;
    }
    // The key viewed the id of the quest about to go.
    const std::size_t place = at->second;
    placeOf.erase(at);
    file.quests[place] = std::move(quest);
    placeOf.emplace(file.quests[place]->id(), place);
}

// The plain file in one pass; false (nothing kept) when it is not plain.
bool readPlain(QuestFile& file, std::string_view text, const std::string& where) {
    QuestXml plain;
    if (!plain.read(text)) return false;
    PlaceOf placeOf;
    placeOf.reserve(plain.quests().size());
    file.quests.reserve(plain.quests().size());
    for (const QuestXml::QuestElement& element : plain.quests()) {
        auto quest = std::make_unique<Quest>(plain, element);
        if (quest->id().empty()) {
            log::error(where + ": a <quest> element has no attribute id; it is skipped");
            continue;
        }
        keep(file, std::move(quest), where, placeOf);
    }
    return true;
}

}  // namespace

std::unique_ptr<QuestFile> readQuestFile(std::string_view text, std::string_view source) {
    auto file = std::make_unique<QuestFile>();
    const std::string where = "Quest file " + std::string(source);
    if (readPlain(*file, text, where)) return file;
    pugi::xml_parse_result parsed = file->document.load_buffer(text.data(), text.size());
    if (!parsed)
        log::error(where + " is not well-formed: " + parsed.description() + " at offset " +
                   std::to_string(parsed.offset) + "; the quests before it are kept");
    if (!xmlDepthWithin(file->document)) {
        log::error(where + " is nested deeper than " + std::to_string(kMaxXmlDepth) +
                   " levels: none of its quests is read");
        file->document.reset();
        return file;
    }
    pugi::xml_node root = file->document.document_element();
    if (root && std::strcmp(root.name(), "quests") != 0)
        log::error(where + ": the root element is <" + std::string(root.name()) +
                   ">, not <quests>; its quest children are read");
    PlaceOf placeOf;
    for (pugi::xml_node element = root.child("quest"); element;
         element = element.next_sibling("quest")) {
        auto quest = std::make_unique<Quest>(element);
        if (quest->id().empty()) {
            log::error(where + ": a <quest> element has no attribute id; it is skipped");
            continue;
        }
        keep(*file, std::move(quest), where, placeOf);
    }
    return file;
}

}  // namespace dvk
