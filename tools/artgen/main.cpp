// Writes the placeholder art libraries into the folder given on the command
// line (the build runs it; the output is not kept in the source tree).

#include <cstdio>
#include <exception>
#include <filesystem>

#include "AvatarArt.h"
#include "BattleResultArt.h"
#include "BattleBackgroundArt.h"
#include "FighterArt.h"
#include "DigitArt.h"
#include "EffectArt.h"
#include "SmeltArt.h"
#include "EntityArt.h"
#include "HarvestArt.h"
#include "HorseRaceArt.h"
#include "ActivityRankArt.h"
#include "IconArt.h"
#include "MapArt.h"
#include "PictureArt.h"
#include "SoundArt.h"
#include "TutorialArt.h"
#include "UiArt.h"
#include "QuestArt.h"

// Runs the art writers one after another into a single folder and stops at the first that returns
// false, naming the failed step on stderr. The optional second argument, the game database, goes
// to the picture, entity, harvest and fighter steps. The exit code tells the caller what happened:
// 2 for a wrong number of arguments, 1 for a failed step or an exception, 0 when the run got to
// the end. Nothing here removes what earlier steps wrote, so a failed run can leave a partly
// filled folder.
int main(int argc, char** argv) {
    // argc counts the program name too, so 2 means the folder alone and 3 means the folder and a
    // database.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: dvk_artgen <output folder> [<game database>]\n");
        return 2;
    }
    try {
        // Creates missing parent folders as well and accepts a folder that already exists. It has
        // to come before the writers, which are all handed this path; a failure throws and ends in
        // the catch below.
        std::filesystem::create_directories(argv[1]);
        if (!dvk::artgen::writeUiArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the UI art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeChestIcons(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the chest pictures into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeIconArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the icons into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeDigitArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the digit atlases into %s\n", argv[1]);
            return 1;
        }
        // Without a database this step is skipped and that is no failure. The argc test must stay
        // on the left: with one argument argv[2] is the null that ends argv, and && keeps it from
        // being used.
        if (argc == 3 && !dvk::artgen::writePictureArt(argv[1], argv[2])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the pictures into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeQuestPictures(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the quest pictures into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeSoundArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the sounds into %s\n", argv[1]);
            return 1;
        }
        // Unlike the picture step, this one runs with or without a database. The conditional
        // passes a literal in place of the null argv[2]; the harvest and fighter steps below do
        // the same.
        if (!dvk::artgen::writeEntityArt(argv[1], argc == 3 ? argv[2] : "")) {
            std::fprintf(stderr, "dvk_artgen: cannot write the map entity art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeHarvestArt(argv[1], argc == 3 ? argv[2] : "")) {
            std::fprintf(stderr, "dvk_artgen: cannot write the harvest art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeMapArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the map art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeAvatarArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the avatar art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeBattleBackgroundArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the battle backgrounds into %s\n",
                         argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeFighterArt(argv[1], argc == 3 ? argv[2] : "")) {
            std::fprintf(stderr, "dvk_artgen: cannot write the fighter art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeEffectArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the effect art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeUserHelpUI(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the tutorial library into %s\n",
                         argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeComposeMovies(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the smelting movies into %s\n",
                         argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeHorseRaceArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the horse race art into %s\n", argv[1]);
            return 1;
        }
        if (!dvk::artgen::writeActivityRankArt(argv[1])) {
            std::fprintf(stderr, "dvk_artgen: cannot write the ranking notice art into %s\n",
                         argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        // Turns an exception from the folder creation or from a writer into a message and the same
        // exit code as a failed step.
        std::fprintf(stderr, "dvk_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
