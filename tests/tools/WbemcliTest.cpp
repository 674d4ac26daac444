// Copyright The sensor-profile authors. SPDX-License-Identifier: Apache-2.0

// The server with the client wbemcli, which prints the same objects as `sensorctl --cim` for each
// of its operations.

#include "tests/tools/Wbemcli.h"
#include "tests/tools/ServedMachines.h"

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <tuple>

namespace {

using nlohmann::json;
using namespace Testing;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;

constexpr const char* sensorClass = "ZUMLO_NumericSensor";
constexpr const char* deviceClass = "ZUMLO_SensorSystemDevice";
constexpr const char* elementClass = "ZUMLO_SensorElementCapabilities";
const std::vector<std::string> objectClasses = {
    sensorClass, "ZUMLO_ComputerSystem", "ZUMLO_SensorEnabledLogicalElementCapabilities"};
const std::vector<std::string> associationClasses = {deviceClass, elementClass};

// The objects associated with an object, and the associations themselves.
struct Associated {
    PlainInstances ends;
    PlainInstances links;
};

// Runs on the demonstration model and on a captured machine, without sign-in and with sign-in over
// TLS.
class WbemcliTest : public MountNamespaceTest, public testing::WithParamInterface<Place> {
protected:
    static void SetUpTestSuite() { machines_ = std::make_unique<Machines>(); }
    static void TearDownTestSuite() { machines_.reset(); }

    void SetUp() override
    {
        if (optionsOf(machine()).empty())
            MountNamespaceTest::SetUp();
        if (!IsSkipped() && !HasFailure())
            server_ = &machines_->server(GetParam());
    }

    static std::string machine() { return std::get<0>(GetParam()); }
    static bool isEncrypted() { return std::get<1>(GetParam()) == "https"; }

    // Over TLS, every sixth object is enough: the scheme does not depend on the object.
    static std::size_t step() { return isEncrypted() ? 6 : 1; }

    std::string url(const std::string& object, const std::string& space = "root/cimv2") const
    {
        return (isEncrypted() ? "https://ann:secret@127.0.0.1:" : "http://127.0.0.1:") +
               std::to_string(server_->port(std::get<1>(GetParam()))) + "/" + space + ":" + object;
    }

    static Ended ask(std::vector<std::string> arguments)
    {
        if (isEncrypted())
            arguments.insert(arguments.begin(), "-noverify");
        return wbemcli(arguments);
    }

    static const json& listed(const std::string& name)
    {
        return machines_->listed(machine(), name);
    }
    PlainInstances plainListed(const std::string& name) const
    {
        PlainInstances instances;
        for (const json& instance : listed(name))
            instances.insert(plainInstance(instance));
        EXPECT_FALSE(instances.empty()) << name;
        return instances;
    }

    // Returns the path of an object without host and namespace, as a client types it.
    static std::string typed(const json& instance)
    {
        const std::string path = instance.at("path");
        return path.substr(path.find("root/cimv2:") + std::string("root/cimv2:").size());
    }

    static std::string withWrongKey(std::string path)
    {
        const std::string key = "DeviceID=\"";
        return path.insert(path.find(key) + key.size(), "no such ");
    }

    // Returns the output of the client for an object or a class.
    std::string answer(const std::string& operation, const std::string& object,
        const std::vector<std::string>& options = {}, const std::string& properties = "") const
    {
        std::vector<std::string> arguments = {"-nl", operation};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back(url(object));
        if (!properties.empty())
            arguments.push_back(properties);
        const Ended ended = ask(arguments);
        EXPECT_EQ(ended.code, 0) << operation << ' ' << object << ended.err;
        EXPECT_EQ(ended.err, "");
        return ended.out;
    }

    PlainInstances plainListed(const std::vector<std::string>& names) const
    {
        PlainInstances instances;
        for (const std::string& name : names)
            instances.merge(plainListed(name));
        return instances;
    }

