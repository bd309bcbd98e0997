/*
 * Draws one pet of the formation editor's list and turns a press on it into a drag onto the grid.
 * layOut resolves the list entry to a pet, builds the face afresh and writes the mark from the
 * formation shown at that moment. A press starts drag_, and the release hands the snapshot to the
 * editor, which decides whether the pet is placed. clear undoes all of this and runs before each
 * new layout, on dispose and in part on destruction, where the drag is cancelled.
 */
#include "game/view/gui/petBattleIconPanel.h"

#include "game/GameViewUtils.h"
#include "game/business/FormationActions.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerZhenFa.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/popup/battle/zhenfaPopup.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

// The editor is held by reference and has to outlive this entry.
petBattleIconPanel::petBattleIconPanel(zhenfaPopup& editor)
    : editor_(editor), drag_(editor.screenHost()) {
    // The list spaces its cells by the size of a new one.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kWidth, kHeight);
    graphics().endFill();
}

petBattleIconPanel::~petBattleIconPanel() {
    // The drag's callbacks capture this, so the drag ends before the members they use are
    // destroyed.
    drag_.cancel();
}

// Position and item id must both match. If an entry names index 2 with id "7" but the pet there
// now has id "9", the result is none rather than the wrong pet.
std::shared_ptr<PlayerPet> petBattleIconPanel::petOf(const Value& entry) {
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player || !entry.isObject()) return nullptr;
    const auto index = static_cast<std::size_t>(entry["index"].toNumber());
    const auto& pets = player->pets();
    if (index >= pets.size() || !pets[index]) return nullptr;
    if (pets[index]->itemid() != entry["itemid"].toString()) return nullptr;
    return pets[index];
}

void petBattleIconPanel::clear() {
    // The drag ends first, while the picture it was started with still exists.
    drag_.cancel();
    if (picture_) picture_->dispose();
    removeChildren();
    press_.dispose();
    background_.reset();
    hit_.reset();
    picture_.reset();
    mark_.reset();
    pet_.reset();
}

void petBattleIconPanel::dispose() {
    clear();
}

void petBattleIconPanel::layOut() {
    clear();
    pet_ = petOf(data_);
    if (!pet_) return;

    background_ = SymbolRegistry::global().createClip(ART);
    if (background_) addChild(background_);
    const double w = kWidth, h = kHeight;
    hit_ = std::make_shared<Sprite>();
    hit_->graphics().beginFill(0x000000, 0);
    hit_->graphics().drawRect(0, 0, w, h);
    hit_->graphics().endFill();
    hit_->setButtonMode(true);
    press_ = hit_->listen(MouseEvent::MOUSE_DOWN, [this](Event&) { onPress(); });

    picture_ =
        std::make_shared<Image>(MapConfig::getInstance().getPetAssectUrl(pet_->base_cache_key()),
                                static_cast<int>(kPictureSize), static_cast<int>(kPictureSize));
    picture_->setPosition((w - kPictureSize) / 2, 6);
    picture_->setMouseEnabled(false);
    addChild(picture_);

    mark_ = std::make_shared<TextField>();
    TextFormat f = mark_->format();
    f.size = 12;
    f.bold = true;
    f.color = 0x1a6a10;
    f.align = TextAlign::Center;
    mark_->setFormat(f);
    mark_->setSelectable(false);
    mark_->setMouseEnabled(false);
    mark_->setWidth(w);
    mark_->setHeight(18);
    mark_->setPosition(0, h - 19);
    addChild(mark_);
    // Added last, the transparent sprite lies above the picture and the mark and takes the press
    // over the whole cell.
    addChild(hit_);

    editor_.screenHost().publishAs("pet_" + pet_->itemid(), ptr());

    // While the editor has shown no formation yet, the default's list counts.
    FormationPositions shown = editor_.newPetString();
    if (editor_.tempMapid() < 1)
        if (Player* p = GameObjectManager::getInstance().activePlayer())
            shown = PlayerZhenFa::defaultOf(p->zhenfa).positioninfo;
    // The mark is worked out only here, so a change of formation shows once the entry is laid out
    // again.
    mark_->setText(shown.contains(pet_->itemid()) ? AppConfig::text.getText("onzhenfa") : "");
}

void petBattleIconPanel::onPress() {
    if (!pet_ || !picture_ || !stage()) return;
    drag_.start(
        *stage(), picture_,
        [this](const std::shared_ptr<Bitmap>& snapshot, MouseEvent& e) { onRelease(snapshot, e); },
        [this] {
            if (picture_) GameViewUtils::addFilter(*picture_, GameViewUtils::HighlightFilter);
        });
}

void petBattleIconPanel::onRelease(const std::shared_ptr<Bitmap>& snapshot, MouseEvent& e) {
    e.stopPropagation();
    // The highlight goes before the checks below, so it is also removed when the release brings no
    // snapshot.
    if (picture_) GameViewUtils::removeFilter(*picture_);
    // The editor lays this entry out again when the pet is placed.
    auto pet = pet_;
    if (!snapshot || !pet) return;
    // The local pet keeps the object alive even if a new layout resets pet_ during this call. The
    // report and the two updates of the editor follow only when it accepts the pet.
    if (editor_.checkInPrePet(snapshot, *pet, e)) {
        formationactions::reportPlacedFromList(pet->itemid());
        editor_.upMapGridInfo();
        editor_.checkZFEffect();
    }
}

}  // namespace dvk
