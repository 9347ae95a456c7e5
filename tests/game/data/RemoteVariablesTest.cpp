/*
 * Tests how RemoteVariables fills its records from the remote configuration. A test writes a JSON
 * file, points the process options at it, starts a run and calls Initialize, then looks at the
 * records, the output texts and the warnings. A usable remote text replaces the built-in record of
 * its key, while a missing or unreadable one leaves that record alone. The data fixture's built-in
 * values differ from the defaults of the C++ types, a save period of 30 against 60 for one, so a
 * test can tell which of the two it got.
 */
#include "engine/core/AppOptions.h"
#include "engine/content/Json.h"
#include "engine/core/FrameRate.h"
#include "game/data/RemoteVariables.h"
#include "tests/game/data/DataFolder.h"
#include <gtest/gtest.h>

using Corvane::Data::RemoteVariables;
using Corvane::Data::Remote::Parameters;
using Engine::Content::ToJsonString;
using Strings = std::vector<std::string>;

namespace DataTest {

namespace {
// Compared as whole text, so a field of Parameters that is added, moved or given another default
// has to change here too. Floats are written with a decimal point, as in 60.0, and integers
// without.
constexpr const char* kDefaultParameters =
    R"({"m_IsDebug":false,"m_DebugConsole":false,"m_TargetFrame":60,"m_SavePeriod":60.0,"m_LevelEndAddHealth":2,)"
    R"("m_GateIncreaseMultiplierAdd":1,"m_SimulationCollectibleLayerHealthAdd":1,"m_StartLoopLevel":3,)"
    R"("m_ShopActive":false,"m_PrizesActive":false,"m_BtnCollectShowDelay":3.0,"m_ChanceMeterIndicatorSpeed":3.0,)"
    R"("m_InterstitialCooldown":20.0,"m_InterstitialStartLevel":2,"m_InterAutoShow":false,"m_IsRewardResetInter":false,)"
    R"("m_RateUsCooldown":2.0,"m_RunnerSpeed":7.5,"m_RunnerHorizontalMoveSpeed":3.0,"m_RunnerHorizontalSmoothing":0.5,)"
    R"("m_RunnerHorizontalLimits":{"x":-4.0,"y":4.0},"m_RunnerRotateActive":true,"m_RunnerRotateSpeed":7.0,)"
    R"("m_RunnerRotateAngle":20.0})";

// Collects the warnings in the order in which they were logged, so tests can check both their
// number and their wording.
std::vector<std::string> Warnings(const ::Test::Harness& h) {
    std::vector<std::string> warnings;
    for (const ::Test::LogLine& line : h.log())
        if (line.type == Engine::LogType::Warning) warnings.push_back(line.condition);
    return warnings;
}

// The "(no entry)" result keeps a missing entry apart from one whose text is still empty.
std::string Output(const RemoteVariables& remote, const std::string& key) {
    for (const auto& output : remote.m_OutPuts)
        if (output.m_Key == key) return output.m_OutPut;
    return "(no entry)";
}
}  // namespace

// Each test points the remote configuration at a file of its own before its run starts.
class RemoteRecords : public testing::Test {
protected:
    // The options are shared by the whole process. They are saved here and put back in TearDown,
    // so the configuration of one test does not reach the next.
    void SetUp() override { m_Options = Engine::CurrentOptions(); }
    void TearDown() override { Engine::SetCurrentOptions(m_Options); }

    // An empty `config` writes no file but still sets the path, which gives a source that does not
    // exist.
    void Configure(const std::string& config) {
        const fs::path file = folder.path / "remote.json";
        if (!config.empty()) WriteFile(file, config);
        // Starts from the saved options, not the current ones, so calling this again in a loop
        // does not build on the previous round.
        Engine::AppOptions options = m_Options;
        options.remoteConfig = file.string();
        Engine::SetCurrentOptions(options);
    }

