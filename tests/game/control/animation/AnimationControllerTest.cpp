// The effect animation controller: its option table, its load notices and
// templates, copies, the per-frame pass, stop, the atlas index and the
// skills of the bag.
#include <pugixml.hpp>

#include "EffectKitFixture.h"
#include "game/model/player/GameObjectManager.h"

namespace dvk::test {
namespace {

using Controller = EffectKitTest;

// readSamples is not called here, so the option table is empty. For an id without options,
// loadAnimation and buyAnimation must return silently: no COMPLETE, no FAILED, no request and no
// id left in the loading list.
TEST_F(Controller, WithoutSettingsNothingIsKnownAndNothingIsSent) {
    EXPECT_EQ(controller().getAnimationByName("thunder"), nullptr);
    EXPECT_EQ(controller().getAnimation("102"), nullptr);
    controller().loadAnimation("102");
    controller().buyAnimation("102");
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(fake.count(), 0u);
    EXPECT_TRUE(controller().loadingAnimations().empty());
}

// One document covers the reading rules together. Id 8 shows that the type is matched with its
// case, id 9 that a missing type drops the element, and id 11 that only elements inside a group
// are read. Id 10 is kept in spite of the unknown colour attribute.
TEST_F(Controller, TheSettingsTableKeepsTheLaterIdAndReadsOnlyTheTwoKinds) {
    ASSERT_TRUE(controller().initFromSettings(R"(<Root>
      <Group>
        <Animation id="7" name="first" type="movieclip" base_cache_key="a" usefor="1"/>
        <Animation id="7" name="second" type="spritesheet" base_cache_key="b" usefor="1" fps=""/>
        <Animation id="8" name="odd" type="MovieClip" usefor="1"/>
        <Animation id="9" name="untyped" usefor="1"/>
        <Animation id="10" name="junk" type="movieclip" offset_x="12.9px" offset_y="-3.7" colour="red"/>
      </Group>
      <Animation id="11" name="outside a group" type="movieclip"/>
    </Root>)",
                                              "inline"));
    // The two elements of id 7 differ in kind, so the later one must replace the whole option
    // object and not just its fields; the cast below would give null if the first movieclip object
    // had survived.
    const AnimationOptions* seven = controller().options("7");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->name, "second");
    EXPECT_EQ(seven->type, "spritesheet");
    auto* sheet = dynamic_cast<const SpriteSheetAnimationOptions*>(seven);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->fps, 0) << "an empty number reads 0";
    // The table and the usefor="1" list follow different rules: the table holds one entry per id,
    // the list one per accepted element. Ids 8 and 9 also carry usefor="1" but add nothing,
    // because their elements are dropped; id 10 has no usefor. That leaves 2.
    ASSERT_EQ(controller().skillsAnimation().size(), 2u) << "both elements of id 7 join";
    EXPECT_EQ(controller().skillsAnimation()[0]->name, "first");
    EXPECT_EQ(controller().skillsAnimation()[1]->name, "second");
    EXPECT_EQ(controller().options("8"), nullptr);
    EXPECT_EQ(controller().options("9"), nullptr);
    EXPECT_EQ(controller().options("11"), nullptr);
    const AnimationOptions* ten = controller().options("10");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->offset_x, 0) << "text that is no number gives 0";
    // The fraction is cut towards zero: -3.7 gives -3, where rounding down would give -4.
    EXPECT_EQ(ten->offset_y, -3);
    EXPECT_NE(dynamic_cast<const MovieClipAnimationOptions*>(ten), nullptr);
    // a second document adds
    ASSERT_TRUE(controller().initFromSettings(
        R"(<R><Group><Animation id="12" type="movieclip" usefor="1"/></Group></R>)", "more"));
    // Reading is cumulative: id 7 survives the second document and the list grows from 2 to 3.
    // Callers may therefore split the settings over several documents.
    EXPECT_NE(controller().options("7"), nullptr);
    EXPECT_EQ(controller().skillsAnimation().size(), 3u);
    // Unclosed elements make the parse fail, which is reported by the return value.
    EXPECT_FALSE(controller().initFromSettings("<R><Group>", "broken"));
}

