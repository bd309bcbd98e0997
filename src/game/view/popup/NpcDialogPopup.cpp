/*
 * Shows a character's speech page by page and turns the pages on stage clicks. addContent splits
 * the speech and shows the first page; activate starts listening to the stage, and each click
 * drops the front page and shows the next. When none is left, the click is passed on to the help's
 * current step. The text field and picture are both optional, so pages still advance when part of
 * the art is missing.
 */
#include "game/view/popup/NpcDialogPopup.h"

#include <exception>

#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/ViewFactory.h"
#include "game/view/components/shared/Image.h"
#include "game/view/dialog/DialogManager.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {

NpcDialogPopup::NpcDialogPopup(std::string mode)
    : Dialog(DialogManager::BOTTOM), mode_(std::move(mode)) {}

void NpcDialogPopup::init() {
    DisplayObjectPtr art;
    try {
        art = ViewFactory::create(ART);
    } catch (const std::exception& e) {
        log::error(std::string("NpcDialogPopup: ") + e.what());
    }
    // Art that failed to load and art that isn't a container take the same path: a bare text field
    // with a fixed height and no picture.
    auto container = std::dynamic_pointer_cast<DisplayContainer>(art);
    if (!container) {
        log::error(std::string("NpcDialogPopup: the art ") + ART +
                   " is missing; the speech shows as plain text");
        text_ = std::make_shared<TextField>();
        text_->setWidth(600);
        text_->setHeight(120);
        addChild(text_);
        height_ = 120;
        return;
    }
    addChild(art);
    height_ = art->height();
    text_ = container->getChild<TextField>("text");
    if (!text_) log::error(std::string("NpcDialogPopup: ") + ART + " has no text field \"text\"");
    if (auto box = container->getChild<DisplayContainer>("npcBox")) {
        image_ = std::make_shared<Image>();
        box->addChild(image_);
    }
}

// Splits at each '#': "a:1#b" gives "a:1" and "b", and a trailing '#' adds an empty last page. A
// speech with no '#', or one whose first character is '#', stays whole as a single page. The
// result is never empty.
std::vector<std::string> NpcDialogPopup::pagesOf(const std::string& speech) {
    const auto hash = speech.find('#');
    if (hash == std::string::npos || hash == 0) return {speech};
    std::vector<std::string> pages;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = speech.find('#', from);
        pages.push_back(
            speech.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return pages;
        from = at + 1;
    }
}

void NpcDialogPopup::addContent(const std::string& speech) {
    pages_ = pagesOf(speech);
    showPage();
}

// A page is a text key with an optional character after the colon: "hello:7" shows the text of
// "hello" and puts "Quest_npc7" in place of the first '$' of the address. Without a character the
// previous picture stays.
void NpcDialogPopup::showPage() {
    if (pages_.empty()) return;
    const std::string& page = pages_.front();
    const auto colon = page.find(':');
    const std::string key = page.substr(0, colon);
    const std::string npc = colon == std::string::npos ? std::string() : page.substr(colon + 1);
    if (text_) text_->setHtmlText(AppConfig::text.getValue(key));
    if (image_ && !npc.empty()) {
        std::string url = MapConfig::getInstance().getValue("npc_assets_url");
        if (auto dollar = url.find('$'); dollar != std::string::npos)
            url.replace(dollar, 1, "Quest_npc" + npc);
        image_->reloadImage(url);
        // The picture glides up to its place.
        image_->setY(100);
        // The picture starts 100 units low and moves to 0 in its box, again for each page that
        // names a character.
        Tween::to(image_, 0.2, TweenVars().to("y", 0.0));
    }
}

// Needs the dialog to be on the stage already; otherwise no click is heard. The handle is kept so
// that deactivate or dispose can end the listening.
void NpcDialogPopup::activate() {
    Stage* stage = this->stage();
    if (!stage) return;
    std::weak_ptr<bool> alive = alive_;
    stageClick_ = stage->listen(MouseEvent::CLICK, [this, alive](Event&) {
        if (!alive.expired()) onStageClick();
    });
}

void NpcDialogPopup::deactivate() {
    stageClick_.dispose();
}

void NpcDialogPopup::onStageClick() {
    if (pages_.empty()) return;
    // With three pages, two clicks show the second and third; the third click empties the list and
    // reaches the help, and later clicks return above.
    pages_.erase(pages_.begin());
    if (!pages_.empty()) {
        showPage();
        return;
    }
    // The last page stays shown until the help moves on; a click after it
    // moves a running step on (not only in the new-player tutorial, so the
    // speech never blocks the game).
    if (services().help().currentStepId()) services().help().doNextStep();
}

void NpcDialogPopup::dispose() {
    *alive_ = false;
    // The listener sits on the stage, not on this dialog, so it has to be released here
    // explicitly.
    stageClick_.dispose();
    Dialog::dispose();
}

}  // namespace dvk
