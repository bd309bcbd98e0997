#pragma once
// The battle's background picture: an asset movie per key at the "maps_url"
// address, centred in the 1250 x 650 battle area. The same key twice shows
// the held movie again at once; another key cancels a load in flight. A
// failed load or an empty address is logged and the ready event still
// comes, without a picture, so that the battle can start.

#include <memory>
#include <string>

#include "net/loader/ITavroLoadItem.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class BattleBackGround : public DisplayContainer {
public:
    static constexpr double AREA_WIDTH = 1250;
    static constexpr double AREA_HEIGHT = 650;

    // `service` loads the movies (the program's load service when none).
    explicit BattleBackGround(ITavroLoadService* service = nullptr);
    ~BattleBackGround() override;

    void init(const std::string& key);
    // Empties the picture container; the held movie and its key stay.
    void dispose();

    const std::string& key() const { return key_; }
    // The movie shown now, none while empty.
    DisplayObjectPtr shown() const;
    const std::shared_ptr<DisplayContainer>& container() const { return container_; }
    // The address of a key's movie.
    static std::string address(const std::string& key);

private:
    void stopLoad();
    void onComplete();
    void onFailure(Event& e);
    void signalReady();

    ITavroLoadService* service_;
    std::string key_;
    LoadItemPtr loader_;
    ListenerGroup listeners_;
    std::shared_ptr<DisplayContainer> container_;
    DisplayObjectPtr movie_;
};

}  // namespace dvk