TEST_F(Controller, SpriteSheetOptionsDefaultToThirtyFramesASecond) {
    // No fps attribute is present, so the default of 30 holds. That differs from fps="" in the
    // test above, which reads as 0: only a missing attribute keeps the default.
    ASSERT_TRUE(controller().initFromSettings(
        R"(<R><Group><Animation id="1" type="spritesheet" frameWidth="abc"/></Group></R>)", "x"));
    auto* sheet = dynamic_cast<const SpriteSheetAnimationOptions*>(controller().options("1"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->fps, 30);
    // NaN compares unequal even to itself, so isnan is the only usable check here. The integer
    // offsets behave differently and fall back to 0 on such text.
    EXPECT_TRUE(std::isnan(sheet->frameWidth)) << "a real field takes no number from junk";
}

TEST_F(Controller, ByNameTheLowestIdWins) {
    // The three ids tell the possible orders apart: document order would find 20 first, text order
    // "100", and order by value 3.
    ASSERT_TRUE(controller().initFromSettings(R"(<R><Group>
        <Animation id="20" name="same" type="movieclip"/>
        <Animation id="100" name="same" type="movieclip"/>
        <Animation id="3" name="same" type="movieclip"/>
      </Group></R>)",
                                              "x"));
    auto found = controller().getAnimationByName("same");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, "3") << "ascending by value, not by text";
    EXPECT_EQ(controller().getAnimationByName("other"), nullptr);
}

// COMPLETE says that a load call has been answered, not that the template is stored. The second
// call gets its notice while the first request is still running, and getAnimation still returns
// null at that point. A listener that needs the template has to ask inAnimation.
TEST_F(Controller, TwoLoadsOfOneIdFetchOnceAndBothAreAnswered) {
    readSamples();
    controller().loadAnimation("102");
    controller().loadAnimation("102");
    EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE 102"})) << "the second at once";
    EXPECT_EQ(controller().getAnimation("102"), nullptr);
    EXPECT_EQ(requests("anim/skill_thunder.anim"), 1);
    ASSERT_TRUE(serveThunder());
    // The reply releases the notice owed to the first call, so two calls end in two notices from
    // one request.
    EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE 102", "COMPLETE 102"}));
    EXPECT_TRUE(controller().inAnimation("102"));
    EXPECT_TRUE(controller().loadingAnimations().empty());
    // stored: at once, nothing fetched
    controller().loadAnimation("102");
    EXPECT_EQ(notices.size(), 3u);
    EXPECT_EQ(requests("anim/skill_thunder.anim"), 1);
}

// Both error kinds must take the same path. COMPLETE comes first even on failure, so a listener
// must not take it for success; FAILED follows with the same id. The id has to leave the loading
// list, or a later call would be answered as if a request were still running.
TEST_F(Controller, AFailedLoadTellsCompleteThenFailedAndCanBeTriedAgain) {
    readSamples();
    struct Case {
        const char* what;
        bool security;
    };
    for (const Case& c : {Case{"an input/output error", false}, Case{"a security error", true}}) {
        SCOPED_TRACE(c.what);
        notices.clear();
        // The transport keeps its finished requests, so the count runs on across the cases: it is
        // 0 before the first and 1 before the second. Comparing with before + 1 shows one fetch
        // for each call.
        const int before = requests("anim/skill_thunder.anim");
        controller().loadAnimation("102");
        ASSERT_TRUE(fail("anim/skill_thunder.anim", c.security));
        EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE 102", "FAILED 102"}));
        EXPECT_EQ(controller().getAnimation("102"), nullptr);
        EXPECT_TRUE(controller().loadingAnimations().empty()) << "no id stays loading";
        EXPECT_EQ(requests("anim/skill_thunder.anim"), before + 1);
    }
    // After two failures the same id loads normally, so a failure leaves no mark that blocks the
    // third attempt.
    controller().loadAnimation("102");
    ASSERT_TRUE(serveThunder());
    EXPECT_TRUE(controller().inAnimation("102"));
}

