/*
 * Holds the names a building view hands to dispatch(), as harvesting does with COLLECT. They are
 * plain C strings, so == between two of them compares addresses; make one side a std::string to
 * compare the text. Each value starts with the struct's name, which keeps it apart from equally
 * named events of other types.
 */
#pragma once
// What a building view tells about itself as its record's state changes.

namespace dvk {

struct GameIsoPlayerBuildingEvent {
    static constexpr const char* CONSTRUCTION_START =
        "GameIsoPlayerBuildingEvent.CONSTRUCTION_START";
    static constexpr const char* CONSTRUCTION_FINISH =
        "GameIsoPlayerBuildingEvent.CONSTRUCTION_FINISH";
    static constexpr const char* PRODUCTION_START = "GameIsoPlayerBuildingEvent.PRODUCTION_START";
    static constexpr const char* PRODUCTION_FINISH = "GameIsoPlayerBuildingEvent.PRODUCTION_FINISH";
    static constexpr const char* WITHER_START = "GameIsoPlayerBuildingEvent.WITHER_START";
    static constexpr const char* WITHER_FINISH = "GameIsoPlayerBuildingEvent.WITHER_FINISH";
    static constexpr const char* WAITTING_PRODUCING =
        "GameIsoPlayerBuildingEvent.WAITTING_PRODUCING";
    static constexpr const char* HALF_PRODUCTING = "GameIsoPlayerBuildingEvent.HALF_PRODUCTING";
    static constexpr const char* COLLECT = "GameIsoPlayerBuildingEvent.COLLECT";
};

}  // namespace dvk