    TempFolder folder;

private:
    Engine::AppOptions m_Options;
};

TEST_F(RemoteRecords, WithoutRemoteUseTheServiceIsNotAskedAndTheBuiltInRecordsStay) {
    Configure("");  // a missing source: the service's first call would warn about it
    GameRun run;
    RemoteVariables& remote = *RemoteVariables::Instance();
    remote.m_UseRemote = false;
    remote.Initialize();
    EXPECT_TRUE(remote.m_IsReady);
    EXPECT_TRUE(Warnings(run.harness).empty());
    // 30 is the fixture's own value; the default of the type would be 60.
    EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 30.0f);
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, (Strings{"Built1", "Built2"}));
    EXPECT_EQ(Output(remote, "Parameters"), "");

    remote.m_UseRemote = true;
    remote.Initialize();
    // The warning about the missing source shows that the silence above came from not asking the
    // service.
    EXPECT_EQ(Warnings(run.harness).size(), 1u) << "asked now";
}

TEST_F(RemoteRecords, UnansweredKeysLeaveTheBuiltInJsonInTheirOutputs) {
    Configure("{}");
    GameRun run;
    RemoteVariables& remote = *RemoteVariables::Instance();
    // The texts are taken before Initialize, since that is the call that could change the records.
    const std::string parameters = ToJsonString(remote.m_Parameters);
    const std::string incremental = ToJsonString(remote.m_IncrementalData);
    const std::string levelOrder = ToJsonString(remote.m_LevelOrderData);
    remote.Initialize();
    EXPECT_EQ(Output(remote, "Parameters"), parameters);
    EXPECT_EQ(Output(remote, "Incremental"), incremental);
    EXPECT_EQ(Output(remote, "LevelOrder"), levelOrder);
    EXPECT_EQ(ToJsonString(remote.m_Parameters), parameters);
    EXPECT_EQ(ToJsonString(remote.m_IncrementalData), incremental);
    EXPECT_EQ(ToJsonString(remote.m_LevelOrderData), levelOrder);
    EXPECT_NE(incremental.find(R"("m_ValueCurve":{"m_Curve":[{"time":0.0,"value":1.0,"inSlope":1.0,"outSlope":1.0})"),
              std::string::npos);
    EXPECT_TRUE(Warnings(run.harness).empty());
}

TEST_F(RemoteRecords, RemoteTextsReplaceTheirRecordsAndMissingMembersTakeTheRecordDefaults) {
    // Written exactly as ToJsonString would write it, with the same member order and number forms,
    // so that the record read from it can be compared as text further down.
    const std::string ladder =
        R"({"m_List":[{"m_Id":"Range","m_MaxCost":50,"m_MaxValue":10.5,)"
        R"("m_CostCurve":{"m_Curve":[],"m_PreInfinity":0,"m_PostInfinity":0},)"
        R"("m_ValueCurve":{"m_Curve":[{"time":0.0,"value":10.0,"inSlope":0.5,"outSlope":0.5}],"m_PreInfinity":2,"m_PostInfinity":1},)"
        R"("m_CurrentValueIndex":1,"m_Values":[{"m_Cost":0,"m_Value":10.0},{"m_Cost":50,"m_Value":10.5}]}]})";
    // m_Unknown has no field to go to; it is skipped, and the test expects no warning about it.
    Configure(R"({"Parameters":{"m_StartLoopLevel":5,"m_Unknown":1},"LevelOrder":{"m_LevelList":["A","B"]},)"
              R"("Incremental":)" + ladder + "}");
    GameRun run;
    RemoteVariables& remote = *RemoteVariables::Instance();
    remote.Initialize();
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, (Strings{"A", "B"}));
    // The remote text fills a fresh record instead of being laid over the built-in one. It names
    // just m_StartLoopLevel, so the save period becomes the type's default of 60 and not the
    // fixture's 30.
    EXPECT_EQ(remote.m_Parameters.m_StartLoopLevel, 5);
    EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 60.0f) << "the built-in 30 does not count";
    EXPECT_EQ(remote.m_Parameters.m_RunnerSpeed, 7.5f);
    EXPECT_EQ(remote.m_Parameters.m_RunnerHorizontalLimits, Engine::Vec2(-4, 4));
    EXPECT_EQ(ToJsonString(remote.m_IncrementalData), ladder);
    EXPECT_TRUE(Warnings(run.harness).empty());
}

