#pragma once
// Files the rows of a database into its tables. Rows are taken as they are
// read and held; finish() files them kind after kind (in document order
// within a kind), each table made big enough at once, so that a table and
// its index are filled while they are at hand. Rows of kinds the
// database does not read are counted, not kept. Tutorial steps are held back
// for the caller, who files them once the whole text has been read.

#include <cstddef>
#include <cstdint>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/model/DatabaseXml.h"
#include "game/model/GameDatabaseTables.h"
#include "game/model/UserHelpStep.h"

namespace dvk {

class DatabaseFill : public DatabaseRowSink {
public:
    using TutorialSteps = std::vector<std::pair<std::string, UserHelpStep>>;
    using Reader = void (*)(DatabaseFill&, std::span<const DatabaseRow>);

    // `expectedAttributes`: how many attributes the text may hold, to take
    // room for at once.
    explicit DatabaseFill(GameDatabaseTables& tables, std::size_t expectedAttributes = 0);
    ~DatabaseFill() override;

    void rows(std::span<const DatabaseRow> run) override;
    // Files the rows taken; call once, after the last.
    void finish();

    // Every row met, of any kind.
    std::size_t rows() const { return rows_; }
    // The tutorial steps in file order, each with its step id.
    TutorialSteps& tutorialSteps() { return steps_; }

    GameDatabaseTables& tables() { return tables_; }

private:
    // A row taken, with its kind (the index of its reader).
    struct Held {
        std::uint32_t first;  // in attributes_
        std::uint32_t count;
        std::uint32_t knownNames;
        std::uint16_t kind;
        bool sameNames;
    };
    static constexpr std::uint16_t kUnread = 0xFFFF;

    GameDatabaseTables& tables_;
    TutorialSteps steps_;
    std::size_t rows_ = 0;
    std::vector<Held> held_;  // in document order
    std::vector<XmlAttribute> attributes_;
    std::uint16_t kind_ = kUnread;  // of the run before
};

// Hands the rows of a parsed database document (the element children of the
// root's Group children) to `sink` in document order.
void readDocumentRows(const pugi::xml_document& document, DatabaseRowSink& sink);

}  // namespace dvk
