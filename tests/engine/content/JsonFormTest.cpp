/*
 * Checks the JSON form of reflected values in both directions. The tests fill a small Record or
 * the wider Probe, write it with ToJsonString or ToJson, read it with FromJsonString, and compare
 * text or single fields. The fixture gives each test its own harness on the content fixtures and
 * its own probe, so changes to the probe do not carry over. Failing input is read in two modes
 * chosen through ReadOptions: strict, where a wrong member throws a ContentError, and lenient,
 * where it is logged as a warning and the default stays.
 */
#include "engine/content/Json.h"
#include "engine/core/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/content/ContentTypes.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

using namespace ContentTest;
using Engine::ContentError;
namespace Content = Engine::Content;

namespace {

// The defaults double as test data: the first test writes an untouched Record and expects exactly
// these values, so a changed default needs the expected text changed with it.
struct Record {
    std::string name = "a";
    int32_t count = 2;
    float rate = 7.5f;
    float limit = 60.0f;
    Engine::Vec2 point{1.0f, 0.1f};
    bool on = true;
    Mood mood = Mood::Angry;
    std::vector<int32_t> list{1, 2};
    Stat stat{"s", 4};
    // One function serves both directions: a writer reads through the references, a reader assigns
    // through them. The strings become the member names in the JSON, and the order of the calls is
    // the order of members in the text.
    void Reflect(Engine::Reflector& r) {
        r.Field("name", name);
        r.Field("count", count);
        r.Field("rate", rate);
        r.Field("limit", limit);
        r.Field("point", point);
        r.Field("on", on);
        r.Field("mood", mood);
        r.Field("list", list);
        r.Field("stat", stat);
    }
};

class JsonForm : public ::testing::Test {
protected:
    ::Test::Harness harness{::Test::FixtureDir("content")};
    // Declared after the harness, so it is built when the harness already runs and destroyed
    // before the harness goes.
    Probe probe;
};

TEST_F(JsonForm, WritesCompactMembersInDeclarationOrder) {
    Record record;
    // The text pins several choices at once. An enum is written as its number, here 3. Whole
    // floats keep a fraction, so 60.0f is 60.0 and cannot be taken for an integer. 0.1f is written
    // as 0.1, not as the longer decimals it would show when widened to a double.
    EXPECT_EQ(Content::ToJsonString(record),
              R"({"name":"a","count":2,"rate":7.5,"limit":60.0,"point":{"x":1.0,"y":0.1},"on":true,"mood":3,)"
              R"("list":[1,2],"stat":{"label":"s","amount":4}})");
}

TEST_F(JsonForm, WritesCurvesGradientsCallbacksAndVectorsInEngineForm) {
    // The line rises by 1 over 2 seconds, so its slope is 1 / 2 = 0.5, which is expected on both
    // sides of both keys.
    probe.curve = Engine::AnimationCurve::Linear(0, 0, 2, 1);
    // Only the wrap mode after the last key is changed, so the expected text has 2 for
    // m_PostInfinity and still 0 for m_PreInfinity.
    probe.curve.postWrapMode = Engine::WrapMode::PingPong;
    probe.gradient.colorKeys = {{Engine::Color(1, 0, 0, 1), 0.5f}};
    // An alpha key takes the alpha first and the time second: 0.25 at time 1.
    probe.gradient.alphaKeys = {{0.25f, 1}};
    probe.gradient.mode = Engine::GradientMode::Fixed;
    // The empty target must come out as null, and the argument as the string "2" because
    // hasArgument is true.
    probe.onHit.calls.push_back({{}, "Hit", true, "2"});
    // The constructor takes w first, while the JSON lists x, y, z and then w, so this identity
    // rotation ends in "w":1.0.
    probe.rot = Engine::Quat(1, 0, 0, 0);
    probe.tint = Engine::Color(0.5f, 0.25f, 1, 1);
    probe.mask.value = 6;
    // The document is kept as a value so that each member can be dumped and compared by itself,
    // and a mismatch points to one kind of field.
    const auto j = Content::ToJson(probe);
    EXPECT_EQ(j["curve"].dump(),
              R"({"m_Curve":[{"time":0.0,"value":0.0,"inSlope":0.5,"outSlope":0.5},)"
              R"({"time":2.0,"value":1.0,"inSlope":0.5,"outSlope":0.5}],"m_PreInfinity":0,"m_PostInfinity":2})");
    EXPECT_EQ(j["gradient"].dump(), R"({"colorKeys":[{"color":{"r":1.0,"g":0.0,"b":0.0,"a":1.0},"time":0.5}],)"
                                    R"("alphaKeys":[{"alpha":0.25,"time":1.0}],"mode":1})");
    EXPECT_EQ(j["onHit"].dump(), R"({"calls":[{"target":null,"method":"Hit","argument":"2"}]})");
    EXPECT_EQ(j["rot"].dump(), R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})");
    EXPECT_EQ(j["tint"].dump(), R"({"r":0.5,"g":0.25,"b":1.0,"a":1.0})");
    EXPECT_EQ(j["v3"].dump(), R"({"x":0.0,"y":0.0,"z":0.0})");
    EXPECT_EQ(j["v4"].dump(), R"({"x":0.0,"y":0.0,"z":0.0,"w":0.0})");
    EXPECT_EQ(j["mask"], 6);
    // The two kinds of empty reference differ: a template reference without a name is an empty
    // string, an object reference without a target is null.
    EXPECT_EQ(j["spawn"], "");
    EXPECT_TRUE(j["target"].is_null());
}

