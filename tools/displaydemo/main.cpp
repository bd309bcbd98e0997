// Renders the demo scene: `--headless --out scene.png` writes one frame to a
// PNG; otherwise a window shows it (for `--seconds n`, default until closed;
// `--screenshot file.png` saves what the window shows before leaving).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DemoScene.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayDriver.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Window.h"

// Parses the options, builds the scene, then takes one of two ways out: draw to a PNG and leave,
// or run the window's loop until it is closed or the time is up. Exit code 2 means bad arguments
// and 1 a scene, window or image that failed; otherwise the window path returns the loop's own
// code.
int main(int argc, char** argv) {
    bool headless = false;
    std::string out = "scene.png", shot;
    // Zero means no time limit. atof also gives 0 for text that is not a number, so such a value
    // leaves the window open until it is closed.
    double seconds = 0;
    std::string library = std::string(DVK_ART_DIR) + "/ui.json";
    // An option that lacks its value fails the i + 1 < argc test and falls through to the usage
    // branch, so a trailing "--out" exits with 2.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless")
            headless = true;
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--seconds" && i + 1 < argc)
            seconds = std::atof(argv[++i]);
        else if (a == "--screenshot" && i + 1 < argc)
            shot = argv[++i];
        else if (a == "--library" && i + 1 < argc)
            library = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: dvk_displaydemo [--headless --out scene.png] [--seconds n] "
                         "[--screenshot file.png] [--library ui.json]\n");
            return 2;
        }
    }
    auto stage = std::make_shared<dvk::Stage>(1024, 768);
    if (!dvk::demo::buildScene(*stage, library)) return 1;

    // A machine without a display takes the PNG path even without --headless; --seconds and
    // --screenshot have no effect there.
    if (headless || !dvk::Window::displayAvailable()) {
        if (!headless) std::fprintf(stderr, "dvk_displaydemo: no display, drawing headless\n");
        // A few frames so that the clips are past their first frame.
        for (int i = 0; i < 3; ++i) stage->tick();
        stage->render();
        if (!stage->writePng(out)) return 1;
        std::printf("wrote %s (%dx%d)\n", out.c_str(), stage->windowWidth(), stage->windowHeight());
        return 0;
    }

    dvk::DisplayDriver driver(*stage, {true, "dvk display demo", true});
    auto& loop = dvk::Runtime::loop();
    driver.onClose = [&loop] { loop.quit(0); };
    driver.start();
    if (!driver.window()) {
        std::fprintf(stderr, "dvk_displaydemo: cannot open a window\n");
        return 1;
    }
    std::printf("window open (%dx%d)\n", driver.window()->width(), driver.window()->height());
    std::fflush(stdout);
    double start = dvk::Runtime::scheduler().now();
    // The clock is compared in milliseconds: --seconds 2.5 ends the loop once 2500 have passed
    // since start. With 0 the condition stays false and onClose ends the loop.
    int code = loop.run(
        [&] { return seconds > 0 && dvk::Runtime::scheduler().now() - start >= seconds * 1000; });
    if (!shot.empty()) {
        if (driver.window()->screenshot(shot))
            std::printf("saved %s\n", shot.c_str());
        else
            return 1;
    }
    return code;
}