// In these cases the request itself succeeds and the load fails on its content. Each pass must
// also issue a new request, since serve returns false when none is running; a bad library is thus
// not kept to answer the next load.
TEST_F(Controller, UnusableMoviesAndMissingFramesFailTheLoad) {
    readSamples();
    struct Case {
        const char* what;
        std::string library;
    };
    for (const Case& c : {
             Case{"no clip of the key", clipLibrary("other", 4, {})},
             Case{"a clip without frames", clipLibrary("skill_thunder", 0, {})},
             Case{"a clip without size", clipLibrary("skill_thunder", 3, {}, 0, 0)},
             Case{"no library", "not json"},
         }) {
        SCOPED_TRACE(c.what);
        notices.clear();
        controller().loadAnimation("102");
        ASSERT_TRUE(serve("anim/skill_thunder.anim", c.library));
        EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE 102", "FAILED 102"}));
        EXPECT_FALSE(controller().inAnimation("102"));
    }
    notices.clear();
    // Id 105 names the key "nowhere", which has no region in kAtlas. Both notices are there
    // straight after the call, without any reply being served.
    controller().loadAnimation("105");
    EXPECT_EQ(notices, (std::vector<std::string>{"COMPLETE 105", "FAILED 105"}))
        << "sprite-sheet options without a frame list";
    EXPECT_TRUE(controller().loadingAnimations().empty());
}

// getAnimation hands out a new object for each call, with its own canvas and frame counter. If
// copies shared state, two of them in the layer would advance each other and the indexes below
// would pass 3.
TEST_F(Controller, CopiesAreDistinctAndPlayTogether) {
    readSamples();
    loadThunder();
    AnimationPtr a = controller().getAnimation("102"), b = controller().getAnimation("102");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->ready() && b->ready());
    controller().playAnimation(a, {100, 100});
    controller().playAnimation(b, {300, 100});
    EXPECT_TRUE(inLayer(a->canvas().get()) && inLayer(b->canvas().get()));
    // A new copy starts at index 0 and moves one frame per pass, so three passes give 3 for both.
    frames(3);
    EXPECT_EQ(std::dynamic_pointer_cast<AbstractAnimation>(a)->frameIndex(), 3);
    EXPECT_EQ(std::dynamic_pointer_cast<AbstractAnimation>(b)->frameIndex(), 3);
}

// Checks removal from the render list while that list is being walked. Copy a is ahead by 5
// frames, so it reaches 5 + 7 = 12, the last frame of the clip, in the same pass in which b and c
// must reach 7. If removing a made the walk skip its neighbour, b would stop at 6.
TEST_F(Controller, ACopyThatEndsInAPassLeavesTheOthersRendered) {
    readSamples();
    loadThunder();
    AnimationPtr a = controller().getAnimation("102"), b = controller().getAnimation("102"),
                 c = controller().getAnimation("102");
    controller().playAnimation(a, {100, 100});
    frames(5);
    controller().playAnimation(b, {200, 100});
    controller().playAnimation(c, {300, 100}, 2);
    // Listening starts after frame 5, but the label on frame 9 still lies ahead, so the list may
    // hold more than END; only its last entry is compared.
    auto heardA = hear(*a);
    frames(7);  // a draws its 12th frame in this pass
    EXPECT_EQ(heardA->events.back(), "END");
    EXPECT_EQ(controller().renderingAnimations(), (std::vector<AnimationPtr>{b, c}));
    EXPECT_EQ(std::dynamic_pointer_cast<AbstractAnimation>(b)->frameIndex(), 7);
    EXPECT_EQ(std::dynamic_pointer_cast<AbstractAnimation>(c)->frameIndex(), 7);
    EXPECT_FALSE(inLayer(a->canvas().get()));
}