TEST_F(JsonForm, ReadsEveryFieldKind) {
    // Mixes the accepted spellings: vectors and colors as objects or arrays, enums by name or
    // number. The value of big is 2^53 + 1, which a double cannot hold, so a reader that went
    // through a double would end at 9007199254740992.
    Content::FromJsonString(R"({
        "flag": true, "count": -4, "big": 9007199254740993, "speed": 0.1, "precise": 0.125, "label": "hi",
        "v2": {"x": 1, "y": 2}, "v3": [1, 2, 3], "v4": {"x": 1, "y": 2, "z": 3, "w": 4},
        "rot": {"x": 0, "y": 0.70710677, "z": 0, "w": 0.70710677}, "tint": [1, 0.5, 0], "mask": 5,
        "mood": "Angry",
        "curve": {"m_Curve": [{"time": 1, "value": 2, "inSlope": 0, "outSlope": 0},
                              {"time": 0, "value": 1, "inSlope": 3, "outSlope": 4}],
                  "m_PreInfinity": "Loop", "m_PostInfinity": 2},
        "gradient": {"colorKeys": [{"color": [0, 1, 0], "time": 0.5}], "alphaKeys": [{"alpha": 0.5, "time": 0}],
                     "mode": "Fixed"},
        "onHit": {"calls": [{"method": "HitBy", "argument": 3}]},
        "spawn": "Turret", "settings": "Settings/Fast", "target": null,
        "stat": {"label": "hp", "amount": 10}, "numbers": [4, 5, 6],
        "stats": [{"label": "a"}, {"amount": 2}]})",
                              probe, {});
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.count, -4);
    EXPECT_EQ(probe.big, 9007199254740993ll);
    // Compared exactly: the decimal 0.1 must become the very float that the literal 0.1f gives.
    EXPECT_EQ(probe.speed, 0.1f);
    EXPECT_EQ(probe.precise, 0.125);
    EXPECT_EQ(probe.label, "hi");
    EXPECT_EQ(probe.v2, Engine::Vec2(1, 2));
    EXPECT_EQ(probe.v3, Engine::Vec3(1, 2, 3));
    EXPECT_EQ(probe.v4, Engine::Vec4(1, 2, 3, 4));
    // Both parts are the sine and cosine of 45 degrees, a quarter turn about y. These two checks
    // allow a few units in the last place.
    EXPECT_FLOAT_EQ(probe.rot.y, 0.70710677f);
    EXPECT_FLOAT_EQ(probe.rot.w, 0.70710677f);
    // The array in the text has three numbers, so alpha is filled in as 1.
    EXPECT_EQ(probe.tint, Engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(probe.mask.value, 5u);
    EXPECT_EQ(probe.mood, Mood::Angry);
    ASSERT_EQ(probe.curve.keys.size(), 2u);
    EXPECT_EQ(probe.curve.keys[0].time, 0);  // sorted by time
    // These tangents belong to the key that stands second in the text, so sorting must move whole
    // keys and not just their times.
    EXPECT_EQ(probe.curve.keys[0].inTangent, 3);
    EXPECT_EQ(probe.curve.keys[0].outTangent, 4);
    EXPECT_EQ(probe.curve.preWrapMode, Engine::WrapMode::Loop);
    // Given as the number 2 in the text, while preWrapMode was given by name; both spellings lead
    // to a WrapMode.
    EXPECT_EQ(probe.curve.postWrapMode, Engine::WrapMode::PingPong);
    ASSERT_EQ(probe.gradient.colorKeys.size(), 1u);
    EXPECT_EQ(probe.gradient.colorKeys[0].color, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(probe.gradient.alphaKeys[0].alpha, 0.5f);
    EXPECT_EQ(probe.gradient.mode, Engine::GradientMode::Fixed);
    ASSERT_EQ(probe.onHit.calls.size(), 1u);
    EXPECT_EQ(probe.onHit.calls[0].method, "HitBy");
    EXPECT_TRUE(probe.onHit.calls[0].hasArgument);
    // The text has the bare number 3, yet a call holds its argument as a string.
    EXPECT_EQ(probe.onHit.calls[0].argument, "3");
    EXPECT_EQ(probe.spawn.name, "Turret");
    ASSERT_TRUE(probe.settings);
    EXPECT_EQ(probe.settings->path(), "Settings/Fast");
    EXPECT_EQ(probe.stat.label, "hp");
    EXPECT_EQ(probe.stat.amount, 10);
    EXPECT_EQ(probe.numbers, (std::vector<int32_t>{4, 5, 6}));
    ASSERT_EQ(probe.stats.size(), 2u);
    EXPECT_EQ(probe.stats[0].label, "a");
    // The second element names only an amount, so its label stays that of a new Stat and does not
    // take over "a" from the element before it.
    EXPECT_EQ(probe.stats[1].label, "");
    EXPECT_EQ(probe.stats[1].amount, 2);
}

TEST_F(JsonForm, EulerArrayReadsAsRotationInDegrees) {
    // Three numbers for a rotation are Euler angles, unlike the four named members of a
    // quaternion. A quarter turn about y carries forward onto +x. Taken as radians, 90 would give
    // an x of about 0.89 and fail.
    Content::FromJsonString(R"({"rot": [0, 90, 0]})", probe, {});
    const Engine::Vec3 forward = probe.rot * Engine::kForward;
    EXPECT_NEAR(forward.x, 1, 1e-6);
    EXPECT_NEAR(forward.z, 0, 1e-6);
}

TEST_F(JsonForm, RoundTripsEveryFieldExactly) {
    probe.flag = true;
    probe.count = 123;
    // This is -1099511627776, far outside 32 bits, so a narrowing step on the way would show.
    probe.big = -(1ll << 40);
    probe.speed = 0.1f;
    // One third has no finite decimal form, so the writer must give enough digits for the reader
    // to find the same double again.
    probe.precise = 1.0 / 3.0;
    probe.label = "quote \" and ünïcode";
    probe.v2 = {0.3f, -1e-7f};
    // The last two are the largest finite float and the smallest normal one, the ends where
    // rounding in the text would overflow or lose digits.
    probe.v3 = {1e10f, 3.4028235e38f, 1.17549435e-38f};
    probe.rot = Engine::QuatFromEuler({10, 20, 30});
    probe.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    // With all bits set the mask is 4294967295, which is above the largest signed 32-bit value and
    // must be read back as unsigned.
    probe.mask.value = 0xFFFFFFFFu;
    probe.mood = Mood::Angry;
    probe.curve = Engine::AnimationCurve::EaseInOut(0, 1, 3, 2);
    probe.gradient.colorKeys = {{{0.1f, 0.2f, 0.3f, 1}, 0.7f}};
    probe.onHit.calls.push_back({{}, "Hit", false, ""});
    probe.spawn.name = "Turret";
    probe.stat = {"x", 7};
    probe.numbers = {1, -2};
    probe.stats = {{"a", 1}, {"b", 2}};
    const std::string text = Content::ToJsonString(probe);
    Probe copy;
    Content::FromJsonString(text, copy, {});
    // Comparing the texts covers the fields without a check of their own. The direct checks below
    // are still needed, because a value lost in the same way on both writes would leave the texts
    // equal.
    EXPECT_EQ(Content::ToJsonString(copy), text);
    EXPECT_EQ(copy.speed, 0.1f);
    EXPECT_EQ(copy.precise, 1.0 / 3.0);
    EXPECT_EQ(copy.v3, probe.v3);
    EXPECT_EQ(copy.v2, probe.v2);
    EXPECT_EQ(copy.rot, probe.rot);
    EXPECT_EQ(copy.label, probe.label);
    EXPECT_EQ(copy.mask.value, 0xFFFFFFFFu);
    // A call without an argument must not come back as a call with an empty one.
    EXPECT_FALSE(copy.onHit.calls[0].hasArgument);
}

TEST_F(JsonForm, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The rule holds inside nested objects too: stat has an unknown member beside a known one. The
    // value of noSuchField is itself nested, so a reader has to pass over it whole.
    Content::FromJsonString(R"({"count": 8, "noSuchField": {"deep": [1]}, "stat": {"amount": 1, "extra": true}})",
                            probe, {});
    EXPECT_EQ(probe.count, 8);
    EXPECT_EQ(probe.speed, 7.5f);
    EXPECT_EQ(probe.label, "probe");
    EXPECT_EQ(probe.stat.amount, 1);
}

// One failing read: json has a wrong member, field is the path that must follow the object in the
// message, and what is a part of the reason, which may leave out the rest of the text.
struct WrongType {
    const char* json;
    const char* field;
    const char* what;
};

// Tools that keep every number as a double write 2 as 2.0.
TEST_F(JsonForm, WholeNumberFloatsReadAsIntegers) {
    Record record;
    // A number with a zero fraction counts as an integer, in a plain field and in list elements
    // alike. A real fraction such as 1.5 is refused in the strict test below.
    Content::FromJsonString(R"({"count": 20.0, "list": [3.0, -4.0, 0.0]})", record);
    EXPECT_EQ(record.count, 20);
    EXPECT_EQ(record.list, (std::vector<int32_t>{3, -4, 0}));
}

TEST_F(JsonForm, StrictReadNamesFileObjectAndFieldOfAWrongTypedMember) {
    // The integer cases check range as well as type. 4294967296 is 2^32, one more than 32 bits can
    // hold, and 1e19 is above the 64-bit limit of about 9.22e18. A whole value alone is therefore
    // not enough; it must also fit the field.
    const WrongType cases[] = {
        {R"({"count": "three"})", "field count", "expected an integer, found string"},
        {R"({"count": 1.5})", "field count", "expected an integer"},
        {R"({"count": 4294967296.0})", "field count", "expected a 32-bit integer"},
        {R"({"count": 1e300})", "field count", "expected a 64-bit integer"},
        {R"({"count": 4294967296})", "field count", "expected a 32-bit integer"},
        {R"({"count": 4294967296.0})", "field count", "expected a 32-bit integer"},
        {R"({"big": 1e19})", "field big", "expected a 64-bit integer"},
        {R"({"flag": 1})", "field flag", "expected true or false"},
        {R"({"v3": [1, 2]})", "field v3", "expected a vector"},
        {R"({"stats": [{"label": "ok"}, {"amount": "x"}]})", "field stats[1].amount", "expected an integer"},
        {R"({"stat": [1]})", "field stat", "expected an object, found array"},
        {R"({"mood": "Sleepy"})", "field mood", "Sleepy is not a ContentTest::Mood"},
        {R"({"curve": {"m_PostInfinity": 7}})", "field curve", "expected a wrap mode"},
        {R"({"spawn": "NoSuchTemplate"})", "field spawn", "unknown template NoSuchTemplate"},
        {R"({"settings": "Settings/Missing"})", "field settings", "no asset Settings/Missing"},
        {R"({"settings": "Other/Plain"})", "field settings", "asset Other/Plain is a OtherAsset, not a Settings"},
        {R"({"target": "someone"})", "field target", "needs a scene or template file"},
        {R"({"onHit": {"calls": [{"target": 5, "method": "Hit"}]}})", "field onHit[0]", "target as an id"},
    };
    Engine::SceneManager::CreateScene("Main");
    Engine::GameObject* child = Engine::GameObject::Create("Child");
    // The parent makes the message show the path Root/Child, not just the object's own name.
    child->transform()->SetParent(Engine::GameObject::Create("Root")->transform());
    for (const auto& c : cases) {
        // A new Probe for each case, since a read that throws may already have changed some
        // fields.
        Probe fresh;
        Content::ReadOptions options;
        options.file = "save.json";
        options.object = child;
        try {
            Content::FromJsonString(c.json, fresh, options);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const ContentError& e) {
            const std::string message = e.what();
            // File, object and field must stand together in this order. The closing colon ends the
            // path, so an error that names only "field stats" cannot pass for "field
            // stats[1].amount".
            EXPECT_NE(message.find("save.json: object Root/Child: " + std::string(c.field) + ": "), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.what), std::string::npos) << message;
        }
    }
}

