/*
 * Names the keys under which settings are looked up in a Config store, and lists them in two
 * arrays. Only the key texts are here: values, defaults and number formats are not. A constant is
 * passed to a Config getter, which compares its text exactly with the part before the first "=" of
 * a line. ALL and READ are kept by hand, so a new constant has to be added to them separately.
 */
#pragma once
// The keys of the game settings file (game_setting). Each constant's text is
// its own name, except _SCALE, which names "AVATAR_SCALE".

#include <string_view>

namespace dvk {

// Holds static constants only, so no object of it is needed. Each constant is a plain C string
// that converts to the string_view the Config getters take. Using == on two of them compares
// addresses; to compare a constant with other text, make one side a string_view.
struct GameConfigEnum {
    // Read by the game.
    static constexpr const char* BATCH_SERVER_SEND_INTERVAL_MILLIS =
        "BATCH_SERVER_SEND_INTERVAL_MILLIS";
    // A separate key from VOLUME_MUSIC_LEVEL further down. Config has no fallback between keys, so
    // setting one leaves the other missing.
    static constexpr const char* INITIAL_VOLUME_MUSIC_LEVEL = "INITIAL_VOLUME_MUSIC_LEVEL";
    // The choice of getter matters for a value with commas: getNumberArray turns "1,2" into two
    // numbers, while getNumberValue hands the whole text to the number parser. An empty value
    // gives an empty array.
    static constexpr const char* MAP_ZOOM_LEVELS = "MAP_ZOOM_LEVELS";
    // Config does not check this value against the length of MAP_ZOOM_LEVELS, so a change to one
    // line of the settings calls for a look at the other.
    static constexpr const char* MAP_ZOOM_DEFAULT_INDEX = "MAP_ZOOM_DEFAULT_INDEX";
    static constexpr const char* ANIMATION_DELAY = "ANIMATION_DELAY";
    // The line "HERO_SCALE=0.8" is found under this key. "HERO_SCALE =0.8" is not, because the
    // blank before the "=" becomes part of the key.
    static constexpr const char* HERO_SCALE = "HERO_SCALE";
    // Has no link to NPC_WALK_SPEED, which is a key of its own and is not in READ.
    static constexpr const char* PLAYER_WALK_SPEED = "PLAYER_WALK_SPEED";
    static constexpr const char* POWER_TICK_TIME = "POWER_TICK_TIME";
    static constexpr const char* ENERGY_REGENERATION_AMOUNT = "ENERGY_REGENERATION_AMOUNT";
    static constexpr const char* LOOT_RESULT_SHOW_TIME_SECS = "LOOT_RESULT_SHOW_TIME_SECS";
    static constexpr const char* LOOT_RESULT_SHOW_SCROLL_DISTANCE =
        "LOOT_RESULT_SHOW_SCROLL_DISTANCE";
    // The maximum and minimum are independent entries, here and for the width below. Config
    // neither orders nor compares them, so a settings file can hold a minimum above its maximum.
    static constexpr const char* LOOT_MAX_BOUNCE_HEIGHT = "LOOT_MAX_BOUNCE_HEIGHT";
    static constexpr const char* LOOT_MIN_BOUNCE_HEIGHT = "LOOT_MIN_BOUNCE_HEIGHT";
    static constexpr const char* LOOT_MAX_BOUNCE_WIDTH = "LOOT_MAX_BOUNCE_WIDTH";
    static constexpr const char* LOOT_MIN_BOUNCE_WIDTH = "LOOT_MIN_BOUNCE_WIDTH";
    static constexpr const char* LOOT_BOUNCE_DURATION_SECS = "LOOT_BOUNCE_DURATION_SECS";
    static constexpr const char* LOOT_ICON_SCALE = "LOOT_ICON_SCALE";
    static constexpr const char* LOOT_FADE_OUT_TIME_SECS = "LOOT_FADE_OUT_TIME_SECS";
    static constexpr const char* LOOT_FLY_TO_TARGET_TIME_SECS = "LOOT_FLY_TO_TARGET_TIME_SECS";
    // READ repeats the constants from the top down to this one; those that follow are in ALL only.
    static constexpr const char* COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS =
        "COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS";
    // Kept for the settings file's sake; nothing reads them.
    static constexpr const char* COLLECTION_DRAWER_TRANSITION_OUT_DELAY_SECS =
        "COLLECTION_DRAWER_TRANSITION_OUT_DELAY_SECS";
    // Putting a key of this group to use means adding it to READ as well, since nothing derives
    // that array from the lookups.
    static constexpr const char* BASE_IDLE_TIMEOUT = "BASE_IDLE_TIMEOUT";
    static constexpr const char* IDLE_TIMEOUT_INCREMENT = "IDLE_TIMEOUT_INCREMENT";
    static constexpr const char* MAX_IDLE_TIMEOUTS = "MAX_IDLE_TIMEOUTS";
    // Read as text, a missing key comes back as its own name, here "FEMALE_DEFAULT_BODY", and not
    // as an empty string. hasKey tells the two cases apart.
    static constexpr const char* FEMALE_DEFAULT_BODY = "FEMALE_DEFAULT_BODY";
    static constexpr const char* FEMALE_DEFAULT_BOTTOM = "FEMALE_DEFAULT_BOTTOM";
    static constexpr const char* FEMALE_DEFAULT_HAIR = "FEMALE_DEFAULT_HAIR";
    static constexpr const char* FEMALE_DEFAULT_TOP = "FEMALE_DEFAULT_TOP";
    static constexpr const char* MALE_DEFAULT_BODY = "MALE_DEFAULT_BODY";
    static constexpr const char* MALE_DEFAULT_BOTTOM = "MALE_DEFAULT_BOTTOM";
    static constexpr const char* MALE_DEFAULT_HAIR = "MALE_DEFAULT_HAIR";
    static constexpr const char* MALE_DEFAULT_TOP = "MALE_DEFAULT_TOP";
    // The normal and the slow interval are two entries; neither is worked out from the other.
    static constexpr const char* GAME_TICK_INTERVAL_MILLIS = "GAME_TICK_INTERVAL_MILLIS";
    static constexpr const char* SLOW_GAME_TICK_INTERVAL_MILLIS = "SLOW_GAME_TICK_INTERVAL_MILLIS";
    static constexpr const char* HOME_TUTORIAL_CAMERA_POSITION = "HOME_TUTORIAL_CAMERA_POSITION";
    static constexpr const char* JOB_COMPLETE_COLOR_SATURATION = "JOB_COMPLETE_COLOR_SATURATION";
    static constexpr const char* JOB_DONT_TELEPORT_RADIUS = "JOB_DONT_TELEPORT_RADIUS";
    static constexpr const char* JOB_FAIL_INVITE_POPUP_LIMIT = "JOB_FAIL_INVITE_POPUP_LIMIT";
    static constexpr const char* JOB_REQUEST_TIMEOUT_SECS = "JOB_REQUEST_TIMEOUT_SECS";
    static constexpr const char* JOB_RESPAWN_DELAY_SECS = "JOB_RESPAWN_DELAY_SECS";
    static constexpr const char* JOB_RESULT_DURATION_SECONDS = "JOB_RESULT_DURATION_SECONDS";
    static constexpr const char* JOB_RESULT_SCROLL_DISTANCE = "JOB_RESULT_SCROLL_DISTANCE";
    static constexpr const char* JOB_TELEPORT_DISTANCE_FROM_TARGET =
        "JOB_TELEPORT_DISTANCE_FROM_TARGET";
    // Shares the LOOT_ prefix with keys near the top but belongs to this group, so the prefix does
    // not tell whether a key is in READ.
    static constexpr const char* LOOT_DROP_DELAY_MS = "LOOT_DROP_DELAY_MS";
    static constexpr const char* LOOT_WINDOW_PROBABILITY = "LOOT_WINDOW_PROBABILITY";
    static constexpr const char* MAP_OUTLINE_COLOR_HOMETOWN = "MAP_OUTLINE_COLOR_HOMETOWN";
    static constexpr const char* MAP_OUTLINE_COLOR_NEIGHBOR = "MAP_OUTLINE_COLOR_NEIGHBOR";
    static constexpr const char* MAP_OUTLINE_COLOR_RIVAL = "MAP_OUTLINE_COLOR_RIVAL";
    static constexpr const char* MAP_OUTLINE_COLOR_NPC = "MAP_OUTLINE_COLOR_NPC";
    static constexpr const char* MAP_OUTLINE_COLOR_ARENA = "MAP_OUTLINE_COLOR_ARENA";
    // The four directions have one key each, with no common key that sets them together.
    static constexpr const char* MAP_OUTLINE_EAST_EXTENSION_LENGTH =
        "MAP_OUTLINE_EAST_EXTENSION_LENGTH";
    static constexpr const char* MAP_OUTLINE_NORTH_EXTENSION_LENGTH =
        "MAP_OUTLINE_NORTH_EXTENSION_LENGTH";
    static constexpr const char* MAP_OUTLINE_SOUTH_EXTENSION_LENGTH =
        "MAP_OUTLINE_SOUTH_EXTENSION_LENGTH";
    static constexpr const char* MAP_OUTLINE_WEST_EXTENSION_LENGTH =
        "MAP_OUTLINE_WEST_EXTENSION_LENGTH";
    static constexpr const char* MAP_OBJECT_OVERLAP_ALPHA = "MAP_OBJECT_OVERLAP_ALPHA";
    static constexpr const char* MAP_OUTLINE_THICKNESS = "MAP_OUTLINE_THICKNESS";
    static constexpr const char* NEWS_POLL_INTERVAL_SECS = "NEWS_POLL_INTERVAL_SECS";
    static constexpr const char* OPTIONAL_POPUP_INTERVAL = "OPTIONAL_POPUP_INTERVAL";
    static constexpr const char* NPC_RESPAWN_TIME_SECONDS = "NPC_RESPAWN_TIME_SECONDS";
    static constexpr const char* NPC_WALK_SPEED = "NPC_WALK_SPEED";
    static constexpr const char* CAR_SPEED = "CAR_SPEED";
    static constexpr const char* SHOW_ADD_ENERGY_PERCENTAGE = "SHOW_ADD_ENERGY_PERCENTAGE";
    static constexpr const char* DEFAULT_PLAYER_TERRAIN = "DEFAULT_PLAYER_TERRAIN";
    static constexpr const char* TERRAIN_PLACEMENT_STEP_SIZE = "TERRAIN_PLACEMENT_STEP_SIZE";
    // Three music keys exist side by side: this one, PRE_VOLUME_MUSIC and
    // INITIAL_VOLUME_MUSIC_LEVEL. Only the last is in READ.
    static constexpr const char* VOLUME_MUSIC_LEVEL = "VOLUME_MUSIC_LEVEL";
    static constexpr const char* PRE_VOLUME_MUSIC = "PRE_VOLUME_MUSIC";
    static constexpr const char* VOLUME_SOUND_FX_LEVEL = "VOLUME_SOUND_FX_LEVEL";
    // Not in READ, although its music counterpart is.
    static constexpr const char* INITIAL_VOLUME_SOUND_FX_LEVEL = "INITIAL_VOLUME_SOUND_FX_LEVEL";
    static constexpr const char* MAX_GOALS_VISIBLE = "MAX_GOALS_VISIBLE";
    static constexpr const char* ATTACK_DELAY_SECONDS = "ATTACK_DELAY_SECONDS";
    static constexpr const char* PLAYER_ATTACK_DELAY_SECONDS = "PLAYER_ATTACK_DELAY_SECONDS";
    static constexpr const char* PLAYER_BATTLE_HOLD_POINTS = "PLAYER_BATTLE_HOLD_POINTS";
    static constexpr const char* AI_BATTLE_HOLD_POINTS = "AI_BATTLE_HOLD_POINTS";
    // PERFECT, NORMAL and BAD appear in three families, critical rate, hit rate and hurt type,
    // which makes nine separate keys. Config does not check the values of a family against each
    // other.
    static constexpr const char* PERFECT_CRITICAL_RATE = "PERFECT_CRITICAL_RATE";
    static constexpr const char* NORMAL_CRITICAL_RATE = "NORMAL_CRITICAL_RATE";
    static constexpr const char* BAD_CRITICAL_RATE = "BAD_CRITICAL_RATE";
    static constexpr const char* PERFECT_HIT_RATE = "PERFECT_HIT_RATE";
    static constexpr const char* NORMAL_HIT_RATE = "NORMAL_HIT_RATE";
    static constexpr const char* BAD_HIT_RATE = "BAD_HIT_RATE";
    static constexpr const char* PERFECT_HURT_TYPE = "PERFECT_HURT_TYPE";
    static constexpr const char* NORMAL_HURT_TYPE = "NORMAL_HURT_TYPE";
    static constexpr const char* BAD_HURT_TYPE = "BAD_HURT_TYPE";
    // getBooleanValue would give true only for the word "true", in upper or lower case. "1", "yes"
    // and "true" followed by a blank all give false, and so does a missing key.
    static constexpr const char* SHOW_BATTLE_GRID = "SHOW_BATTLE_GRID";
    static constexpr const char* SHOW_MAP_GRID = "SHOW_MAP_GRID";
    // The text has to match the settings line letter for letter. Respelling it here alone would
    // make the lookup miss, and the getter would then return the key itself.
    static constexpr const char* PALYERSKILLPARAM = "PALYERSKILLPARAM";
    static constexpr const char* DEFENCERSKILLPARAM = "DEFENCERSKILLPARAM";
    static constexpr const char* BATTLERESULTPARAM = "BATTLERESULTPARAM";
    static constexpr const char* BATTLE_PET_MIN_SCALE = "BATTLE_PET_MIN_SCALE";
    static constexpr const char* BATTLE_PET_SCALE_RATION = "BATTLE_PET_SCALE_RATION";
    static constexpr const char* EMBATTLING_PLAYER_HERO = "EMBATTLING_PLAYER_HERO";
    static constexpr const char* EMBATTLING_ENEMY_HERO = "EMBATTLING_ENEMY_HERO";
    static constexpr const char* EMBATTLING_FRIEND = "EMBATTLING_FRIEND";
    // The numbered keys run from 1 to 5 for the player and again for the enemy, with the HERO keys
    // apart from them. Code that builds such a name from an index starting at 0 has to add one.
    static constexpr const char* EMBATTLING_PLAYER_1 = "EMBATTLING_PLAYER_1";
    static constexpr const char* EMBATTLING_PLAYER_2 = "EMBATTLING_PLAYER_2";
    static constexpr const char* EMBATTLING_PLAYER_3 = "EMBATTLING_PLAYER_3";
    static constexpr const char* EMBATTLING_PLAYER_4 = "EMBATTLING_PLAYER_4";
    static constexpr const char* EMBATTLING_PLAYER_5 = "EMBATTLING_PLAYER_5";
    static constexpr const char* EMBATTLING_ENEMY_1 = "EMBATTLING_ENEMY_1";
    static constexpr const char* EMBATTLING_ENEMY_2 = "EMBATTLING_ENEMY_2";
    static constexpr const char* EMBATTLING_ENEMY_3 = "EMBATTLING_ENEMY_3";
    static constexpr const char* EMBATTLING_ENEMY_4 = "EMBATTLING_ENEMY_4";
    static constexpr const char* EMBATTLING_ENEMY_5 = "EMBATTLING_ENEMY_5";
    static constexpr const char* BATTLE_RESULT_GEM_PRAM = "BATTLE_RESULT_GEM_PRAM";
    // Search the settings file for the text, not for the constant's name; ALL holds the text too.
    static constexpr const char* _SCALE = "AVATAR_SCALE";

