/*
 * Gathers the strings that name analytics events and their labels as compile-time constants, so
 * that callers share one spelling. It holds no changing state, and nothing has to be called before
 * use.
 */
#pragma once
// Analytics event ids and labels.

#include <array>

namespace dvk {

// Code refers to the constants' names while the analytics receive their values: renaming a
// constant changes nothing in the reports, but a changed value counts as a different event.
struct EventActionDef {
    static constexpr const char* GAME_ACTION = "game_action";
    static constexpr const char* UI_CLICK = "ui_click";
    static constexpr const char* TUTORIAL_UPDATE = "tutorial_update";

    static constexpr const char* LOADING_START = "loading_start";
    static constexpr const char* LOGIN_SUCCESS = "login_success";
    static constexpr const char* HARVEST = "harvest";
    static constexpr const char* CLEAN_GARBAGE = "clean_garbage";
    static constexpr const char* INDUSTRY_BUILDING_CLICK = "industry_building_click";
    static constexpr const char* BUILD_BTN_CLICK = "build_btn_click";
    static constexpr const char* BAG_BTN_CLICK = "bag_btn_click";
    static constexpr const char* EQUIPMENT_SWITCH_CLICK = "equipment_switch_click";
    static constexpr const char* STRENTH_CLICK = "strenth_click";
    static constexpr const char* ZHENFA_CLICK = "zhenfa_click";
    static constexpr const char* PVE_BTN_CLICK = "pve_btn_click";
    static constexpr const char* PVP_BTN_CLICK = "pvp_btn_click";

    static constexpr const char* QUEST_UPDATE = "quest_update";
    static constexpr const char* START_PRODUCE = "start_produce";
    static constexpr const char* BUY_ITEM = "buy_item";
    static constexpr const char* SEND_REQUEST = "send_request";
    static constexpr const char* SEND_FEED = "send_feed";
    static constexpr const char* SETTING_BTN_CLICK = "setting_btn_click";
    static constexpr const char* HANDLE_BTN_CLICK = "handel_btn_click";
    static constexpr const char* CANCEL_BTN_CLICK = "cancel_btn_click";
    static constexpr const char* HANDLE_CANCEL_BTN_CLICK = "handel_cancel_btn_click";
    static constexpr const char* HANDLE_CLEAN_BTN_CLICK = "handel_clean_btn_click";
    static constexpr const char* HANDLE_MOVE_BTN_CLICK = "handel_move_btn_click";

    // Position matters to code that picks a button by index: 0 is the new-item button and 9 the
    // extend button. The size is fixed at 10, so an eleventh string does not compile, while
    // removing one without lowering the size leaves a null pointer at the end.
    static constexpr std::array<const char*, 10> SHOP_MENU_BUTTON_ARR{
        "shop_menu_newitem_click",  "shop_menu_house_click",     "shop_menu_military_click",
        "shop_menu_industry_click", "shop_menu_goverment_click", "shop_menu_pet_click",
        "shop_menu_props_click",    "shop_menu_skill_click",     "shop_menu_deco_click",
        "shop_menu_extend_click"};

    // "OpenNpc_" followed by the prop's name.
    static constexpr const char* OPEN_NPC_PREFIX = "OpenNpc_";
};

}  // namespace dvk
