#pragma once
// The formation screens the model opens.

namespace dvk {

class IFormationScreenService {
public:
    virtual ~IFormationScreenService() = default;
    // Queues the pre-battle formation screen on the default formation (mode
    // 2), modal and immediate.
    virtual void openDefaultFormation() = 0;
};

}  // namespace dvk
