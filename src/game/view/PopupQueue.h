#pragma once
// The popup queue of this build, over the game root's popup layer: message
// boxes and the server-error box, modal (a shade under them catches the
// clicks), either shown at once over the open ones or waiting until those
// before them have closed.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/IMessageBoxService.h"
#include "game/services/IPopupService.h"
#include "game/view/MessageBox.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk {

class PopupQueue : public IPopupService, public IMessageBoxService {
public:
    using TextLookup = std::function<std::string(const std::string&)>;

    PopupQueue(std::shared_ptr<DisplayContainer> layer, double stageWidth, double stageHeight,
               TextLookup text);
    ~PopupQueue() override;

    void showConfirm(ConfirmRequest request, bool modal = true,
                     const std::string& priority = SEQUENTIAL) override;
    void showServerError(const std::string& text, const std::string& buttonLabel,
                         std::function<void()> onButton) override;
    void showExpansionOffer(int type, GridPoint point, std::function<void()> callback) override;
    std::size_t activeCount() const override { return shown_.size(); }
    std::size_t queuedCount() const override { return shown_.size() + waiting_.size(); }

    void showMessage(const std::string& text, std::function<void()> ok) override;
    void showConfirm(const std::string& text, std::function<void()> ok,
                     std::function<void()> cancel, const std::string& okLabel,
                     const std::string& cancelLabel) override;

    // The boxes on screen, in the order they were shown.
    std::vector<MessageBox*> shownBoxes() const;
    MessageBox* serverErrorBox() const { return serverError_.get(); }
    void closeAll() override;

private:
    struct Entry {
        MessageBoxPtr box;
        bool modal = true;
        std::shared_ptr<DisplayContainer> shade;
    };
    void add(MessageBoxPtr box, bool modal, const std::string& priority);
    void show(Entry entry);
    void close(MessageBox* box);
    void showNext();
    bool holds(const MessageBox* box) const;

    std::shared_ptr<DisplayContainer> layer_;
    double w_, h_;
    TextLookup text_;
    std::deque<Entry> waiting_;
    std::vector<Entry> shown_;
    MessageBoxPtr serverError_;
    std::function<void()> serverErrorAction_;
};

}  // namespace dvk
