/*
 * Builds one fixed Value tree that serves as benchmark input. Its contents come from loop indices
 * and constants, with no clock or random source, so each call gives equal content and runs stay
 * comparable. The lists are filled first, then placed in the player object, which becomes the data
 * of a single response entry beside the metadata. Changing a count or a key changes the encoded
 * size, and the timings with it.
 */
#pragma once
// A reply to LoadGame of the size a grown player produces: the player's
// fields, 24x24 tiles of buildings, props, roads and walls, pets, garbage,
// techs and time queues.

#include "runtime/Value.h"

namespace dvk::bench {

inline Value loadGameReply() {
    // Tiles fill row by row: i = 50 lands on iso_x 2, iso_y 2, with itemid 10111 and level 1. AMF3
    // integers stop at 268435455, so the updatetime values have to travel as doubles, while the
    // ids fit as integers.
    Value buildings = Value::array();
    for (int i = 0; i < 120; ++i)
        buildings.push(Value::object({{"dataid", 100000 + i},
                                      {"itemid", 10101 + i % 40},
                                      {"iso_x", i % 24},
                                      {"iso_y", i / 24},
                                      {"level", 1 + i % 10},
                                      {"direction", i % 2},
                                      {"construct_step", 3},
                                      {"product_id", i % 7},
                                      {"updatetime", 1767225600 - i * 37}}));
    // Ends at i = 299 on iso_x 11, iso_y 12. The lists share tiles, since each counts from 0,0;
    // only the dataid ranges are kept apart.
    Value roadWalls = Value::array();
    for (int i = 0; i < 300; ++i)
        roadWalls.push(Value::object({{"dataid", 200000 + i},
                                      {"itemid", 30001 + i % 5},
                                      {"iso_x", i % 24},
                                      {"iso_y", i / 24},
                                      {"direction", 0}}));
    Value props = Value::array();
    for (int i = 0; i < 80; ++i)
        props.push(Value::object({{"dataid", 300000 + i},
                                  {"itemid", 40001 + i % 12},
                                  {"iso_x", i % 24},
                                  {"iso_y", i / 24},
                                  {"direction", 1}}));
    // One row, so i = 0, 24 and 48 share a tile. An odd i gives a fractional exp, such as 1234.5
    // for i = 1.
    Value pets = Value::array();
    for (int i = 0; i < 60; ++i)
        pets.push(Value::object({{"itemid", 50001 + i},
                                 {"dataid", 400000 + i},
                                 {"iso_x", i % 24},
                                 {"iso_y", 20},
                                 {"status", 1},
                                 {"exp", 1234.5 * i},
                                 {"health", 100},
                                 {"pet_status", "idle"},
                                 {"training_time", 0},
                                 {"reserve1", ""}}));
    Value garbages = Value::array();
    for (int i = 0; i < 50; ++i)
        garbages.push(Value::object(
            {{"dataid", 500000 + i}, {"itemid", 60001 + i % 4}, {"iso_x", i % 24}, {"iso_y", 23}}));
    // Plain strings rather than objects: i = 7 gives "707:2".
    Value tech = Value::array();
    for (int i = 0; i < 20; ++i) tech.push(std::to_string(700 + i) + ":" + std::to_string(i % 5));
    // Counts from 1, so typeid runs from 1 to 8.
    Value queues = Value::array();
    for (int i = 1; i <= 8; ++i)
        queues.push(Value::object({{"typeid", i},
                                   {"times", i},
                                   {"activatetime", 1767225600},
                                   {"updatetime", 1767225000}}));
    // Corners of 8 x 8 blocks, three by three, which together cover the 24 x 24 tiles: i = 5 gives
    // 16, 8.
    Value userMap = Value::array();
    for (int i = 0; i < 9; ++i)
        userMap.push(Value::object({{"iso_x", (i % 3) * 8}, {"iso_y", (i / 3) * 8}}));
    // uname holds bytes above 0x7F, so one string in the reply is not plain ASCII.
    Value player = Value::object({{"uid", "test0uid0000000000001"},
                                  {"uname", "\xE4\xBD\xA0\xE5\xA5\xBD"},
                                  {"gameuid", "1000001"},
                                  {"coin", 123456},
                                  {"exp", 98765},
                                  {"points", 321},
                                  {"wood", 5000},
                                  {"essence", 4000},
                                  {"population", 120},
                                  {"populationmax", 200},
                                  {"power", 35},
                                  {"pwupdatetime", 1767225000},
                                  {"selfore", 10},
                                  {"socialxpbad", 0},
                                  {"reserve1", ""},
                                  {"user_map", userMap},
                                  {"buildings", buildings},
                                  {"props", props},
                                  {"road_walls", roadWalls},
                                  {"pets", pets},
                                  {"garbages", garbages},
                                  {"tech", tech},
                                  {"usertimequeue", queues}});
    // The same nesting the gateway's replies are read by: response[0] with status and data.
    Value entry = Value::object({{"commandName", "LoadGame"}, {"status", 1}, {"data", player}});
    // coin and points repeat the player's values, so keep the two places equal.
    Value metadata =
        Value::object({{"server_time", 1767225600},
                       {"Account", Value::object({{"coin", 123456}, {"points", 321}})}});
    return Value::object({{"metadata", metadata}, {"response", Value::array({entry})}});
}

}  // namespace dvk::bench
