/*
 * Gives text keys compile-time names, so that a mistyped constant fails to compile where a
 * mistyped literal would show up only at run time. The struct holds no instance data and is used
 * through its static members. Beside the single constants, ALL gathers the same pointers into one
 * array, so the keys can be walked in a loop.
 */
#pragma once
// Text keys named in code; every other text key is written at its call site.

namespace dvk {

// Static constexpr members are implicitly inline since C++17, so many sources can include this
// header without a separate definition. The values are C strings: compare them by content, because
// == on two const char* compares addresses.
struct TextConfigEnum {
    // Each value is its constant's name in camel case. A lookup sees the value, so changing it
    // breaks the match with the stored text, while renaming the constant touches code alone.
    static constexpr const char* BUY_BUILDING_INSTRUCTIONS = "buyBuildingInstructions";
    static constexpr const char* COLLECT_FROM_BUILDING_INSTRUCTIONS =
        "collectFromBuildingInstructions";
    static constexpr const char* COLLECT_LOOT_INSTRUCTIONS = "collectLootInstructions";
    static constexpr const char* DO_VUVOR_JOB_INSTRUCTIONS = "doVuvorJobInstructions";
    static constexpr const char* DO_GOAL_INSTRUCTIONS = "doGoalInstructions";
    static constexpr const char* DO_JOB_INSTRUCTIONS = "doJobInstructions";
    static constexpr const char* EMPTY_RIVALS_LIST_MESSAGE = "emptyRivalsListMessage";
    // Popup texts come in pairs, one key ending in Body and one in Title.
    static constexpr const char* FINAL_POPUP_BODY = "finalPopupBody";
    static constexpr const char* FINAL_POPUP_TITLE = "finalPopupTitle";
    static constexpr const char* HOME_INTRO_POPUP_BODY = "homeIntroPopupBody";
    static constexpr const char* HOME_INTRO_POPUP_TITLE = "homeIntroPopupTitle";
    static constexpr const char* HOME_TUTORIAL_INTRO_BODY = "homeTutorialIntroBody";
    static constexpr const char* HOME_TUTORIAL_INTRO_TITLE = "homeTutorialIntroTitle";
    static constexpr const char* JOB_INTRO_POPUP_BODY = "jobIntroPopupBody";
    static constexpr const char* JOB_INTRO_POPUP_TITLE = "jobIntroPopupTitle";
    static constexpr const char* PLACE_BUILDING_INSTRUCTIONS = "placeBuildingInstructions";
    static constexpr const char* VISIT_HOME_INSTRUCTIONS = "visitHomeInstructions";
    static constexpr const char* VISIT_STORE_INSTRUCTIONS_AFTER_COLLECTING =
        "visitStoreInstructionsAfterCollecting";
    static constexpr const char* VISIT_STORE_INSTRUCTIONS_WITHOUT_COLLECTING =
        "visitStoreInstructionsWithoutCollecting";
    static constexpr const char* API_OUTDATED_POPUP_BODY = "apiOutdatedPopupBody";
    static constexpr const char* API_OUTDATED_POPUP_TITLE = "apiOutdatedPopupTitle";
    static constexpr const char* INVALID_SESSION_POPUP_BODY = "invalidSessionPopupBody";
    static constexpr const char* INVALID_SESSION_POPUP_TITLE = "invalidSessionPopupTitle";
    static constexpr const char* UNKNOWN_TERMINAL_ERROR_POPUP_BODY =
        "unknownTerminalErrorPopupBody";
    static constexpr const char* UNKNOWN_TERMINAL_ERROR_POPUP_TITLE =
        "unknownTerminalErrorPopupTitle";

    // Holds the constants above once each, in declaration order. Nothing ties the two together: a
    // key added above but not here still compiles and is simply absent from loops over ALL. The
    // array must follow the constants, since the initializer can name only members declared before
    // it.
    static constexpr const char* ALL[] = {BUY_BUILDING_INSTRUCTIONS,
                                          COLLECT_FROM_BUILDING_INSTRUCTIONS,
                                          COLLECT_LOOT_INSTRUCTIONS,
                                          DO_VUVOR_JOB_INSTRUCTIONS,
                                          DO_GOAL_INSTRUCTIONS,
                                          DO_JOB_INSTRUCTIONS,
                                          EMPTY_RIVALS_LIST_MESSAGE,
                                          FINAL_POPUP_BODY,
                                          FINAL_POPUP_TITLE,
                                          HOME_INTRO_POPUP_BODY,
                                          HOME_INTRO_POPUP_TITLE,
                                          HOME_TUTORIAL_INTRO_BODY,
                                          HOME_TUTORIAL_INTRO_TITLE,
                                          JOB_INTRO_POPUP_BODY,
                                          JOB_INTRO_POPUP_TITLE,
                                          PLACE_BUILDING_INSTRUCTIONS,
                                          VISIT_HOME_INSTRUCTIONS,
                                          VISIT_STORE_INSTRUCTIONS_AFTER_COLLECTING,
                                          VISIT_STORE_INSTRUCTIONS_WITHOUT_COLLECTING,
                                          API_OUTDATED_POPUP_BODY,
                                          API_OUTDATED_POPUP_TITLE,
                                          INVALID_SESSION_POPUP_BODY,
                                          INVALID_SESSION_POPUP_TITLE,
                                          UNKNOWN_TERMINAL_ERROR_POPUP_BODY,
                                          UNKNOWN_TERMINAL_ERROR_POPUP_TITLE};
};

}  // namespace dvk
