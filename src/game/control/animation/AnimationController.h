#pragma once
// The effect animation controller: the option table of the settings
// document, one template per loaded id, a fresh copy for every play, and
// one per-frame pass over the playing copies in the animation layer. One
// instance per run; the program attaches the layer, the loader and the
// sound manager, and the battle scene's disposal calls stop().
//
// Notices (AnimationControllerEvent, synchronous): ANIMATION_LOAD_COMPLETE
// when the load of an id ends, either way, and at once for an id already
// stored or loading; ANIMATION_LOAD_FAILED right after it on a failure.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/animation/AnimationOptions.h"
#include "game/util/Singleton.h"
#include "game/view/animation/IAnimation.h"
#include "net/loader/ITavroLoadService.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/DisplayContainer.h"

namespace pugi {
class xml_node;
}

namespace dvk {

class TavroSoundManager;

class AnimationController : public EventDispatcher, public Singleton<AnimationController> {
public:
    static constexpr const char* kClassName = "dvk::AnimationController";
    static constexpr const char* ANIMATION_LOAD_COMPLETE = "ANIMATION_LOAD_COMPLETE";
    static constexpr const char* ANIMATION_LOAD_FAILED = "ANIMATION_LOAD_FAILED";
    static constexpr const char* MOVIECLIP = "movieclip";
    static constexpr const char* SPRITESHEET = "spritesheet";
    static constexpr int USRFORSKILL = 1;

    explicit AnimationController(Guard g);
    ~AnimationController() override;

    // Where the effects play (the game root's animation layer), what fetches
    // their files (the program's load service when none) and what files and
    // plays their sounds (none: silent).
    void attach(std::weak_ptr<DisplayContainer> animationLayer, TavroSoundManager* sound,
                ITavroLoadService* loader = nullptr);
    DisplayContainer* animationLayer() const;
    TavroSoundManager* soundManager() const { return sound_; }
    ITavroLoadService& loader() const;

    // Reads the `Animation` elements of the `Group` children of the root.
    void initFromSettings(const pugi::xml_node& root);
    // The same from a document's text; one that does not parse is logged.
    bool initFromSettings(std::string_view text, const std::string& file);

    const std::vector<std::shared_ptr<AnimationOptions>>& skillsAnimation() const {
        return skillsAnimation_;
    }
    bool inAnimation(const std::string& id) const { return animations_.count(id) != 0; }
    // The animation ids the skills in the bag need that have no template.
    std::vector<std::int32_t> getPlayerSkillAnimations() const;

    void buyAnimation(const std::string& id);
    // The sound named by the options is fetched whatever the flag.
    void loadAnimation(const std::string& id, bool loadSound = true);
    void batchLoadAnimation(const std::vector<std::string>& ids);
    // The reports of a loading animation.
    void removeLoadingAnimation(const std::string& id, const AnimationPtr& animation = nullptr);
    void addLoadingErrorAnimation(const std::string& id);
    // Stores a template; the one already stored under its id, or nullptr
    // when this one was stored.
    AnimationPtr addAnimation(const AnimationPtr& animation);
    // A fresh copy of the template, or nullptr.
    AnimationPtr getAnimation(const std::string& id) const;
    // The first option of that name in ascending id, or nullptr.
    std::shared_ptr<const AnimationOptions> getAnimationByName(const std::string& name) const;
    const AnimationOptions* options(const std::string& id) const;

    void playAnimation(const AnimationPtr& animation, Point stagePoint, int loopTimers = 1);
    void stopAnimation(const AnimationPtr& animation);
    // Halts and disposes `animation` when it is the playing one (a copy's
    // own end, without a shared pointer to itself).
    void stopAnimation(IAnimation* animation);
    void start();
    // Disposes every playing animation at once, without END notices.
    void stop();
    void render();

    bool isRendering() const { return isRendering_; }
    const std::vector<AnimationPtr>& renderingAnimations() const { return renderingAnimations_; }
    const std::vector<std::string>& loadingAnimations() const { return loadingAnimations_; }

private:
    void notify(const char* type, const std::string& id);
    AnimationPtr make(const std::shared_ptr<AnimationOptions>& options);

    // Ids in ascending order: numbers by value, before any other text.
    struct IdOrder {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, std::shared_ptr<AnimationOptions>, IdOrder> animationOptions_;
    std::vector<std::shared_ptr<AnimationOptions>> skillsAnimation_;
    std::map<std::string, AnimationPtr> animations_;
    std::vector<std::string> loadingAnimations_;
    // Templates still fetching, kept alive until they report.
    std::map<std::string, AnimationPtr> pending_;
    // Failed or surplus templates: they may still be inside a notice of
    // their own load item, so they go at the next pass.
    std::vector<AnimationPtr> retired_;
    std::vector<AnimationPtr> renderingAnimations_;
    bool isRendering_ = false;
    ListenerHandle frames_;
    std::weak_ptr<DisplayContainer> layer_;
    TavroSoundManager* sound_ = nullptr;
    ITavroLoadService* loader_ = nullptr;
};

}  // namespace dvk
