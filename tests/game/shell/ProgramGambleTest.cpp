// The gamble in the running program against its gateway: the HUD's opener
// shows the gamble screen, a press on a draw button draws on the gateway
// and the reply's points and tokens show; the exchange's opener shows the
// offers the start-up read, an exchange short of tokens says so, and its
// way back leads to the gamble screen.

#include "ProgramPlay.h"
#include "game/model/player/PlayerGamble.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/GambleExchangePopup.h"
#include "game/view/popup/GamblePopup.h"

namespace dvk::test {
namespace {

// The popup is on the stage, the top one of those shown.
bool showing(const Popup* popup) {
    const auto active = PopupManager::instance().activePopups();
    return popup && popup->stage() && !active.empty() && active.back().get() == popup;
}

TEST_F(ProgramPlayTest, TheGambleDrawsOnTheGatewayAndItsExchangeLeadsBack) {
    std::int32_t points = 0;
    play([&](ProgramParts& parts) {
        steps.then([this] { return settled(); },
                   [&] {
                       parts.services.popups().closeAll();
                       points = GameObjectManager::getInstance().activePlayer()->points;
                       parts.hud->onGambleClick();
                   });
        steps.then([] { return GamblePopup::made() && showing(GamblePopup::instance().get()); },
                   [&] {
                       auto screen = GamblePopup::instance();
                       EXPECT_EQ(screen->priceText(1), "x2");
                       ASSERT_TRUE(screen->drawEnabled(1));
                       touch(*screen->drawButton(1));
                       EXPECT_FALSE(screen->drawEnabled(1)) << "the press sent the draw";
                   });
        steps.then([] { return GamblePopup::instance()->drawEnabled(1); },
                   [&] {
                       Player* player = GameObjectManager::getInstance().activePlayer();
                       EXPECT_EQ(player->points, points - 2);
                       EXPECT_GT(player->getPlayerGambleById(1)->reward_num, 0);
                       EXPECT_EQ(GamblePopup::instance()->priceText(1), "x4");
                       parts.services.popups().closeAll();
                       parts.hud->onGambleExchangeClick();
                   });
        steps.then(
            [] {
                return GambleExchangePopup::made() &&
                       showing(GambleExchangePopup::instance().get());
            },
            [&] {
                auto screen = GambleExchangePopup::instance();
                ASSERT_EQ(screen->offers().size(), 3u);
                ASSERT_TRUE(screen->exchangeEnabled(1));
                const std::size_t queued = parts.services.popups().queuedCount();
                touch(*screen->exchangeButton(1));  // 10 tokens needed, one or two held
                EXPECT_FALSE(screen->waitingForReply());
                EXPECT_GT(
                    parts.services.popups().queuedCount() + parts.services.popups().activeCount(),
                    queued);
            });
        steps.then(
            [] {
                return dynamic_cast<ConfirmPopup*>(PopupManager::instance().currentPopup().get()) !=
                       nullptr;
            },
            [&] {
                auto* box =
                    dynamic_cast<ConfirmPopup*>(PopupManager::instance().currentPopup().get());
                EXPECT_NE(box->info().find(AppConfig::text.getText("gamble_1")), std::string::npos);
                box->onClickClose();
            });
        steps.then([] { return showing(GambleExchangePopup::instance().get()); },
                   [&] { touch(*GambleExchangePopup::instance()->backButton()); });
        steps.then(
            [] { return showing(GamblePopup::instance().get()); },
            [&] {
                EXPECT_FALSE(PopupManager::instance().holds(GambleExchangePopup::instance().get()));
                done();
            });
    });
}

}  // namespace
}  // namespace dvk::test
