#pragma once
// The NPC speech dialog of the tutorial: a panel along the bottom of the
// stage with the speaking NPC's picture and one page of speech. A speech is
// pages joined by "#", each a text key, ":" and an NPC id. While the dialog
// is active any click on the stage turns the page; the click after the last
// page moves the running help step on (whenever one runs).

#include <memory>
#include <string>
#include <vector>

#include "game/view/dialog/Dialog.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class Image;
class TextField;

class NpcDialogPopup : public Dialog {
public:
    static constexpr const char* ART = "dvk.gameUI.Dialogue";
    static constexpr const char* questMode = "questMode";

    // The pages of a speech: split on "#" unless its first "#" is its first
    // character (then the whole speech is one page).
    static std::vector<std::string> pagesOf(const std::string& speech);

    const std::string& mode() const { return mode_; }
    void addContent(const std::string& speech);
    void activate() override;
    void deactivate() override;
    void hideOKButton(bool) {}
    void dispose() override;

    const std::vector<std::string>& pages() const { return pages_; }
    // The speech field and the NPC's picture (none without the art).
    const std::shared_ptr<TextField>& speechField() const { return text_; }
    const std::shared_ptr<Image>& npcImage() const { return image_; }
    // The height the art had when it was built.
    double dialogHeight() const override { return height_; }
    // Turns the page (as a click on the stage does).
    void onStageClick();

protected:
    explicit NpcDialogPopup(std::string mode = "tutorial");
    void init() override;
    friend class Dialog;

private:
    void showPage();

    std::string mode_;
    std::vector<std::string> pages_;
    std::shared_ptr<TextField> text_;
    std::shared_ptr<Image> image_;
    double height_ = 0;
    ListenerHandle stageClick_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