    // Returns the objects associated with the path, found in the association objects.
    static Associated associatedWith(
        const std::string& path, const PlainInstances& links, const PlainInstances& objects)
    {
        Associated associated;
        for (const auto& link : links)
            for (const auto& [role, end] : link.second) {
                if (end != path)
                    continue;
                associated.links.insert(link);
                for (const auto& [otherRole, other] : link.second)
                    if (otherRole != role)
                        associated.ends.insert(*objects.find(other));
            }
        return associated;
    }

    static const std::string& pathIn(const std::string& path) { return path; }
    static const std::string& pathIn(const PlainInstances::value_type& instance)
    {
        return instance.first;
    }

    // Returns the objects without those that the registration of the profile is, or an end of.
    // Expects that there are so many of these.
    template <typename Objects>
    static Objects withoutProfiles(Objects objects, std::size_t expected)
    {
        EXPECT_EQ(std::erase_if(objects,
                      [](const auto& object) {
                          return pathIn(object).find("ZUMLO:DSP1009") != std::string::npos;
                      }),
            expected);
        return objects;
    }

    void expectRefused(const std::vector<std::string>& arguments, const std::string& code) const
    {
        const Ended ended = ask(arguments);
        EXPECT_EQ(ended.code, 16) << arguments[0];
        EXPECT_EQ(ended.out, "") << arguments[0];
        EXPECT_THAT(ended.err, HasSubstr("wbemcli: Cim: " + code + ": ")) << arguments[0];
    }