TEST_F(RemoteRecords, ATextThatDoesNotReadAsItsRecordKeepsTheBuiltInRecordOfThatKeyOnly) {
    // A record can arrive as a JSON string that holds JSON text, as in the first four cases, or as
    // a plain object, as in the last one. `fault` is a piece of text that the warning has to
    // contain.
    struct Case {
        const char* name;
        const char* parameters;  // as the service hands it over
        const char* fault;
    } cases[] = {
        {"cut short", R"("{\"m_SavePeriod\":")", "parse error"},
        {"not an object", R"("[1,2]")", "expected an object"},
        {"empty", R"("")", "parse error"},
        {"a number out of range", R"("{\"m_SavePeriod\":1e999}")", "number overflow"},
        {"a member of the wrong type", R"({"m_SavePeriod":"soon","m_RunnerSpeed":2.0})", "m_SavePeriod"},
    };
    for (const Case& c : cases) {
        Configure(std::string(R"({"LevelOrder":{"m_LevelList":["A"]},"Parameters":)") + c.parameters + "}");
        GameRun run;
        RemoteVariables& remote = *RemoteVariables::Instance();
        const std::string builtIn = ToJsonString(remote.m_Parameters);
        remote.Initialize();
        EXPECT_TRUE(remote.m_IsReady) << c.name;
        // A record is taken whole or not at all: in the last case m_RunnerSpeed is a good value,
        // yet it is not kept, because m_SavePeriod has the wrong type.
        EXPECT_EQ(ToJsonString(remote.m_Parameters), builtIn) << c.name;
        EXPECT_EQ(Output(remote, "Parameters"), builtIn) << c.name;
        // The other key in the same configuration is still taken.
        EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, Strings{"A"}) << c.name;
        const std::vector<std::string> warnings = Warnings(run.harness);
        // An assertion, because the lines below read warnings[0].
        ASSERT_EQ(warnings.size(), 1u) << c.name;
        EXPECT_NE(warnings[0].find("\"Parameters\""), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(c.fault), std::string::npos) << warnings[0];
    }
}

TEST_F(RemoteRecords, WholeNumberFloatsFillIntegerMembers) {
    // Covers both directions: 5.0 and 30.0 go into integer fields, and the integer 2 goes into a
    // float field.
    Configure(R"({"Parameters":{"m_StartLoopLevel":5.0,"m_TargetFrame":30.0,"m_RunnerSpeed":2}})");
    GameRun run;
    RemoteVariables& remote = *RemoteVariables::Instance();
    remote.Initialize();
    EXPECT_EQ(remote.m_Parameters.m_StartLoopLevel, 5);
    EXPECT_EQ(remote.m_Parameters.m_TargetFrame, 30);
    EXPECT_EQ(remote.m_Parameters.m_RunnerSpeed, 2.0f);
    EXPECT_TRUE(Warnings(run.harness).empty());
}

TEST_F(RemoteRecords, AKeyTheGameDoesNotKnowIsWarnedOfOnce) {
    Configure(R"({"Parameter":{"m_StartLoopLevel":5},"LevelOrder":{"m_LevelList":["A"]}})");
    GameRun run;
    RemoteVariables& remote = *RemoteVariables::Instance();
    remote.Initialize();
    // 2 is the fixture's built-in value. The type's default is 3, so the record was neither
    // replaced nor reset.
    EXPECT_EQ(remote.m_Parameters.m_StartLoopLevel, 2) << "the misspelt record is not taken";
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, Strings{"A"});
    const std::vector<std::string> warnings = Warnings(run.harness);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"Parameter\""), std::string::npos) << warnings[0];
}

TEST_F(RemoteRecords, ASavePeriodOfZeroOrLessFallsBackToTheDefaultWithAWarning) {
    // Covers a negative number and zero written both as an integer and as a float. The replacement
    // is the type's default of 60, not the built-in 30.
    for (const char* period : {"0", "-5", "0.0"}) {
        Configure(std::string(R"({"Parameters":{"m_SavePeriod":)") + period + "}}");
        GameRun run;
        RemoteVariables& remote = *RemoteVariables::Instance();
        remote.Initialize();
        EXPECT_EQ(remote.m_Parameters.m_SavePeriod, 60.0f) << period;
        const std::vector<std::string> warnings = Warnings(run.harness);
        ASSERT_EQ(warnings.size(), 1u) << period;
        EXPECT_NE(warnings[0].find("m_SavePeriod"), std::string::npos) << warnings[0];
    }
}

