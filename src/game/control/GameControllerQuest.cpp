// The quests and the help file: the quest manager starts once the player's
// secondary data has arrived; each time it is ready the help file is loaded
// and handed to the tutorial as text.
#include <sstream>

#include "game/control/GameController.h"
#include "game/services/GameServices.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadXML.h"
#include "proxy/GameSession.h"
#include "runtime/Log.h"

namespace dvk {

void GameController::initQuest() {
    IQuestService& quests = services().quests();
    // Stays attached: every further INIT_FINISHED loads the help file again.
    if (!questsReady_.active())
        questsReady_ =
            quests.events().listen(IQuestService::INIT_FINISHED, [this](Event&) { loadHelp(); });
    quests.init();
}

void GameController::loadHelp() {
    GameSession* session = GameSession::activeSession();
    std::string url = session ? session->help_url : std::string();
    if (url.empty()) url = DEFAULT_HELP_URL;
    helpListeners_.dispose();
    if (helpItem_) helpItem_->dispose();
    auto item = std::make_shared<TavroLoadXML>(url);
    helpItem_ = item;
    helpListeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, url](Event&) {
        LoadItemPtr done = helpItem_;
        std::string text;
        if (done && done->data().xml) {
            std::ostringstream out;
            done->data().xml->save(out);
            text = out.str();
        }
        helpListeners_.dispose();
        helpItem_.reset();
        if (done) done->dispose();
        services().help().init(text);
    });
    helpListeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, url](Event& e) {
        auto* error = e.as<TavroLoadErrorEvent>();
        log::error("the help file " + url + " did not load (" +
                   (error ? error->error : std::string("no reason given")) +
                   "); the game goes on without guided help");
        LoadItemPtr failed = helpItem_;
        helpListeners_.dispose();
        helpItem_.reset();
        if (failed) failed->dispose();
    });
    TavroLoadService::getInstance().load(item);
}

}  // namespace dvk