TEST_F(JsonForm, LenientReadKeepsTheDefaultOfAWrongTypedMemberWithOneWarning) {
    Content::ReadOptions options;
    options.lenient = true;
    options.file = "save.json";
    // The wrong member comes first, which shows that reading goes on after it: speed, label and
    // stats still take their values.
    Content::FromJsonString(R"({"count": "three", "speed": 2, "label": "kept", "stats": [{"amount": 1}]})", probe,
                            options);
    EXPECT_EQ(probe.count, 3);
    EXPECT_EQ(probe.speed, 2.0f);
    EXPECT_EQ(probe.label, "kept");
    ASSERT_EQ(probe.stats.size(), 1u);
    // Counts the warnings by hand so that both a missing and a repeated one fail, and each one
    // found must be about count.
    int warnings = 0;
    for (const auto& line : harness.log())
        if (line.type == Engine::LogType::Warning) {
            ++warnings;
            EXPECT_NE(line.condition.find("save.json: field count: expected an integer"), std::string::npos)
                << line.condition;
        }
    EXPECT_EQ(warnings, 1);
}

TEST_F(JsonForm, LenientReadOfANonObjectKeepsEverythingWithAWarning) {
    Content::ReadOptions options;
    options.lenient = true;
    Content::FromJsonString("[1, 2]", probe, options);
    EXPECT_EQ(probe.count, 3);
    // The whole log is counted here, not just warnings, so nothing else may be logged either.
    EXPECT_EQ(harness.log().size(), 1u);
}

TEST_F(JsonForm, MalformedTextIsAContentErrorWithItsPosition) {
    Content::ReadOptions options;
    options.file = "save.json";
    // Lenient mode forgives wrong members only. Text that does not parse has no members to fall
    // back on, so it still throws.
    options.lenient = true;
    try {
        Content::FromJsonString("{\"count\": 1,\n \"speed\": }", probe, options);
        FAIL() << "no error";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("save.json"), std::string::npos) << message;
        // The second line begins with a space, so "speed" with its quotes takes columns 2 to 8,
        // the colon 9, a space 10, and the unexpected brace column 11.
        EXPECT_NE(message.find("line 2, column 11"), std::string::npos) << message;
    }
}

}  // namespace
