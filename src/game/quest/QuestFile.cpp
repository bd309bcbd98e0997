#include "game/quest/QuestFile.h"

#include <cstring>
#include <string>

#include "game/model/RecordTable.h"
#include "game/quest/QuestXml.h"
#include "game/quest/TaskActions.h"
#include "runtime/Log.h"
#include "runtime/XmlDepth.h"

namespace dvk {

bool isTaskAction(std::string_view action) {
    static const RecordSlots known = [] {
        RecordSlots names;
        names.reserve(TaskActions::ALL.size());
        for (std::string_view name : TaskActions::ALL) names.put(name, name.data());
        return names;
    }();
    return known.find(action) != nullptr;
}

namespace {

// The quest just made, last in the file: its tasks whose action is no task
// action are logged; then it stays there, or replaces in its place the
// earlier quest of its id. `placeOf` files each kept quest under its id.
void keepLast(QuestFile& file, const std::string& where, RecordSlots& placeOf) {
    const Quest& quest = file.quests.back();
    for (const auto& task : quest.tasks())
        if (!isTaskAction(task->action()))
            log::error(where + ": <quest id=\"" + quest.id() + "\"> <task id=\"" + task->id() +
                       "\"> attribute action \"" + task->action() +
                       "\" is no task action; the task never advances");
    const auto* earlier = static_cast<const Quest*>(placeOf.find(quest.id()));
    if (!earlier) {
        placeOf.put(quest.id(), &quest);
        return;
    }
    // Moved within the room made: the earlier's address stays its place's.
    file.quests[static_cast<std::size_t>(earlier - file.quests.data())] =
        std::move(file.quests.back());
    file.quests.pop_back();
}

// Room for `count` quests, and for their ids.
void makeRoom(QuestFile& file, RecordSlots& placeOf, std::size_t count) {
    file.quests.reserve(count);
    placeOf.reserve(count);
}

// The plain file in one pass; false (nothing kept) when it is not plain.
bool readPlain(QuestFile& file, std::string_view text, const std::string& where) {
    QuestXml plain;
    if (!plain.read(text)) return false;
    RecordSlots placeOf;
    makeRoom(file, placeOf, plain.quests().size());
    for (const QuestXml::QuestElement& element : plain.quests()) {
        const Quest& quest = file.quests.emplace_back(plain, element);
        if (quest.id().empty()) {
            log::error(where + ": a <quest> element has no attribute id; it is skipped");
            file.quests.pop_back();
            continue;
        }
        keepLast(file, where, placeOf);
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
    std::size_t count = 0;
    for (pugi::xml_node element = root.child("quest"); element;
         element = element.next_sibling("quest"))
        ++count;
    RecordSlots placeOf;
    makeRoom(*file, placeOf, count);
    for (pugi::xml_node element = root.child("quest"); element;
         element = element.next_sibling("quest")) {
        const Quest& quest = file->quests.emplace_back(element);
        if (quest.id().empty()) {
            log::error(where + ": a <quest> element has no attribute id; it is skipped");
            file->quests.pop_back();
            continue;
        }
        keepLast(*file, where, placeOf);
    }
    return file;
}

}  // namespace dvk
