/*
 * Decides what a click on a prop does, and handles its removal, tips and skin. One class serves
 * roads, walls, decorations, NPCs, raid objects and the signpost, told apart by the kind record
 * and the skin, so the order of the tests in onClick is what settles which behaviour wins. Removal
 * sends the command, takes the view off the map and then has roads or walls tiled again. The
 * signpost borrows the avatar's work queue with an order that costs nothing and ends as soon as it
 * is reached.
 */
#include "game/view/iso/map/GameIsoPlayerProp.h"

#include "game/business/DestroyCommand.h"
#include "game/control/area/AvatarController.h"
#include "game/model/Prop.h"
#include "game/model/Raid.h"
#include "game/model/player/GameObjectManager.h"
#include "game/services/GameServices.h"
#include "game/view/iso/map/MapObjectTexts.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "iso/EntityLooks.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/Log.h"

namespace dvk {

namespace {
void raidRefusal() {
    services().messages().showMessage(localText("Raidtip1"), nullptr);
}
}  // namespace

GameIsoPlayerProp::GameIsoPlayerProp(std::shared_ptr<PlayerProp> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->prop());
    Player* owner = modelPtr()->player();
    activeUser_ = owner && owner->isActiveUser();
    setMouseEvents(activeUser_);
    setActive(true);
}

MapObjectRef::Kind GameIsoPlayerProp::kind() const {
    if (isRoad()) return Kind::Road;
    if (isWall()) return Kind::Wall;
    return Kind::Decoration;
}

int GameIsoPlayerProp::type() const {
    const PlayerProp* m = modelPtr().get();
    const Prop* record = m ? m->prop() : nullptr;
    // Without a record the type is 0, which tileRole treats as an ordinary player prop.
    return record ? record->typeCode() : 0;
}

iso::IsoMapEntity::TileRole GameIsoPlayerProp::tileRole() const {
    return type() == 2 ? TileRole::SeaProp : TileRole::PlayerProp;
}

bool GameIsoPlayerProp::isNPC() const {
    const Prop* p = modelPtr() ? modelPtr()->prop() : nullptr;
    return p && (p->id == "241005" || p->id == "241004");
}

const Raid* GameIsoPlayerProp::raid() const {
    const Prop* p = modelPtr() ? modelPtr()->prop() : nullptr;
    // Null means the kind belongs to no raid; callers use this as their test for a raid object.
    return p ? GameObjectManager::getInstance().checkInRaid(p->id) : nullptr;
}

std::string GameIsoPlayerProp::nameKey() const {
    const Prop* p = modelPtr() ? modelPtr()->prop() : nullptr;
    return p ? p->name : std::string();
}

void GameIsoPlayerProp::onClick() {
    // An active production cursor is removed before any other test, so even a click that then does
    // nothing clears it.
    auto& links = MapObjectViewLinks::getInstance();
    if (links.productionCursorActive && links.productionCursorActive())
        services().map().removeAllCursors();
    const std::string area = services().area().areaState();
    if (area == "NEIGHBOR") return;
    // NPCs are handled before the expanded area test, so they answer on land not yet bought. In
    // READY_PLACING they fall through and can be moved like other props.
    if (type() == NPC_TYPE && area != "READY_PLACING") {
        const auto step = services().help().currentStepId();
        if (step && *step <= LAST_TUTORIAL_NPC_STEP) {
            services().help().doNextStep();
        } else {
            services().quests().showQuestDialog(modelPtr()->itemid() == "241005" ? "npc2" : "npc1");
            services().analytics().track("GAME_ACTION", "OpenNpc_" + nameKey());
        }
        return;
    }
    if (!inExpandedArea()) return;
    const Raid* r = raid();
    // Raid objects open their screen before the invasion test, so an invaded island does not block
    // it. CLEAR and READY_PLACING are left out here because those modes refuse raid objects
    // further down.
    if (r && !isNPC() && area != "CLEAR" && area != "READY_PLACING") {
        const bool hasState = !GameObjectManager::getInstance().getRaidInfoById(r->id).isNullish();
        if (links.openRaid)
            links.openRaid(r->id, hasState);
        else
            log::info("GameIsoPlayerProp: no raid screens to open");
        return;
    }
    if (isInvaded()) return;
    if (area == "CLEAR") {
        if (r)
            raidRefusal();
        else
            destroy();
        return;
    }
    if (area == "READY_PLACING") {
        if (r) {
            raidRefusal();
        } else if (links.onPropMove) {
            links.onPropMove(sharedAs<MapObjectRef>(*this));
        } else {
            log::info("GameIsoPlayerProp: no area controller to move the prop");
        }
        return;
    }
    if (cacheKey() == SIGNPOST_SKIN) signpostTouch();
}