    static inline std::unique_ptr<Machines> machines_;
    ServerProcess* server_ = nullptr;
};

TEST_P(WbemcliTest, InstancesHaveThePropertiesThatTheToolLists)
{
    for (const auto& classes : {objectClasses, associationClasses})
        for (const std::string& name : classes)
            EXPECT_EQ(plainInstances(answer("ei", name)), plainListed(name)) << name;
}

TEST_P(WbemcliTest, NamesAreThePathsThatTheToolLists)
{
    for (const auto& classes : {objectClasses, associationClasses})
        for (const std::string& name : classes)
            EXPECT_EQ(plainPaths(answer("ein", name)), pathsOf(plainListed(name))) << name;
}

TEST_P(WbemcliTest, SuperclassesHaveTheSameInstances)
{
    EXPECT_EQ(plainInstances(answer("ei", "CIM_Sensor")), plainListed(sensorClass));
    EXPECT_EQ(plainPaths(answer("ein", "CIM_NumericSensor")), pathsOf(plainListed(sensorClass)));
}

TEST_P(WbemcliTest, EachPathGivesItsInstance)
{
    for (const std::string& name : objectClasses) {
        const json& instances = listed(name);
        for (std::size_t at = 0; at < instances.size(); at += step())
            EXPECT_EQ(plainInstances(answer("gi", typed(instances[at]))),
                PlainInstances({plainInstance(instances[at])}));
    }
}

TEST_P(WbemcliTest, PropertyListLeavesTheRestOut)
{
    const json sensor = listed(sensorClass).at(0);
    const auto [path, properties] = plainInstance(sensor);
    EXPECT_EQ(plainInstances(answer("gi", typed(sensor), {}, "SensorType,Caption")),
        PlainInstances({{path, {{"SensorType", properties.at("SensorType")},
                                   {"Caption", properties.at("Caption")}}}}));
}

TEST_P(WbemcliTest, PropertyIsTheInstancesOwn)
{
    const json sensor = listed(sensorClass).at(0);
    const auto [path, properties] = plainInstance(sensor);
    std::size_t number = 0;
    for (const auto& [name, value] : properties)
        if (number++ % step() == 0) {
            EXPECT_EQ(
                plain(answer("gp", typed(sensor), {}, name)), name == "Status" ? "" : value + "\n")
                << name;
        }
    // A property list with Status alone selects nothing: the provider sets Status only with
    // HealthState.
    const PlainInstances both =
        plainInstances(answer("gi", typed(sensor), {}, "HealthState,Status"));
    EXPECT_EQ(both.begin()->second.at("Status"), plainInstance(sensor).second.at("Status"));
}

TEST_P(WbemcliTest, AssociationsLeadWhereTheirInstancesSay)
{
    const PlainInstances objects = plainListed(objectClasses);
    const PlainInstances links = plainListed(associationClasses);
    for (const std::string& name : objectClasses) {
        const std::string path = typed(listed(name).at(0));
        const Associated expected = associatedWith(plain(path), links, objects);
        ASSERT_FALSE(expected.ends.empty()) << path;
        // A sensor also conforms to the profile, which is in another namespace.
        const std::size_t profiles = name == sensorClass ? 1 : 0;
        EXPECT_EQ(withoutProfiles(plainInstances(answer("ai", path)), profiles), expected.ends)
            << path;
        EXPECT_EQ(
            withoutProfiles(plainPaths(answer("ain", path)), profiles), pathsOf(expected.ends))
            << path;
        EXPECT_EQ(withoutProfiles(plainInstances(answer("ri", path)), profiles), expected.links)
            << path;
        EXPECT_EQ(
            withoutProfiles(plainPaths(answer("rin", path)), profiles), pathsOf(expected.links))
            << path;
    }
}

TEST_P(WbemcliTest, AssociationsAreChosenByClassesAndRoles)
{
    const std::string sensor = typed(listed(sensorClass).at(0));
    const Associated system =
        associatedWith(plain(sensor), plainListed(deviceClass), plainListed(objectClasses));
    const PlainPaths ends = pathsOf(system.ends);
    const PlainPaths links = pathsOf(system.links);
    ASSERT_EQ(ends.size(), 1U);
    for (const auto& [option, value] : {std::pair("-ac", deviceClass), {"-ac", "CIM_SystemDevice"},
             {"-ar", "PartComponent"}, {"-arc", "CIM_System"}, {"-arr", "GroupComponent"}}) {
        EXPECT_EQ(plainPaths(answer("ain", sensor, {option, value})), ends) << option << value;
        EXPECT_EQ(plainInstances(answer("ai", sensor, {option, value})), system.ends)
            << option << value;
    }
    EXPECT_EQ(plainPaths(answer("rin", sensor, {"-arc", deviceClass})), links);
    EXPECT_EQ(plainInstances(answer("ri", sensor, {"-ar", "PartComponent"})), system.links);
    EXPECT_EQ(answer("ain", sensor, {"-ar", "GroupComponent"}), "");
    EXPECT_EQ(answer("rin", sensor, {"-ar", "Capabilities"}), "");
}

TEST_P(WbemcliTest, ClassNamesItsSuperclassAndProperties)
{
    EXPECT_THAT(answer("gcd", sensorClass),
        HasSubstr("<CLASS NAME=\"ZUMLO_NumericSensor\" SUPERCLASS=\"CIM_NumericSensor\">"));
    const PlainInstances found = plainInstances(answer("gc", sensorClass));
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found.begin()->first, sensorClass);
    for (const auto& [name, value] : plainInstance(listed(sensorClass).at(0)).second)
        EXPECT_TRUE(found.begin()->second.contains(name)) << name;
}

TEST_P(WbemcliTest, ClassesAreEnumerated)
{
    EXPECT_EQ(plainPaths(answer("ecn", "CIM_Sensor")),
        PlainPaths({"CIM_NumericSensor", "ZUMLO_NumericSensor"}));
    EXPECT_EQ(pathsOf(plainInstances(answer("ec", "CIM_Sensor"))),
        PlainPaths({"CIM_NumericSensor : CIM_Sensor", "ZUMLO_NumericSensor : CIM_NumericSensor"}));
    const PlainPaths all = plainPaths(answer("ecn", ""));
    for (const auto& classes : {objectClasses, associationClasses})
        for (const std::string& name : classes)
            EXPECT_THAT(all, Contains(name).Times(1));
    PlainPaths names;
    for (const std::string& path : pathsOf(plainInstances(answer("ec", ""))))
        names.insert(path.substr(0, path.find(' ')));
    EXPECT_EQ(names, all);
}

