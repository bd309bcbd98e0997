#pragma once
// Files the rows of a database into its tables, in document order: each kind
// has a reader of its own, found by the row's element name. Rows of kinds the
// database does not read are counted, not kept. Tutorial steps are held back for the caller, who
// files them once the whole text has been read.

#include <cstddef>
#include <pugixml.hpp>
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
    using Reader = void (*)(DatabaseFill&, const DatabaseRow&);

    explicit DatabaseFill(GameDatabaseTables& tables) : tables_(tables) {}

    void row(const DatabaseRow& row) override;

    // Every row met, of any kind.
    std::size_t rows() const { return rows_; }
    // The tutorial steps in file order, each with its step id.
    TutorialSteps& tutorialSteps() { return steps_; }

    GameDatabaseTables& tables() { return tables_; }

private:
    GameDatabaseTables& tables_;
    TutorialSteps steps_;
    std::size_t rows_ = 0;
    Reader reader_ = nullptr;  // of the row before, nullptr for an unread kind
};

// Hands the rows of a parsed database document (the element children of the
// root's Group children) to `sink` in document order.
void readDocumentRows(const pugi::xml_document& document, DatabaseRowSink& sink);

}  // namespace dvk
