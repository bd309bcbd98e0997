/*
 * Gives each milestone a named constant whose text equals its name, so a misspelt milestone fails
 * to compile instead of ending up in the log. It has no state and enforces no order between the
 * milestones.
 */
#pragma once
// Start-up milestone names, written to the silent log as they are reached.

namespace dvk {

// The members are static compile-time constants, so they are used through the type and no object
// is needed.
struct TavroTackerManager {
    // These are pointers to literals: compare them by content, for instance through std::string,
    // since equal texts need not share an address.
    static constexpr const char* STARTUP_PRELOADER_LOADED = "STARTUP_PRELOADER_LOADED";
    static constexpr const char* STARTUP_CONFIG_LOADED = "STARTUP_CONFIG_LOADED";
    static constexpr const char* STARTUP_APP_TEXT_LOADED = "STARTUP_APP_TEXT_LOADED";
    static constexpr const char* STARTUP_GAME_PROPS_LOADED = "STARTUP_GAME_PROPS_LOADED";
    static constexpr const char* STARTUP_MAIN_SWF_LOADED = "STARTUP_MAIN_SWF_LOADED";
    static constexpr const char* STARTUP_INITIALIZE_STARTED = "STARTUP_INITIALIZE_STARTED";
    static constexpr const char* STARTUP_INITIALIZE_COMPLETED = "STARTUP_INITIALIZE_COMPLETED";
    static constexpr const char* STARTUP_LOGIN_STARTED = "STARTUP_LOGIN_STARTED";
    static constexpr const char* STARTUP_LOGIN_RESPONSE_RECEIVED =
        "STARTUP_LOGIN_RESPONSE_RECEIVED";
    static constexpr const char* STARTUP_LOGIN_DATA_INITIALIZED = "STARTUP_LOGIN_DATA_INITIALIZED";
    static constexpr const char* STARTUP_LOGIN_COMPLETED = "STARTUP_LOGIN_COMPLETED";
    static constexpr const char* STARTUP_MAP_COMPLETED = "STARTUP_MAP_COMPLETED";
    static constexpr const char* STARTUP_COMPLETED = "STARTUP_COMPLETED";
    // This name and the next two lack the STARTUP_ prefix, so a search of the log by that prefix
    // does not find them.
    static constexpr const char* WAS_NEW_USER = "WAS_NEW_USER";
    static constexpr const char* PREV_LOAD_TIMESTAMP = "PREV_LOAD_TIMESTAMP";
    static constexpr const char* PREV_LOAD_STAGE = "PREV_LOAD_STAGE";

private:
    static constexpr const char* STARTUP_APP_RELOAD = "STARTUP_APP_RELOAD";
    static constexpr const char* STARTUP_TAB_CLICK = "STARTUP_TAB_CLICK";
};

}  // namespace dvk
