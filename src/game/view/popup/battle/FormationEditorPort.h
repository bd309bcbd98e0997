#pragma once
// The formations port over the formation screens: the editor's entry loads
// the player's default formation into the editor and queues it; the
// pre-battle entry queues the pre-battle formation popup on the default
// formation (mode 2), modal and immediate.

#include "game/services/IFormationScreenService.h"

namespace dvk {

class FormationEditorPort : public IFormationScreenService {
public:
    void openDefaultFormation() override;
    void openFormationEditor() override;
};

}  // namespace dvk
