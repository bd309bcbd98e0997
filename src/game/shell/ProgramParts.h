#pragma once
// What the program is made of, built and connected in one place: the run's
// service context, the stage and its driver, the shell and root views, the
// asset loader, the sound, the stand-in battle world, the popups, the game root and
// the home-map controller, and the ports they answer.

#include <memory>
#include <string>

#include "game/Game.h"
#include "game/ModelWorld.h"
#include "game/control/proxy/CommandController.h"
#include "game/services/GameServices.h"
#include "game/shell/FileStartFileSource.h"
#include "game/shell/GameShell.h"
#include "game/shell/HomeMapView.h"
#include "game/shell/LoadServiceStarter.h"
#include "game/shell/ProgramCampaign.h"
#include "game/shell/ProgramPorts.h"
#include "game/shell/ProgramPetEquipment.h"
#include "game/shell/ProgramScreens.h"
#include "game/shell/ProgramSound.h"
#include "game/quest/QuestManager.h"
#include "game/standins/StandInScreens.h"
#include "game/control/help/UserHelpController.h"
#include "game/shell/ProgramShop.h"
#include "game/view/popup/PopupService.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayDriver.h"
#include "runtime/display/Stage.h"

namespace dvk {

class NpcDialogPopup;
enum class BuildingScreen;

class AreaController;
class BattleWorld;
class FighterLibraries;
class GameController;
class GameRootView;
class GUI;
class IClickTipsBuilding;
class IShareObjectManager;
class ITavroLoadItem;
class ShellView;
namespace iso {
class IsoStaticEntity;
}

struct ProgramSetup {
    double width = 0;
    double height = 0;
    double scale = 1;
    bool window = false;
    bool fullScreen = false;
    std::string root;       // the install folder
    std::string artFolder;  // the generated art: embedded sounds
    IShareObjectManager* store = nullptr;
};

class ProgramParts {
public:
    explicit ProgramParts(const ProgramSetup& setup);
    ~ProgramParts();
    ProgramParts(const ProgramParts&) = delete;
    ProgramParts& operator=(const ProgramParts&) = delete;

    void connectSkinRenderer();
    // Panning, picking and the cursors follow the popups, the HUD and the
    // area state.
    void connectMapInput();
    // The controller lays out the home stage; the camera starts with the
    // first map.
    void connectController();
    // The area controller, made by the game controller when the game starts.
    void connectArea();
    // The build button's shop, the building action bar and the map-object
    // views' links.
    void connectShop();
    void connectActionBar(double width, double height);
    // The screens the action bar opens for a building (ProgramBuildingScreens.cpp).
    void openBuildingScreen(BuildingScreen screen, const MapObjectRefPtr& building);
    // The land covers' offer and the office link (ProgramBuildingScreens.cpp).
    void connectBuildingScreens();
    void connectViewLinks();
    // The plates follow the HUD's zoom; loot flies to the HUD's bars.
    void connectHudTargets();
    // The HUD's big screens: the ones built, and stand-in boxes for the rest.
    void connectScreens();
    // The formation editor over the formations port (ProgramFormations.cpp).
    void connectFormations();
    void connectEquipment();
    // The views' hover cursors and the production choice on the cursor stack.
    void connectCursors();
    // The battle result box's links to the HUD and the campaign start.
    void connectBattleResult();
    // The arena screen starts its fights through the world switcher.
    void connectArena();
    // The raid gate's popups and the raid battle start.
    void connectRaid();
    // The effect kit plays in the animation layer.
    void connectEffectKit();
    // The battle scene in the battle layer, over the HUD's parts it uses.
    void connectBattle(double width, double height);
    // The campaign's region maps, overview and pre-battle box.
    void connectCampaign(double width, double height);
    // The quests and the tutorial engine with the screens they open.
    void connectQuests();
    // The tutorial's pointers, mask and map glide (ProgramTutorialPointers.cpp).
    void connectTutorialPointers();
    // The quest screens, the banner, the level-up effect and the arena notice.
    void connectQuestScreens();
    // The activity sequencer and its screens.
    void connectActivities();
    void disconnectQuestScreens();
    // The gamble screen and its exchange (ProgramGamble.cpp).
    void connectGamble();

    // First: the run's single instances live in it, and it outlives the
    // parts below that reach them.
    GameServices services;
    Stage stage;
    DisplayDriver driver;
    std::shared_ptr<GameRootView> rootView;
    HomeMapView homeMap;
    std::shared_ptr<ShellView> shellView;
    std::shared_ptr<GUI> hud;
    LoadServiceStarter loader;
    ProgramSound programSound;
    TavroSoundManager& sound;
    // The popup port; the land offer's screen is set on it with the
    // building screens.
    PopupService popups;
    // The battle scene and its fighters' art; made with the layers.
    std::unique_ptr<FighterLibraries> fighterLibraries;
    std::unique_ptr<BattleWorld> battleWorld;
    ModelWorld worldModel;
    CampaignPreBattle preBattle;
    GameController& controller;
    std::unique_ptr<Game> game;
    std::unique_ptr<ProgramRootPort> rootPort;
    std::unique_ptr<ProgramHomeMapPort> mapPort;
    ProgramHoverTipPort hoverTipPort;
    QuestManager quests;
    UserHelpController tutorial;
    // The tutorial's NPC speech, made on first use and kept.
    std::shared_ptr<NpcDialogPopup> npcDialog;
    StandInScreens screens;
    ProgramScreens guiScreens{screens};
    ProgramPetEquipment petEquipment;
    CommandControllerSender commandSender;
    FileStartFileSource files;
    std::unique_ptr<GameShell> shell;
    // Owned by the game controller; none before the game starts.
    AreaController* area = nullptr;
    ProgramShop shop;

private:
    // A view made after the map was laid out (a purchase, a new look) whose
    // skin library is not there yet: the library is fetched and the view
    // skinned again when it arrives.
    void skinWhenItArrives(const std::shared_ptr<iso::IsoStaticEntity>& entity);

    ListenerGroup listeners_, skinLoads_;
    std::vector<std::shared_ptr<ITavroLoadItem>> skinItems_;
    // The building the action bar shows.
    std::shared_ptr<IClickTipsBuilding> shownBuilding_;
};

}  // namespace dvk
