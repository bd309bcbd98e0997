/*
 * Shows a piece of gear next to the one a pet wears in the same slot. showEquipment() finds the
 * worn piece among the active player's equipment, writes the offered piece into the shared
 * EquipmentTips, and hangs a second box with the worn piece on that tip as its child. textsOf()
 * supplies the title, labels and values of both, so the two boxes read alike. The box moves with
 * the tip, and hide() drops the comparison and hides the tip.
 */
#include "game/view/tooltip/EquipmentCompareTips.h"

#include <algorithm>

#include "game/model/Equipment.h"
#include "game/model/Pet.h"
#include "game/model/RecordFormats.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/util/AppConfig.h"
#include "game/util/Singleton.h"
#include "game/view/popup/StorageRules.h"
#include "game/view/tooltip/EquipmentTips.h"
#include "runtime/display/Stage.h"

namespace dvk {

namespace {

// Holds the one instance as a member, so EquipmentCompareTips itself does not have to be a
// Singleton.
struct CompareTipsKeeper : Singleton<CompareTipsKeeper> {
    static constexpr const char* kClassName = "dvk::CompareTipsKeeper";
    explicit CompareTipsKeeper(Guard g) : Singleton(g) {}
    EquipmentCompareTips tips;
};

std::string text(const std::string& key) {
    return AppConfig::text.getText(key);
}

// Joins the lines with breaks into one aligned paragraph. Labels and values are separate fields,
// so both lists need the same number of lines in the same order to stand side by side.
std::string column(const std::vector<std::string>& lines, const char* align) {
    std::string html =
        std::string("<p align=\"") + align + "\"><font size=\"12\" color=\"#ffffff\">";
    for (std::size_t i = 0; i < lines.size(); ++i) html += (i ? "<br>" : "") + lines[i];
    return html + "</font></p>";
}

void lineSpacing(TextField& field) {
    // Changes a copy of the field's format, so that font, size and the rest stay as they were.
    TextFormat f = field.format();
    f.leading = 5;
    field.setFormat(f);
}

}  // namespace

EquipmentCompareTips& EquipmentCompareTips::instance() {
    return CompareTipsKeeper::getInstance().tips;
}

// Only 2 to 5 have a colour of their own; 0, 1 and anything above 5 give white.
const char* EquipmentCompareTips::qualityColor(std::int32_t quality) {
    switch (quality) {
        case 2:
            return "#00ff00";
        case 3:
            return "#0000ff";
        case 4:
            return "#800080";
        case 5:
            return "#FFA500";
        default:
            return "#ffffff";
    }
}

// wearer matters only when wornPiece is true; the offered piece passes an empty one.
EquipmentCompareTips::Texts EquipmentCompareTips::textsOf(const equipmentrules::GearEntry& piece,
                                                          const Equipment& record, bool wornPiece,
                                                          const std::string& wearer) {
    const Player* player = GameObjectManager::getInstance().activePlayer();
    // Quality comes from the player's owned piece with the same dataid. Without a match it stays
    // 0, which gives a white title.
    std::int32_t quality = 0;
    if (player)
        for (const auto& owned : player->equipment())
            if (owned && owned->dataid == piece.dataid) quality = owned->quality;
    Texts t;
    // The second title line carries the worn mark, or a space for the offered piece, so that the
    // line exists in both.
    t.title = std::string("<font size=\"18\" color=\"") + qualityColor(quality) + "\"><b>" +
              text(record.getNameKey()) +
              "</b></font><br><p align=\"right\"><font color=\"#ffff00\">" +
              (wornPiece ? text("equipment_use3") : std::string(" ")) + "</font></p>";
    std::string usable;
    // A weapon names the corps that can use it: ids 1 and 3 give the texts land1 and land3 with a
    // comma between, framed by the two weapon texts. Other gear uses one general text.
    if (record.type == Equipment::WEAPON) {
        usable = text("weapon_use1");
        const auto corps = recordformats::splitList(record.corps_id);
        for (std::size_t i = 0; i < corps.size(); ++i)
            usable += (i ? "," : "") + text("land" + corps[i]);
        usable += text("weapon_use2");
    } else {
        usable = text("corps_use_all");
    }
    t.labels = column({text("equipment_type_" + record.type) + ":", text(record.type) + ":",
                       text("strengthen") + ":", usable + ":", text("equipment_sell") + ":"},
                      "left");
    std::string use = text("equipment_use2");
    if (wornPiece) {
        // For a worn piece the line names the corps of its wearer; an unknown pet falls back to
        // the key land0.
        const Pet* pet = lookups::pet(wearer);
        use = text("land" + std::to_string(pet ? pet->corps_id : 0)) + text("equipment_use1");
    }
    const std::int32_t value = player ? equipmentrules::gearBonus(*player, piece) : 0;
    t.values = column(
        {text("position_" + record.type), std::to_string(value), std::to_string(piece.strengthen),
         use, std::to_string(storagerules::gearPrice(record.type)) + " " + text("coin")},
        "right");
    return t;
}

// Returns without touching the tip or the remembered pieces when the value is no object, the
// record or player is missing, or the pet wears nothing in that slot.
void EquipmentCompareTips::showEquipment(const Value& piece, const std::string& petKind, double x,
                                         double y) {
    if (!piece.isObject()) return;
    equipmentrules::GearEntry main;
    main.item_id = piece["item_id"].toString();
    // The id may come under either key; itemid is read only when item_id is empty.
    if (main.item_id.empty()) main.item_id = piece["itemid"].toString();
    main.dataid = piece["dataid"].toInt32();
    main.strengthen = piece["strengthen"].toInt32();
    const Equipment* record = lookups::equipment(main.item_id);
    const Player* player = GameObjectManager::getInstance().activePlayer();
    if (!record || !player) return;
    // The pet's piece in the same slot; a piece without its slot text takes
    // its record's type.
    std::optional<equipmentrules::GearEntry> worn;
    const Equipment* wornRecord = nullptr;
    for (const auto& owned : player->equipment()) {
        if (!owned || owned->petitemid != petKind) continue;
        const Equipment* r = lookups::equipment(owned->itemid);
        const std::string slot = owned->position.empty() ? (r ? r->type : "") : owned->position;
        // A piece without a record is passed over even if its slot matches, because textsOf()
        // needs the record. The first match wins.
        if (slot != record->type || !r) continue;
        worn = equipmentrules::GearEntry{owned->itemid, owned->petitemid, owned->dataid,
                                         owned->strengthen};
        wornRecord = r;
        break;
    }
    if (!worn) return;
    main_ = main;
    worn_ = worn;
    pet_ = petKind;
    auto& tip = EquipmentTips::instance();
    // Takes the previous comparison off the shared tip; otherwise it would stay there beside the
    // new one.
    if (compare_) compare_->removeFromParent();

    const Texts mainTexts = textsOf(main, *record, false, "");
    tip.addHtmlTitleText(mainTexts.title);
    lineSpacing(*tip.left());
    tip.addHtmlLeftText(mainTexts.labels);
    lineSpacing(*tip.right());
    tip.addHtmlRightText(mainTexts.values);

    const Texts wornTexts = textsOf(*worn, *wornRecord, true, petKind);
    compare_ = std::make_shared<Sprite>();
    auto title = EquipmentTips::makeField(10, 5);
    title->setHtmlText(wornTexts.title);
    // The title text is set before this line because its height decides where the labels begin;
    // likewise the labels' width decides where the values begin.
    auto labels = EquipmentTips::makeField(10, 5 + title->height());
    lineSpacing(*labels);
    labels->setHtmlText(wornTexts.labels);
    auto values = EquipmentTips::makeField(10 + labels->width(), labels->y());
    lineSpacing(*values);
    values->setHtmlText(wornTexts.values);
    // 20 is the margin of 10 on both sides, and the 10 below is 5 above and 5 beneath: labels 80
    // and values 60 wide give 160, a title of 40 and labels of 100 give a height of 150.
    const double w = labels->width() + values->width() + 20;
    const double h = labels->height() + title->height() + 10;
    EquipmentTips::drawBox(*compare_, w, h);
    compare_->addChild(title);
    compare_->addChild(labels);
    compare_->addChild(values);
    compare_->setMouseEnabled(false);
    compare_->setMouseChildren(false);

    Stage* stage = tip.stage();
    const double stageW = stage ? stage->stageWidth() : 0;
    const double stageH = stage ? stage->stageHeight() : 0;
    // Tries right of the tip, then below, then above; positions are relative to the tip. On a
    // stage 1024 wide with x 600, tip 200, gap 10 and box 160 the sum is 970, so it goes right;
    // with x 700 it is 1070 and the height is tested next.
    if (x + tip.get_w() + tip.get_xGap() + w < stageW)
        compare_->setPosition(tip.get_w(), 0);
    else if (y + tip.get_h() + tip.get_yGap() + h < stageH)
        compare_->setPosition(0, tip.get_h());
    else
        compare_->setPosition(0, -tip.get_h());
    tip.addChild(compare_);
    tip.show(true);
}

void EquipmentCompareTips::hide() {
    main_.reset();
    worn_.reset();
    pet_.clear();
    if (compare_) compare_->removeFromParent();
    compare_.reset();
    // Asked first because instance() would otherwise be called just to hide a tip that was not
    // made yet.
    if (EquipmentTips::hasInstance()) EquipmentTips::instance().hide();
}

}  // namespace dvk
