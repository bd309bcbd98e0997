#pragma once
// Formations and the campaign as the model reaches them.
// Default (no formation screens yet): nothing opens.

namespace dvk {

class IFormationScreenService {
public:
    virtual ~IFormationScreenService() = default;
    // Queues the pre-battle formation screen on the default formation (mode
    // 2), modal and immediate.
    virtual void openDefaultFormation() {}
    // Loads the player's default formation into the formation editor and
    // queues it (the HUD's formation button, the loss advice).
    virtual void openFormationEditor() {}
};

}  // namespace dvk
