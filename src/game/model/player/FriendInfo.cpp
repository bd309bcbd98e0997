/*
 * Builds the table that fills a friend row from its keys, once on the first call. Most keys write
 * straight to a public field and are converted to that field's type.
 */
#include "game/model/player/FriendInfo.h"

namespace dvk {

const FieldTable<FriendInfo>& FriendInfo::fields() {
    static const FieldTable<FriendInfo> table = [] {
        FieldTable<FriendInfo> t;
        // Two keys need more than a plain field. "content" is an untyped Value, so it goes through
        // the list conversion, whose result tells whether the value was accepted. "level" goes
        // through setLevel because its field is private; the 0 to 1 rule is applied on reading,
        // not here.
        t.field("beinvadenum", &FriendInfo::beinvadenum)
            .field("coin", &FriendInfo::coin)
            .custom("content", [](FriendInfo& f, const Value& v,
                                  FillSource src) { return fieldconv::toList(v, src, f.content); })
            .field("createtime", &FriendInfo::createtime)
            .field("exp", &FriendInfo::exp)
            .field("fgameuid", &FriendInfo::fgameuid)
            .field("fuid", &FriendInfo::fuid)
            .field("gameuid", &FriendInfo::gameuid)
            .field("helpattacktime", &FriendInfo::helpattacktime)
            .field("helpnum", &FriendInfo::helpnum)
            .field("country", &FriendInfo::country)
            .field("name", &FriendInfo::name)
            .field("invasiontime", &FriendInfo::invasiontime)
            .field("isemploye", &FriendInfo::isemploye)
            .field("isneighbor", &FriendInfo::isneighbor)
            .field("lastvisittime", &FriendInfo::lastvisittime)
            .setter<std::int32_t>("level", [](FriendInfo& f, std::int32_t l) { f.setLevel(l); })
            .field("neutraltime", &FriendInfo::neutraltime)
            .field("selfore", &FriendInfo::selfore)
            .field("socialxpbad", &FriendInfo::socialxpbad)
            .field("socialxpgood", &FriendInfo::socialxpgood)
            .field("uid", &FriendInfo::uid)
            .field("photoSmall", &FriendInfo::photoSmall);
        return t;
    }();
    return table;
}

}  // namespace dvk
