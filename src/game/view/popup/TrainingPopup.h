#pragma once
// The training ground: the player's pets in a paged list, the selected pet
// with its level, and either the four durations with the start button or
// the running training with its countdown, experience, stop-or-finish and
// racing buttons; below, the row of training slots with the next one for
// sale. Training state lives on the pets and changes only with the replies
// of "pet/Training". Without pets both panels stay empty and inert.
//
// One instance per run (`instance`), built on first use and kept.

#include <memory>
#include <string>

#include "game/view/components/list/ScrollList.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/battle/FormationScreenHost.h"

namespace dvk {

class PlayerPet;
class TrainingPanel;

class TrainingPopup : public GeneralPopup {
    friend class Popup;

public:
    static constexpr const char* ART = "dvk.gameUI.TrainingPopup";
    static constexpr int kTutorialPet = 910101;

    static void setHost(const FormationScreenHost& host);
    static TrainingPopup& instance();
    static std::shared_ptr<TrainingPopup> sharedInstance();
    static bool hasInstance();
    // Queues the screen, as the HUD's icon, the building and the loss advice do.
    static void open();

    void showFilter(TrainingPanel* cell);
    void showSelectTime(const std::shared_ptr<PlayerPet>& pet);
    void showTraining(const std::shared_ptr<PlayerPet>& pet);
    void refreshTrainingList();
    void doSlected(const std::string& petItemId);
    void chooseDuration(int id);
    void startTraining();
    void stopOrFinish();
    void racing();
    void activate() override;
    void clickToClose() override;

    std::shared_ptr<PlayerPet> selectedPet;
    int selectedId() const { return selectedId_; }
    int tst() const { return tst_; }
    bool busy() const { return busy_; }
    bool startEnabled() const { return startOn_; }
    bool statusShown() const;
    bool durationsShown() const;
    bool racingShown() const;
    // A text child of the screen, or of its duration ("trainingTime") or
    // status ("TrainingStatus") panel.
    std::string text(const std::string& child, const std::string& panel = "") const;
    const std::shared_ptr<ScrollList>& petList() const { return petList_; }
    const std::shared_ptr<ScrollList>& slotList() const { return slotList_; }
    const FormationScreenHost& screenHost() const { return host_; }
    const ClipPtr& startButton() const { return start_; }
    const ClipPtr& panel(const std::string& name) const {
        return name == "TrainingStatus" ? status_ : durations_;
    }

protected:
    TrainingPopup();
    void init() override;
    void finishConstruction() override;

private:
    void fillPets();
    void startGate();
    void setText(const ClipPtr& panel, const std::string& child, const std::string& value);
    void continueTraining(const std::shared_ptr<PlayerPet>& pet, bool fetched);
    void showRunning(bool running);
    void countdownFrame();
    void stopCountdown();
    void applyPet(const Value& reply);
    void enableStart(bool on);

    FormationScreenHost host_;
    ClipPtr start_, durations_, status_;
    std::shared_ptr<Image> picture_;
    std::shared_ptr<ScrollList> petList_, slotList_;
    SpritePtr highlight_;
    int selectedId_ = 1;
    int tst_ = 6;
    bool busy_ = false;
    bool startOn_ = false;
    bool firstLayout_ = true;
    double readyMs_ = 0;
    ListenerHandle frame_, layouted_;
    std::vector<ListenerHandle> clicks_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
