#pragma once
// The formations port over the formation editor: the editor's entry loads
// the player's default formation into it and queues it; the pre-battle
// formation popup's entry goes to whoever answers it until that popup is
// built.

#include "game/services/IFormationScreenService.h"

namespace dvk {

class FormationEditorPort : public IFormationScreenService {
public:
    explicit FormationEditorPort(IFormationScreenService& preBattle) : preBattle_(preBattle) {}

    void openDefaultFormation() override { preBattle_.openDefaultFormation(); }
    void openFormationEditor() override;

private:
    IFormationScreenService& preBattle_;
};

}  // namespace dvk