TEST_F(RemoteRecords, AKeyWithoutAnOutputEntryKeepsItsBuiltInRecord) {
    Configure(R"({"LevelOrder":{"m_LevelList":["A"]}})");
    GameRun run;
    RemoteVariables& remote = *RemoteVariables::Instance();
    // Has to happen before Initialize, which takes the remote text of a key only if that key has
    // an output entry.
    std::erase_if(remote.m_OutPuts, [](const auto& output) { return output.m_Key == "LevelOrder"; });
    remote.Initialize();
    EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, (Strings{"Built1", "Built2"}));
    // The answer for LevelOrder now has no entry to go to, which costs one warning. The count of 2
    // below shows that Initialize does not add the entry again.
    EXPECT_EQ(Warnings(run.harness).size(), 1u);
    EXPECT_EQ(remote.m_OutPuts.size(), 2u);
}

TEST_F(RemoteRecords, TheTargetFrameRateIsGivenToTheWindow) {
    Configure(R"({"Parameters":{"m_TargetFrame":30}})");
    GameRun run;
    // Starting the run leaves the target at 60; it is Initialize that passes on the 30 from the
    // remote record.
    EXPECT_EQ(Engine::FrameRate::target(), 60);
    RemoteVariables::Instance()->Initialize();
    EXPECT_EQ(Engine::FrameRate::target(), 30);
}

TEST_F(RemoteRecords, DataToJsonWritesTheCurrentRecords) {
    Configure("{}");
    GameRun run;
    RemoteVariables& remote = *RemoteVariables::Instance();
    // Goes the opposite way to Initialize: the records are changed in memory and DataToJson writes
    // them into the output texts.
    remote.m_LevelOrderData.m_LevelList = {"Level07"};
    // The fixture's values differ from the defaults, so they are replaced first to make the text
    // comparable with kDefaultParameters.
    remote.m_Parameters = Parameters{};
    remote.DataToJson();
    EXPECT_EQ(Output(remote, "LevelOrder"), R"({"m_LevelList":["Level07"]})");
    EXPECT_EQ(Output(remote, "Parameters"), kDefaultParameters);
}

TEST(Parameters, JsonHoldsEveryFieldInOrderWithItsDefault) {
    Parameters parameters;
    EXPECT_EQ(ToJsonString(parameters), kDefaultParameters);
}

// A suite of its own for the run over the real game content instead of the data fixture; it shares
// the configuration handling of RemoteRecords.
class ShippedRemoteVariables : public RemoteRecords {};

TEST_F(ShippedRemoteVariables, AsksTheServiceAndPlaysTheTenLevelsInOrder) {
    Configure(R"({"LevelOrder":{"m_LevelList":["Level02"]}})");
    {
        ::Test::Harness h(VR_CONTENT_DIR);
        RemoteVariables& remote = *RemoteVariables::Instance();
        EXPECT_TRUE(remote.m_UseRemote);
        EXPECT_EQ(ToJsonString(remote.m_Parameters), kDefaultParameters);
        Strings levels;
        // Numbers below 10 get a leading zero, which gives Level01 to Level09 and then Level10.
        for (int i = 1; i <= 10; ++i) levels.push_back(i < 10 ? "Level0" + std::to_string(i) : "Level10");
        EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, levels);
        // Just the presence of the three entries matters here, as a key without one would not take
        // its remote text.
        for (const char* key : {"Parameters", "Incremental", "LevelOrder"}) EXPECT_NE(Output(remote, key), "(no entry)");
        remote.Initialize();
        // The remote list replaces the ten shipped levels altogether; it is not merged with them.
        EXPECT_EQ(remote.m_LevelOrderData.m_LevelList, Strings{"Level02"});
        EXPECT_TRUE(Warnings(h).empty());
    }
}

}  // namespace DataTest