    // Keys read without a constant.
    static constexpr const char* LOAD_CACHE_ENABLED_KEY = "LOAD_CACHE_ENABLED";
    // As with the key above, the text leaves off the _KEY of the constant's name. Neither of the
    // two is in ALL or READ, so a check that walks those arrays passes them by.
    static constexpr const char* MAP_CACHE_ENABLED_KEY = "MAP_CACHE_ENABLED";

    // Every constant above the two literal keys, and the ones the game reads.
    static constexpr const char* ALL[] = {
        BATCH_SERVER_SEND_INTERVAL_MILLIS,
        INITIAL_VOLUME_MUSIC_LEVEL,
        MAP_ZOOM_LEVELS,
        MAP_ZOOM_DEFAULT_INDEX,
        ANIMATION_DELAY,
        HERO_SCALE,
        PLAYER_WALK_SPEED,
        POWER_TICK_TIME,
        ENERGY_REGENERATION_AMOUNT,
        LOOT_RESULT_SHOW_TIME_SECS,
        LOOT_RESULT_SHOW_SCROLL_DISTANCE,
        LOOT_MAX_BOUNCE_HEIGHT,
        LOOT_MIN_BOUNCE_HEIGHT,
        LOOT_MAX_BOUNCE_WIDTH,
        LOOT_MIN_BOUNCE_WIDTH,
        LOOT_BOUNCE_DURATION_SECS,
        LOOT_ICON_SCALE,
        LOOT_FADE_OUT_TIME_SECS,
        LOOT_FLY_TO_TARGET_TIME_SECS,
        COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS,
        COLLECTION_DRAWER_TRANSITION_OUT_DELAY_SECS,
        BASE_IDLE_TIMEOUT,
        IDLE_TIMEOUT_INCREMENT,
        MAX_IDLE_TIMEOUTS,
        FEMALE_DEFAULT_BODY,
        FEMALE_DEFAULT_BOTTOM,
        FEMALE_DEFAULT_HAIR,
        FEMALE_DEFAULT_TOP,
        MALE_DEFAULT_BODY,
        MALE_DEFAULT_BOTTOM,
        MALE_DEFAULT_HAIR,
        MALE_DEFAULT_TOP,
        GAME_TICK_INTERVAL_MILLIS,
        SLOW_GAME_TICK_INTERVAL_MILLIS,
        HOME_TUTORIAL_CAMERA_POSITION,
        JOB_COMPLETE_COLOR_SATURATION,
        JOB_DONT_TELEPORT_RADIUS,
        JOB_FAIL_INVITE_POPUP_LIMIT,
        JOB_REQUEST_TIMEOUT_SECS,
        JOB_RESPAWN_DELAY_SECS,
        JOB_RESULT_DURATION_SECONDS,
        JOB_RESULT_SCROLL_DISTANCE,
        JOB_TELEPORT_DISTANCE_FROM_TARGET,
        LOOT_DROP_DELAY_MS,
        LOOT_WINDOW_PROBABILITY,
        MAP_OUTLINE_COLOR_HOMETOWN,
        MAP_OUTLINE_COLOR_NEIGHBOR,
        MAP_OUTLINE_COLOR_RIVAL,
        MAP_OUTLINE_COLOR_NPC,
        MAP_OUTLINE_COLOR_ARENA,
        MAP_OUTLINE_EAST_EXTENSION_LENGTH,
        MAP_OUTLINE_NORTH_EXTENSION_LENGTH,
        MAP_OUTLINE_SOUTH_EXTENSION_LENGTH,
        MAP_OUTLINE_WEST_EXTENSION_LENGTH,
        MAP_OBJECT_OVERLAP_ALPHA,
        MAP_OUTLINE_THICKNESS,
        NEWS_POLL_INTERVAL_SECS,
        OPTIONAL_POPUP_INTERVAL,
        NPC_RESPAWN_TIME_SECONDS,
        NPC_WALK_SPEED,
        CAR_SPEED,
        SHOW_ADD_ENERGY_PERCENTAGE,
        DEFAULT_PLAYER_TERRAIN,
        TERRAIN_PLACEMENT_STEP_SIZE,
        VOLUME_MUSIC_LEVEL,
        PRE_VOLUME_MUSIC,
        VOLUME_SOUND_FX_LEVEL,
        INITIAL_VOLUME_SOUND_FX_LEVEL,
        MAX_GOALS_VISIBLE,
        ATTACK_DELAY_SECONDS,
        PLAYER_ATTACK_DELAY_SECONDS,
        PLAYER_BATTLE_HOLD_POINTS,
        AI_BATTLE_HOLD_POINTS,
        PERFECT_CRITICAL_RATE,
        NORMAL_CRITICAL_RATE,
        BAD_CRITICAL_RATE,
        PERFECT_HIT_RATE,
        NORMAL_HIT_RATE,
        BAD_HIT_RATE,
        PERFECT_HURT_TYPE,
        NORMAL_HURT_TYPE,
        BAD_HURT_TYPE,
        SHOW_BATTLE_GRID,
        SHOW_MAP_GRID,
        PALYERSKILLPARAM,
        DEFENCERSKILLPARAM,
        BATTLERESULTPARAM,
        BATTLE_PET_MIN_SCALE,
        BATTLE_PET_SCALE_RATION,
        EMBATTLING_PLAYER_HERO,
        EMBATTLING_ENEMY_HERO,
        EMBATTLING_FRIEND,
        EMBATTLING_PLAYER_1,
        EMBATTLING_PLAYER_2,
        EMBATTLING_PLAYER_3,
        EMBATTLING_PLAYER_4,
        EMBATTLING_PLAYER_5,
        EMBATTLING_ENEMY_1,
        EMBATTLING_ENEMY_2,
        EMBATTLING_ENEMY_3,
        EMBATTLING_ENEMY_4,
        EMBATTLING_ENEMY_5,
        BATTLE_RESULT_GEM_PRAM,
        _SCALE,
    };
    // Holds the first twenty entries of ALL in the same order. Both arrays copy the pointers of
    // the constants, so a changed key text carries over by itself, while an added or removed
    // constant does not. A loop over READ alone misses the two cache keys.
    static constexpr const char* READ[] = {
        BATCH_SERVER_SEND_INTERVAL_MILLIS,
        INITIAL_VOLUME_MUSIC_LEVEL,
        MAP_ZOOM_LEVELS,
        MAP_ZOOM_DEFAULT_INDEX,
        ANIMATION_DELAY,
        HERO_SCALE,
        PLAYER_WALK_SPEED,
        POWER_TICK_TIME,
        ENERGY_REGENERATION_AMOUNT,
        LOOT_RESULT_SHOW_TIME_SECS,
        LOOT_RESULT_SHOW_SCROLL_DISTANCE,
        LOOT_MAX_BOUNCE_HEIGHT,
        LOOT_MIN_BOUNCE_HEIGHT,
        LOOT_MAX_BOUNCE_WIDTH,
        LOOT_MIN_BOUNCE_WIDTH,
        LOOT_BOUNCE_DURATION_SECS,
        LOOT_ICON_SCALE,
        LOOT_FADE_OUT_TIME_SECS,
        LOOT_FLY_TO_TARGET_TIME_SECS,
        COLLECTION_LOOT_FLY_TO_TARGET_TIME_SECS,
    };
};

}  // namespace dvk
