// The running program against a gateway named on the command line, with the
// game's files from an asset host: the rising numbers still draw from the
// digit atlases the build generates, not from a path of their bare names.
#include "ProgramPlay.h"
#include "game/view/tooltip/BitmapTextFactory.h"

namespace dvk::test {
namespace {

TEST_F(ProgramPlayTest, TheRisingNumbersFindTheGeneratedDigitsWithAGatewayAndAnAssetHost) {
    // Made by this run, not kept from an earlier one in the process.
    BitmapTextFactory::destroyInstance();
    play([this](ProgramParts&) {
        steps.then([this] { return settled(); },
                   [this] {
                       const BitmapTextFactory& digits = BitmapTextFactory::instance();
                       for (const char* name : {BitmapTextFactory::TYPE, BitmapTextFactory::TYPE1,
                                                BitmapTextFactory::TYPE2}) {
                           SCOPED_TRACE(name);
                           const BitmapTextFactory::Atlas* atlas = digits.atlas(name);
                           ASSERT_TRUE(atlas && atlas->picture) << "the atlas was read";
                           EXPECT_GT(atlas->cellWidth, 1);
                           for (char c : std::string("+0123456789"))
                               EXPECT_TRUE(atlas->glyphs.count(c)) << c;
                           // Two glyphs side by side, not the empty stand-in.
                           EXPECT_EQ(digits.createTextBitmap("+5", name)->width(),
                                     2 * atlas->cellWidth);
                       }
                       done();
                   });
    });
}

}  // namespace
}  // namespace dvk::test
