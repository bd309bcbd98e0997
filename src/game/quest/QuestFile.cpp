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

// A quest's tasks whose action is no task action are logged; then the quest
// is kept, a later quest of an id replacing the earlier in its place.
void keep(QuestFile& file, std::unique_ptr<Quest> quest, const std::string& where,
          std::unordered_map<std::string, std::size_t>& placeOf) {
    for (const auto& task : quest->tasks())
        if (!isTaskAction(task->action()))
            log::error(where + ": <quest id=\"" + quest->id() + "\"> <task id=\"" + task->id() +
                       "\"> attribute action \"" + task->action() +
                       "\" is no task action; the task never advances");
    auto [at, added] = placeOf.try_emplace(quest->id(), file.quests.size());
    if (added)
        file.quests.push_back(std::move(quest));
    else
        file.quests[at->second] = std::move(quest);
}

// The plain file in one pass; false (nothing kept) when it is not plain.
bool readPlain(QuestFile& file, std::string_view text, const std::string& where) {
    QuestXml plain;
    if (!plain.read(text)) return false;
    std::unordered_map<std::string, std::size_t> placeOf;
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
    std::unordered_map<std::string, std::size_t> placeOf;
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