// stop must work on an idle controller, empty the list and the layer, and leave the templates so
// that playing can resume without a new load.
TEST_F(Controller, StopTakesEveryEffectAwayWithoutEnd) {
    controller().stop();  // before anything ever played
    EXPECT_FALSE(controller().isRendering());
    readSamples();
    loadThunder();
    AnimationPtr a = controller().getAnimation("102"), b = controller().getAnimation("102");
    auto heard = hear(*a);
    controller().playAnimation(a, {100, 100});
    controller().playAnimation(b, {100, 100});
    EXPECT_TRUE(controller().isRendering());
    // Two passes stay below the first label on frame 5. With no frame event due, the list of heard
    // events must be wholly empty after stop.
    frames(2);
    controller().stop();
    EXPECT_FALSE(controller().isRendering());
    EXPECT_TRUE(controller().renderingAnimations().empty());
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_TRUE(heard->events.empty()) << "no END";
    EXPECT_TRUE(controller().inAnimation("102")) << "templates stay";
    // stop also ended the per-frame subscription, so playAnimation has to subscribe again; index 1
    // after one pass shows that it did, and only once.
    AnimationPtr again = controller().getAnimation("102");
    controller().playAnimation(again, {100, 100});
    EXPECT_TRUE(controller().isRendering());
    frames(1);
    EXPECT_EQ(std::dynamic_pointer_cast<AbstractAnimation>(again)->frameIndex(), 1);
}

// Disposal depends on membership in the render list. An idle copy keeps its canvas and stays
// usable by its holder, while a playing one loses it and is gone for good.
TEST_F(Controller, StopAnimationHaltsAndOnlyAPlayingOneIsDisposed) {
    readSamples();
    loadThunder();
    AnimationPtr playing = controller().getAnimation("102"),
                 idle = controller().getAnimation("102");
    controller().playAnimation(playing, {100, 100});
    controller().stopAnimation(idle);
    EXPECT_TRUE(idle->canvas()) << "not in the list: only halted";
    controller().stopAnimation(playing);
    EXPECT_FALSE(playing->canvas());
    EXPECT_TRUE(controller().renderingAnimations().empty());
    // isRendering reports the subscription, not whether the list has entries, so it can be true
    // while nothing is playing.
    EXPECT_TRUE(controller().isRendering()) << "the subscription stays on until stop";
}

// Regions of one name form one list in document order, even across atlases, and each entry carries
// the imagePath of its own atlas as bitmapkey. That order matters to sheet effects, which take
// their frames from such a list.
TEST_F(Controller, TheAtlasIndexListsRegionsByNameAcrossAtlases) {
    ASSERT_TRUE(atlases().initTextureAtlas(R"(<A>
      <TextureAtlas imagePath="one.png">
        <SubTexture name="n" x="1" y="2" width="3" height="4" frameX="-1" frameY="-2" frameWidth="9" frameHeight="8"/>
        <SubTexture name="n" x="5" y="0" width="3" height="4" extra="skipped"/>
        <SubTexture name="m" x="0" y="0" width="1" height="1"/>
      </TextureAtlas>
      <TextureAtlas imagePath="two.png">
        <SubTexture name="n" x="7" y="0" width="2" height="2"/>
      </TextureAtlas>
    </A>)",
                                           "inline"));
    auto n = atlases().getSubTexture("n");
    ASSERT_TRUE(n);
    ASSERT_EQ(n->size(), 3u);
    EXPECT_EQ((*n)[0].bitmapkey, "one.png");
    EXPECT_EQ((*n)[1].bitmapkey, "one.png");
    EXPECT_EQ((*n)[2].bitmapkey, "two.png");
    EXPECT_EQ((*n)[0].frameX, -1);
    // The width of the frame, 9, wins over the region's own width of 3 when it is given.
    EXPECT_EQ((*n)[0].fullWidth(), 9);
    EXPECT_EQ((*n)[1].fullWidth(), 3) << "no frame size: the region's";
    EXPECT_EQ((*n)[2].x, 7);
    EXPECT_EQ(atlases().getSubTexture("nothing"), nullptr);
    // a second document appends, and what was read before stays as it was
    ASSERT_TRUE(atlases().initTextureAtlas(
        R"(<A><TextureAtlas imagePath="three.png"><SubTexture name="n"/></TextureAtlas></A>)",
        "more"));
    // The list obtained earlier still has 3 entries while a new lookup gives 3 + 1 = 4. A holder
    // of the older list is not disturbed by later documents. A region with nothing but a name
    // counts as well.
    EXPECT_EQ(n->size(), 3u);
    EXPECT_EQ(atlases().getSubTexture("n")->size(), 4u);
    EXPECT_FALSE(atlases().initTextureAtlas("<A>", "broken"));
}

