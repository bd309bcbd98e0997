#pragma once
// One cell of a three-by-three formation grid over its art clip (children
// "cover", shown for a cell of the formation, and "lock"). It shows the pet
// placed there, mirrored; two presses within 300 ms take the pet out; a
// drag moves it: released in the left third of the stage it leaves the
// formation, elsewhere its holder places it at the drop. A pet shown in a
// cell on screen has status 2; `cancel` lets go of it (status 1).

#include <cstdint>
#include <memory>
#include <optional>

#include "game/view/components/IDisposable.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/PetDrag.h"
#include "runtime/display/Clip.h"

namespace dvk {

class PlayerPet;

// The screen that holds the cells answers what a cell cannot decide.
class IPrePetCeilHolder {
public:
    virtual ~IPrePetCeilHolder() = default;
    // The formation the screen shows (the cells' locks read its level).
    virtual std::int32_t shownFormationId() const = 0;
    // Whether the grid is on screen: only then do its pets carry status 2.
    virtual bool cellsOnScreen() const = 0;
    virtual void removeCellPet(PlayerPet& pet) = 0;
    // A grid pet dropped with its picture; true when it was placed.
    virtual bool placeCellPet(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet,
                              MouseEvent& release) = 0;
    virtual const FormationScreenHost& screenHost() const = 0;
    // Whether a grid pet released here leaves the formation (the editor: in
    // the stage's left third).
    virtual bool takesOutAt(const Bitmap&, const MouseEvent& release) const {
        return release.stageX() < screenHost().stageWidth / 3;
    }
};

class PrePetCeil : public IDisposable {
public:
    static constexpr double kDoublePressMs = 300;

    PrePetCeil(ClipPtr skin, std::shared_ptr<PlayerPet> pet, IPrePetCeilHolder& holder,
               std::int32_t index = 0, bool displayOnly = false);
    ~PrePetCeil() override;
    PrePetCeil(const PrePetCeil&) = delete;
    PrePetCeil& operator=(const PrePetCeil&) = delete;

    const ClipPtr& skin() const { return skin_; }
    const DisplayObjectPtr& cover() const { return cover_; }
    const DisplayObjectPtr& lock() const { return lock_; }
    std::int32_t index() const { return index_; }

    const std::shared_ptr<PlayerPet>& playerPet() const { return pet_; }
    // Shows the pet (status 2 while the grid is on screen); none removes the
    // picture and leaves the former pet's status as it was.
    void setPlayerPet(std::shared_ptr<PlayerPet> pet);
    // Lets go of the pet: status 1, and the cell shows none.
    void cancel();
    // Removes the picture and forgets the pet without changing its status.
    void dispose() override;
    void update();

    std::int32_t needLevel() const { return needLevel_; }
    void setNeedLevel(std::int32_t level);
    // Shows the lock when the needed level is above the shown formation's
    // level; never hides it (the holder's refresh does).
    void updateLevel();
    void setNumBitmap(DisplayObjectPtr mark);

    const std::shared_ptr<Image>& icon() const { return icon_; }
    bool dragging() const { return drag_.active(); }

private:
    void onPress(MouseEvent& e);
    void onRelease(const std::shared_ptr<Bitmap>& snapshot, MouseEvent& e);

    ClipPtr skin_;
    DisplayObjectPtr cover_, lock_;
    IPrePetCeilHolder& holder_;
    std::int32_t index_;
    bool displayOnly_;
    std::shared_ptr<PlayerPet> pet_;
    std::int32_t needLevel_ = -1;
    std::shared_ptr<Image> icon_;
    DisplayObjectPtr numBitmap_;
    std::optional<double> lastPressMs_;
    PetDrag drag_;
    ListenerHandle press_;
};

}  // namespace dvk
