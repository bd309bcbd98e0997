#pragma once
// One slot of the pre-battle popup's pet list over its art part: the pet
// shown, mirrored at 90 by 90; a press starts a drag whose picture floats
// in the cursor layer, each move asks the holder whether a cell would take
// it (the cell glows), and the release drops it. A slot without a pet takes
// no mouse input.

#include <memory>

#include "game/view/components/IDisposable.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/battle/PetDrag.h"
#include "runtime/display/Clip.h"

namespace dvk {

class PlayerPet;

class IPetCeilHolder {
public:
    virtual ~IPetCeilHolder() = default;
    virtual const FormationScreenHost& screenHost() const = 0;
    // A drag from the list begins (the placement is remembered).
    virtual void petPressed() = 0;
    // The dragged picture moved: true when a cell would take the pet.
    virtual bool petHovered(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet) = 0;
    virtual void petDropped(const std::shared_ptr<Bitmap>& dragged, PlayerPet& pet) = 0;
};

class PetCeil : public IDisposable {
public:
    PetCeil(ClipPtr skin, std::shared_ptr<PlayerPet> pet, IPetCeilHolder& holder);
    ~PetCeil() override;
    PetCeil(const PetCeil&) = delete;
    PetCeil& operator=(const PetCeil&) = delete;

    const ClipPtr& skin() const { return skin_; }
    const std::shared_ptr<PlayerPet>& playerPet() const { return pet_; }
    void setPlayerPet(std::shared_ptr<PlayerPet> pet);
    int num() const { return num_; }
    // Shows the number in the digits of "type1" while a pet is shown.
    void setNum(int num);
    const std::shared_ptr<Image>& icon() const { return icon_; }
    bool dragging() const { return drag_.active(); }
    void dispose() override;

private:
    void update();
    void onPress();
    void onMove();
    void onRelease(const std::shared_ptr<Bitmap>& snapshot);

    ClipPtr skin_;
    IPetCeilHolder& holder_;
    std::shared_ptr<PlayerPet> pet_, dragged_;
    std::shared_ptr<Image> icon_;
    DisplayObjectPtr numBitmap_;
    int num_ = 0;
    PetDrag drag_;
    ListenerHandle press_, moves_;
};

}  // namespace dvk
