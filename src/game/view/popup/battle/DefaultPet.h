#pragma once
// A display-only pet cell: hidden without a pet; with one, its 90 by 90
// picture (mirrored for the player's side). Made over a cell of the art, it
// shows and hides that cell and centres the picture in it. A press on a
// player cell lets a snapshot of the picture follow the pointer until the
// release; a holder, when given, is told of the press, of each move and of
// the release, and decides what the drop does.

#include <memory>

#include "game/view/components/IDisposable.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/PetDrag.h"
#include "runtime/display/Clip.h"

namespace dvk {

class PlayerPet;
class DefaultPet;

class IDefaultPetHolder {
public:
    virtual ~IDefaultPetHolder() = default;
    virtual void defaultPetPressed(DefaultPet& cell) = 0;
    virtual void defaultPetHovered(const std::shared_ptr<Bitmap>& dragged, DefaultPet& cell) = 0;
    // The snapshot is none when the pointer never moved.
    virtual void defaultPetDropped(const std::shared_ptr<Bitmap>& dragged, DefaultPet& cell) = 0;
};

class DefaultPet : public DisplayContainer, public IDisposable {
public:
    DefaultPet(const FormationScreenHost& host, bool playerSide = true);
    // Over an art cell: the cell is shown only while it holds a pet.
    DefaultPet(const FormationScreenHost& host, ClipPtr skin, bool playerSide,
               IDefaultPetHolder* holder);
    ~DefaultPet() override;

    // The art cell (none without one); the cell holds this one as its child.
    ClipPtr skin() const { return skin_.lock(); }
    bool playerSide() const { return playerSide_; }
    const std::shared_ptr<PlayerPet>& playerPet() const { return pet_; }
    const std::shared_ptr<Image>& icon() const { return picture_; }
    void setPlayerPet(std::shared_ptr<PlayerPet> pet);
    void dispose() override;
    bool dragging() const { return drag_.active(); }

private:
    void onPress();

    bool playerSide_;
    std::weak_ptr<Clip> skin_;
    IDefaultPetHolder* holder_ = nullptr;
    std::shared_ptr<PlayerPet> pet_;
    std::shared_ptr<Image> picture_;
    PetDrag drag_;
    ListenerHandle press_, moves_;
};

}  // namespace dvk
