/*
 * Checks the signed envelope around a batch of commands, from the digest up to the settings that
 * hold the key. getSignString flattens a value to text, signedText joins the key, the session
 * fields, the method names and the flattened values, and the MD5 of that text becomes authkey. The
 * expected texts are written out by hand, so a change in member order or number format shows as a
 * difference. The last tests cover how the settings file is parsed and which files are refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ProtocolTestSupport.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/Md5.h"
#include "proxy/RequestEnvelope.h"

namespace dvk {
namespace {

// The signing key of the test settings.
const std::string kKey =
    DeploymentSettings::load(prototest::testSettingsPath()).get(DeploymentSettings::SIGNING_KEY);

// Makes a command record in the shape build() takes. The parameters are a list, of which only the
// first element can add to the signed text.
Value record(const std::string& method, Value params, Value quests = Value::array()) {
    return Value::object({{"method", method}, {"params", params}, {"updateQuest", quests}});
}

// These are well-known MD5 test values; the digest is expected in lowercase hex.
TEST(Md5, KnownDigests) {
    EXPECT_EQ(md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(md5Hex("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(SignString, Cases) {
    struct Row {
        const char* name;
        Value value;
        const char* expected;
    };
    // Only values are joined, never member names: 12, 3, 4, "10101" and "garbage" give
    // "123410101garbage". Members go in insertion order, not sorted, since "troops" is written
    // before "tail". In the nested row the walk meets 1, then 2 and 3, then 4, and last "t".
    // Numbers use script formatting, so 1e21 becomes "1e+21".
    std::vector<Row> rows = {
        {"the published example",
         Value::object({{"dataid", 12},
                        {"iso_x", 3},
                        {"iso_y", 4},
                        {"itemid", "10101"},
                        {"itemtype", "garbage"}}),
         "123410101garbage"},
        {"booleans and nulls add nothing",
         Value::object({{"a", true}, {"b", false}, {"c", nullptr}, {"d", Value()}, {"e", "x"}}),
         "x"},
        {"nested lists depth first",
         Value::object(
             {{"troops",
               Value::array({Value::object({{"id", 1}, {"n", Value::array({2, 3})}}), 4})},
              {"tail", "t"}}),
         "1234t"},
        {"numbers as the runtime prints them",
         Value::object({{"a", -5}, {"b", 2.5}, {"c", 1e21}, {"d", 0.1}}), "-52.51e+210.1"},
        {"utf-8 text as is", Value::object({{"name", "\xE4\xBD\xA0\xE5\xA5\xBD"}}),
         "\xE4\xBD\xA0\xE5\xA5\xBD"},
        {"a plain value has no members", Value("text"), ""},
        {"a plain number has no members", Value(7), ""},
        {"empty quest list", Value::object({{"UpdateQuest", Value::array()}}), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RequestEnvelope::getSignString(row.value), row.expected);
    }
}

// Values built in the program beyond the decoder's bounds: signing them
// stops with an error instead of recursing or walking 2^K items.
TEST(SignString, RefusesValuesBeyondTheBounds) {
    Value doubling = Value::array({"a"});
    // Each round puts the same value into a list twice, so 60 rounds describe 2^60 leaves although
    // the nesting is only 61 deep. This tests the amount of work rather than the depth.
    for (int i = 0; i < 60; ++i) doubling = Value::array({doubling, doubling});
    EXPECT_THROW(RequestEnvelope::getSignString(doubling), std::length_error);
    Value deep = Value::object({{"x", "leaf"}});
    // Here there is one leaf but 200001 levels, so one call per level could exhaust the stack.
    for (int i = 0; i < 200000; ++i) deep = Value::object({{"x", deep}});
    EXPECT_THROW(RequestEnvelope::getSignString(deep), std::length_error);
    // as deep as a decoded value may be, it signs
    Value decodedDeep = Value::array({"leaf"});
    // The list above is already one level, so counting from 1 ends at exactly kMaxValueDepth
    // levels. Each round adds a 1 behind the inner list, which puts kMaxValueDepth - 1 ones after
    // "leaf".
    for (int i = 1; i < kMaxValueDepth; ++i) decodedDeep = Value::array({decodedDeep, 1});
    EXPECT_EQ(RequestEnvelope::getSignString(decodedDeep),
              "leaf" + std::string(kMaxValueDepth - 1, '1'));
}

struct EnvelopeTest : ::testing::Test {
    prototest::ProtocolFixture fx;
    // The default time ends in 999 ms to show that the envelope drops the part below a second
    // instead of rounding: 1767225600999 becomes "1767225600".
    Value build(const Value& records, double nowMs = 1767225600999.0) {
        return RequestEnvelope::build(*fx.session, records, kKey, nowMs);
    }
};

TEST_F(EnvelopeTest, MembersInOrderAndSignedText) {
    fx.session->gameuid = "g1";
    fx.session->authcode = 77;
    Value params = Value::array({Value::object({{"dataid", 12},
                                                {"iso_x", 3},
                                                {"iso_y", 4},
                                                {"itemid", "10101"},
                                                {"itemtype", "garbage"}})});
    Value quests = Value::array({Value::object({{"questId", 5}, {"taskId", "t"}})});
    Value env = build(Value::array(
        {record("building/Move", params, quests), record("LoadNecessary", Value::array())}));
    // The order of the members is checked as well as their presence, because the envelope is
    // written and signed in a fixed order.
    std::vector<std::string> names;
    for (const auto& [k, v] : env.asObject()) names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"uid", "sns_id", "gameuid", "authcode", "time",
                                               "metadata", "authkey", "data"}));
    EXPECT_EQ(env["time"].asString(), "1767225600");
    EXPECT_TRUE(env["authcode"].isInt());
    EXPECT_EQ(env["data"][1]["commandName"].asString(), "LoadNecessary");
    // All method names come first, then the flattened first parameters of the commands, then the
    // quests. LoadNecessary has no parameters and adds only its name; quest 5 with task "t" adds
    // "5t" at the end.
    std::string text = kKey + "42" + "mobile" + "g1" + "77" + "1767225600" + "building/Move" +
                       "LoadNecessary" + "123410101garbage" + "5t";
    EXPECT_EQ(RequestEnvelope::signedText(kKey, env), text);
    EXPECT_EQ(env["authkey"].asString(), md5Hex(text));
}

// A first parameter that is a plain value adds nothing to the signed text. C has an object, but in
// second place, so it isn't signed either. What follows the key is "42", "mobile", the authcode 0,
// the time, and then A, B and C.
TEST_F(EnvelopeTest, ScalarFirstParametersAndEmptyQuestsAddOnlyMethods) {
    Value env =
        build(Value::array({record("A", Value::array({5})), record("B", Value::array({"s"})),
                            record("C", Value::array({0, Value::object({{"x", 1}})}))}));
    EXPECT_EQ(RequestEnvelope::signedText(kKey, env), kKey + "42mobile01767225600ABC");
    EXPECT_EQ(env["metadata"]["UpdateQuest"].size(), 0u);
}

TEST_F(EnvelopeTest, OpenkeyIsSentButNotSigned) {
    Value records = Value::array({record("A", Value::array())});
    // Both builds use the same default time, so the two signatures can differ only through
    // openkey. When it isn't set, the member is absent rather than blank.
    Value plain = build(records);
    fx.session->openkey = "ok";
    Value withKey = build(records);
    EXPECT_EQ(withKey["openkey"].asString(), "ok");
    EXPECT_FALSE(plain.has("openkey"));
    EXPECT_EQ(withKey["authkey"].asString(), plain["authkey"].asString());
}

TEST_F(EnvelopeTest, ALaterSecondChangesTimeAndSignature) {
    Value records = Value::array({record("A", Value::array())});
    Value first = build(records, 1767225600000.0);
    // 1000 ms later the time in seconds goes up by one, and as the time is part of the signed
    // text, the signature changes with it.
    Value again = build(records, 1767225601000.0);
    EXPECT_NE(first["time"].asString(), again["time"].asString());
    EXPECT_NE(first["authkey"].asString(), again["authkey"].asString());
}

TEST_F(EnvelopeTest, RefusesToSignWithoutAKey) {
    EXPECT_THROW(RequestEnvelope::build(*fx.session, Value::array(), "", 0), std::runtime_error);
}

TEST(DeploymentSettings, TestFileHoldsTestValues) {
    DeploymentSettings s = DeploymentSettings::load(prototest::testSettingsPath());
    EXPECT_EQ(s.get(DeploymentSettings::SIGNING_KEY).size(), 34u);
    EXPECT_NE(s.get(DeploymentSettings::SIGNING_KEY).find("TEST"), std::string::npos);
    EXPECT_EQ(s.get(DeploymentSettings::DEFAULT_UID).size(), 21u);
    EXPECT_EQ(s.get("absent"), "");
    EXPECT_THROW(DeploymentSettings::parse("novalue\n"), std::runtime_error);
    EXPECT_THROW(DeploymentSettings::load("/nonexistent/file"), std::runtime_error);
    // The comment line is skipped, the first "=" separates key from value, and the spaces around
    // both are removed. Later "=" signs stay in the value, hence "b = c".
    EXPECT_EQ(DeploymentSettings::parse("# c\n a = b = c \n").get("a"), "b = c");
}

TEST(DeploymentSettings, AFileIsReadOnlyWhenItIsARegularFileBelowTheCap) {
    namespace fs = std::filesystem;
    // The process id in the folder name keeps test runs that happen at the same time apart.
    fs::path dir = fs::temp_directory_path() / ("dvk-settings-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder");
    std::ofstream(dir / "bom.settings") << "\xEF\xBB\xBFsigning_key = k1\n";
    {
        std::ofstream big(dir / "big.settings", std::ios::binary);
        // Writing one byte at offset kMaxFileBytes makes the file exactly one byte longer than the
        // cap. The inner block closes the stream, so the byte is on file before load() looks at
        // it.
        big.seekp(static_cast<std::streamoff>(DeploymentSettings::kMaxFileBytes));
        big.put('x');
    }
    struct Case {
        std::string path;
        const char* why;  // empty: reads
    };
    // The first three cases must fail with both the path and the reason in the message. /dev/zero
    // never ends, so a reader that only waited for the end of the file would not come back.
    for (const Case& c : std::vector<Case>{{(dir / "folder").string(), "is a directory"},
                                           {"/dev/zero", "is not a regular file"},
                                           {(dir / "big.settings").string(), "above the cap"},
                                           {(dir / "bom.settings").string(), ""}}) {
        SCOPED_TRACE(c.path);
        if (!*c.why) {
            EXPECT_EQ(DeploymentSettings::load(c.path).get(DeploymentSettings::SIGNING_KEY), "k1")
                << "a byte-order mark does not become part of the first key";
            continue;
        }
        try {
            DeploymentSettings::load(c.path);
            // Reached only when load() returns for a file it should refuse. It records the failure
            // without leaving the loop, so the remaining cases and the cleanup still run.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dvk