void GameIsoPlayerProp::signpostTouch() {
    IQuestService& quests = services().quests();
    if (!quests.isQuestComplete("10002")) {
        // Until quest 10002 is complete, a showing quest whose id sorts at or before it blocks the
        // touch: "10001" blocks, "10003" does not. The order is that of text, so "9" sorts after
        // "10002" and does not block either.
        for (const std::string& id : quests.showingQuestIds())
            if (id <= std::string("10002")) return;  // compared as text
    }
    auto target = sharedAs<IWorkOrderTarget>(*this);
    if (target)
        AvatarController::getInstance().pushWorkOrder(
            std::make_shared<AvartarWorkOrder>(target, AvartarWorkOrder::BUILD, 0));
}

void GameIsoPlayerProp::heroDoJob(AvartarWorkOrder& order) {
    // The signpost has nothing to build: its order ends at once, so the
    // queue goes on.
    AvatarController::getInstance().goToFinishedCurrentOrderAndDoNextOrder(order);
}

std::string GameIsoPlayerProp::itemType() const {
    if (isRoad()) return ROAD_TYPE;
    if (isWall()) return WALL_TYPE;
    return DECORATION_TYPE;
}

void GameIsoPlayerProp::destroy() {
    const PlayerProp* r = modelPtr().get();
    const Prop* p = r ? r->prop() : nullptr;
    if (!p) return;
    // The kind is noted before the view is removed, since it decides afterwards which tiling to
    // refresh.
    const bool road = isRoad(), wall = isWall();
    std::make_shared<DestroyCommand>(std::to_string(r->dataid()), p->id, itemType(), nullptr,
                                     gridX(), gridY())
        ->execute();
    // Removal may drop the last other reference to this view; this one keeps the object alive
    // until the method returns.
    std::shared_ptr<iso::IsoDisplayObject> keep = shared_from_this();
    realyToDestry();
    auto& links = MapObjectViewLinks::getInstance();
    // Tiling is refreshed after the removal, so the neighbours are joined up without the piece
    // that has gone.
    auto& retile = road ? links.refreshRoads : links.refreshWalls;
    if (road || wall) {
        if (retile)
            retile();
        else
            log::info("GameIsoPlayerProp: no road and wall tiling to refresh");
    }
}

void GameIsoPlayerProp::highLighted(bool on) {
    // Roads light up only in move mode. A special thing outside the expanded area loses its dark
    // tint while lit and gets it back afterwards.
    if (isRoad() && services().area().areaState() != "READY_PLACING") return;
    if (isSpecialThing() && !inExpandedArea())
        container()->setColorTransform(on ? iso::looks::clearTransform()
                                          : iso::looks::darkerTransform());
    IsoProp::highLighted(on);
}

std::string GameIsoPlayerProp::getHoverTipText() const {
    const std::string area = services().area().areaState();
    if (isSpecialThing()) return localText(inExpandedArea() ? "raidTips" : "raidTipsNoExpanded");
    if (!isNPC() && area == "CLEAR") return localText("clickToDestroyTip");
    if (area == "READY_PLACING") return localText("clickToMoveTip");
    return localText(nameKey());
}

void GameIsoPlayerProp::changeSkin(int code) {
    // Skin codes count from 1 and frames from 0, so code 3 shows frame 2. The land's look and the
    // alpha are then set again for the new frame, with 0.4 while the prop is being moved.
    showFrame(code - 1);
    onExpandedAreaChange(inExpandedArea());
    container()->setAlpha(isBeingMoved() ? 0.4 : 1);
}

void GameIsoPlayerProp::clearUper() {
    // Only tiles that still name this prop are cleared; one already taken over by another object
    // keeps its new uper.
    for (iso::Tile* t : tiles())
        if (t && t->uper() == this) t->setUper(nullptr);
}

void GameIsoPlayerProp::removeModelFromPlayer(int dataid) {
    Player* p = activePlayer();
    if (!p) return;
    // Roads and walls share one list on the player, apart from the other props, so the wrong
    // branch would look for the record in the wrong list.
    if (isRoad() || isWall())
        p->removeRoadByDataId(dataid);
    else
        p->removePropByDataId(dataid);
}

}  // namespace dvk