// The result holds the animation ids that the bag's skills still need loaded, one per bag entry.
// Neither the count nor repetition changes that: an entry with count 2 gives one id, and a second
// entry of the same skill gives the id again.
TEST_F(Controller, PlayerSkillAnimationsLeaveOutEmptyAndUnknownSkills) {
    pugi::xml_document db;
    ASSERT_TRUE(db.load_string(R"(<dvk:database xmlns:dvk="urn:dvk:database"><Group id="Skill">
      <Skill id="510001" name="a" type="1" animation_id="1"/>
      <Skill id="510002" name="b" type="1" animation_id="2"/>
      <Skill id="510003" name="c" type="1" animation_id="3"/>
    </Group></dvk:database>)"));
    GameObjectManager::getInstance().init(db);
    readSamples();
    // kSettings has no id 2, so it is added with the same library key as the thunder clip, which
    // lets serveThunder answer its load. Ids 1 and 3 get no options at all, yet 3 is still
    // returned: the method does not check the option table.
    ASSERT_TRUE(controller().initFromSettings(
        R"(<R><Group><Animation id="2" type="movieclip" base_cache_key="skill_thunder"/></Group></R>)",
        "x"));
    controller().loadAnimation("2");
    ASSERT_TRUE(serveThunder());
    ASSERT_TRUE(controller().inAnimation("2"));
    Value skills = Value::array();
    auto entry = [](const char* id, int count) {
        return Value::object({{"id", Value(id)}, {"count", Value(count)}});
    };
    // Traced in order: 510003 gives 3, 510001 drops out for its count, 999999 for its missing
    // skill, 510002 because animation 2 is stored, and the last 510003 gives 3 again.
    skills.push(entry("510003", 2));
    skills.push(entry("510001", 0));
    skills.push(entry("999999", 4));
    skills.push(entry("510002", 1));
    skills.push(entry("510003", 1));
    Value bag = Value::object({{"item", Value::array()}, {"skill", skills}});
    GameObjectManager::getInstance().setActivePlayerPackage(bag);
    EXPECT_EQ(controller().getPlayerSkillAnimations(), (std::vector<std::int32_t>{3, 3}))
        << "510001 has count 0, 999999 is unknown, 510002's animation is stored";
}

TEST_F(Controller, BatchLoadsSkipStoredIds) {
    readSamples();
    loadThunder("102");
    const std::size_t before = fake.count();
    // Ids 102 and 106 share one base_cache_key, yet 106 still makes a request, so a stored
    // template counts only for its own id. That request stays unanswered here, and the last notice
    // is still one for 102.
    controller().batchLoadAnimation({"102", "106"});
    EXPECT_EQ(fake.count(), before + 1);
    EXPECT_EQ(notices.back(), "COMPLETE 102");
}

}  // namespace
}  // namespace dvk::test