TEST_P(WbemcliTest, ChangesAreNotSupported)
{
    const std::string before = answer("ei", sensorClass);
    const std::string sensor = url(typed(listed(sensorClass).at(0)));
    const std::string refusal = "(7) CIM_ERR_NOT_SUPPORTED";
    for (const std::string operation : {"ci", "mi", "sp"})
        expectRefused({operation, sensor, "Caption=\"changed\""}, refusal);
    expectRefused({"di", sensor}, refusal);
    expectRefused({"dc", url(sensorClass)}, refusal);
    expectRefused({"cm", sensor, "Reset()"}, "(16) CIM_ERR_METHOD_NOT_AVAILABLE");
    EXPECT_EQ(answer("ei", sensorClass), before);
}

TEST_P(WbemcliTest, SourceOfAssociationsNeedNotExist)
{
    const std::string path = typed(listed(sensorClass).at(0));
    const std::string wrong = withWrongKey(path);
    EXPECT_EQ(withoutProfiles(plainInstances(answer("ai", wrong)), 0),
        withoutProfiles(plainInstances(answer("ai", path)), 1));
    EXPECT_EQ(withoutProfiles(plainPaths(answer("ain", wrong)), 0),
        withoutProfiles(plainPaths(answer("ain", path)), 1));
    for (const std::string operation : {"ri", "rin"}) {
        const PlainPaths links = pathsOf(plainInstances(answer(operation, wrong)));
        EXPECT_EQ(links.size(), 2U);
        EXPECT_THAT(links, Each(HasSubstr("no such ")));
    }
}

TEST_P(WbemcliTest, WhatIsNotThereIsRefused)
{
    const std::string wrong = withWrongKey(typed(listed(sensorClass).at(0)));
    expectRefused({"gi", url(wrong)}, "(6) CIM_ERR_NOT_FOUND");
    expectRefused({"gp", url(wrong), "Caption"}, "(6) CIM_ERR_NOT_FOUND");
    for (const std::string operation : {"ei", "ein"}) {
        expectRefused({operation, url("No_Class")}, "(5) CIM_ERR_INVALID_CLASS");
        expectRefused({operation, url(sensorClass, "root/none")}, "(3) CIM_ERR_INVALID_NAMESPACE");
    }
    expectRefused({"gi", url("No_Class.Key=\"1\"")}, "(5) CIM_ERR_INVALID_CLASS");
    expectRefused({"gc", url(sensorClass, "root/none")}, "(3) CIM_ERR_INVALID_NAMESPACE");
    // GetClass has a code of its own for an unknown class (CIM_ERR_NOT_FOUND, DSP0200).
    expectRefused({"gc", url("No_Class")}, "(6) CIM_ERR_NOT_FOUND");
}

INSTANTIATE_TEST_SUITE_P(Machines, WbemcliTest,
    testing::Combine(testing::Values("demonstration", "server"), testing::Values("http", "https")),
    [](const auto& place) { return std::get<0>(place.param) + "_" + std::get<1>(place.param); });

class WbemcliSignInTest : public ToolTest {
protected:
    WbemcliSignInTest()
    {
        std::vector<std::string> options = encryption_.options();
        options.insert(options.end(), {"--model", smallModel()});
        server_.emplace(options);
    }

    std::string urlAs(const std::string& who) const
    {
        return "https://" + who + "127.0.0.1:" + std::to_string(server_->port("https")) +
               "/root/cimv2:ZUMLO_NumericSensor";
    }

    Encryption encryption_;
    std::optional<ServerProcess> server_;
};

TEST_F(WbemcliSignInTest, WrongPasswordsOpenNothing)
{
    for (const std::string who : {"ann:wrong@", "bob:secret@", ""}) {
        const Ended ended = wbemcli({"-nl", "-noverify", "ei", urlAs(who)});
        EXPECT_NE(ended.code, 0) << who;
        EXPECT_EQ(ended.out, "") << who;
        EXPECT_THAT(ended.err, HasSubstr("wbemcli: Http Exception: ")) << who;
    }
}

TEST_F(WbemcliSignInTest, UnknownCertificateIsTheClientsToRefuse)
{
    const Ended ended = wbemcli({"-nl", "ei", urlAs("ann:secret@")});
    EXPECT_NE(ended.code, 0);
    EXPECT_EQ(ended.out, "");
}

} // namespace
