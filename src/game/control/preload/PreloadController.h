#pragma once
// Fetches files before a view needs them, so that they wait in the load
// cache or, for sound files, are registered as effects by the time they are
// asked for: direct preloads at the lowest priority, a queue worked off a
// few files per game tick once started, and batches of sound files (one at
// a time, the others waiting their turn) and of effect movies.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/util/EventManager.h"
#include "net/loader/ITavroLoadService.h"
#include "sound/TavroSoundManager.h"

namespace dvk {

class PreloadController : public EventManager {
public:
    struct FileRecord {
        std::string url;
        std::string type;  // "swf" (the movie ending stands for it): a movie; else a picture
    };
    using Callback = std::function<void()>;

    // `tick` sends the game tick.
    PreloadController(EventDispatcher& tick, ITavroLoadService& loader, TavroSoundManager& sound);
    ~PreloadController() override;

    void start();
    void stop();
    bool started() const { return tickListener_.active(); }

    void addFile(FileRecord record);
    void preLoadImageSwf(const std::string& url, const std::string& type = "swf");
    void preLoadSoundData(std::vector<std::string> names, Callback callback = {});
    void preLoadEffectData(std::vector<std::string> names, Callback callback = {});
    void dispose() { removeAllListeners(); }

    std::vector<FileRecord> loadingQunue;
    static constexpr int batchCount = 3;
    int loadCount() const { return loadCount_; }
    int tickCount() const { return tickCount_; }
    bool soundBatchRunning() const { return soundRunning_; }
    std::size_t soundBatchesWaiting() const { return soundWaiting_.size(); }

private:
    void pass();
    void preloadFinished(const std::string& url, const void* item);
    void soundBatchFinished();
    void retire(const void* key);

    EventDispatcher& tick_;
    ITavroLoadService& loader_;
    TavroSoundManager& sound_;
    ListenerHandle tickListener_;
    int loadCount_ = 3;
    int tickCount_ = 3;
    bool soundRunning_ = false;
    Callback soundCallback_, effectCallback_;
    std::vector<std::pair<std::vector<std::string>, Callback>> soundWaiting_;
    // every running preload and batch with its listeners
    std::map<const void*, std::pair<LoadItemPtr, ListenerGroup>> running_;
    std::vector<LoadItemPtr> retired_;
};

}  // namespace dvk
