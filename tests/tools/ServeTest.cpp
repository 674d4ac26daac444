// Copyright The sensor-profile authors. SPDX-License-Identifier: Apache-2.0

// The server as an administrator starts, uses, signals and stops it.

#include "tests/tools/ServeTest.h"
#include "tests/support/TlsClient.h"

#include <gmock/gmock.h>

#include <pwd.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

using namespace Testing;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

// Returns a client of whose request the server has read the head.
HttpClient beginRequest(std::uint16_t port)
{
    HttpClient client(port);
    const std::string whole = request("Expect: 100-continue\r\n");
    client.send(whole.substr(0, whole.find("\r\n\r\n") + 4));
    client.receiveSome();
    return client;
}

TEST_F(ServeTest, PrintsItsAddressAndAnswersThere)
{
    ServerProcess server(withModel());
    EXPECT_THAT(server.output(),
        MatchesRegex("Serving CIM clients on http://127.0.0.1:[0-9]+( http://\\[::1\\]:[0-9]+)?\n"
                     "Try: wbemcli -nl ei "
                     "'http://127.0.0.1:[0-9]+/root/cimv2:ZUMLO_NumericSensor'\n"));
    const HttpReply reply = ask(HttpClient(server.port()));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(sensorsIn(reply.body), 5U);
    const Ended ended = server.end(SIGTERM);
    EXPECT_EQ(ended.code, 0);
    EXPECT_THAT(ended.err, EndsWith(" ending\n"));
}

TEST_F(ServeTest, CommandItSuggestsShowsTheSensors)
{
    const ServerProcess server(withModel());
    const std::string text = server.output();
    const std::string command = text.substr(text.find("Try: ") + 5);
    const std::string output = (folder_.path() / "shown").string();
    ASSERT_EQ(std::system((command.substr(0, command.size() - 1) + " >" + output).c_str()), 0);
    EXPECT_THAT(contentOf(output), AllOf(HasSubstr("-Caption=\""), HasSubstr("CurrentReading=41")));
}

TEST_F(ServeTest, InterruptEndsItToo)
{
    ServerProcess server(withModel());
    EXPECT_EQ(server.end(SIGINT).code, 0);
}

TEST_F(ServeTest, SecondSignalEndsItAtOnce)
{
    ServerProcess server(withModel());
    const HttpClient client = beginRequest(server.port());
    server.signal(SIGTERM);
    ASSERT_TRUE(server.waitForLog(" ending\n"));
    EXPECT_EQ(server.end(SIGTERM).signal, SIGTERM);
}

TEST_F(ServeTest, GracePeriodBoundsTheEnd)
{
    ServerProcess server(withModel({"--grace-period", "1"}));
    const HttpClient client = beginRequest(server.port());
    const Ended ended = server.end(SIGTERM);
    EXPECT_EQ(ended.code, 1);
    EXPECT_THAT(ended.err, EndsWith("sensorctl: requests were still running at the end of the "
                                    "grace period\n"));
}

TEST_F(ServeTest, KilledServerStartsAgainOnTheSamePort)
{
    std::string port = "0";
    for (int i = 0; i < 3; ++i) {
        ServerProcess server(withModel({"--port", port}));
        port = std::to_string(server.port());
        HttpClient client(server.port());
        client.send(request());
        EXPECT_EQ(client.receive().status, 200);
        EXPECT_EQ(server.end(SIGKILL).signal, SIGKILL);
    }
}

TEST_F(ServeTest, PortInUseIsReported)
{
    const ServerProcess server(withModel());
    const std::string port = std::to_string(server.port());
    const Ended ended = failing(withModel({"--port", port}));
    EXPECT_EQ(ended.code, 1);
    EXPECT_EQ(ended.out, "");
    EXPECT_EQ(
        ended.err, "sensorctl: cannot listen on 127.0.0.1:" + port + ": Address already in use\n");
}

TEST_F(ServeTest, OtherAddressesNeedTlsAndPasswords)
{
    const Ended ended = failing(withModel({"--address", "0.0.0.0"}));
    EXPECT_EQ(ended.code, 2);
    EXPECT_EQ(ended.out, "");
    EXPECT_THAT(ended.err, HasSubstr("0.0.0.0, which needs TLS and sign-in; what is missing: a "
                                     "certificate with its key (--certificate, --key) and a "
                                     "password file (--passwords)"));
    EXPECT_EQ(failing(encrypted("one", {"--address", "::"})).code, 2);
    const ServerProcess server(
        encrypted("one", {"--address", "0.0.0.0", "--passwords", secret("passwords", userLine)}));
    EXPECT_THAT(server.output(),
        AllOf(StartsWith("Serving CIM clients on https://0.0.0.0:"),
            HasSubstr("wbemcli -nl -noverify ei 'https://USER:PASSWORD@localhost:")));
    TlsClient client(server.port("https"));
    client.send(request());
    EXPECT_EQ(client.receive().status, 401);
    client.send(request(asAnn));
    EXPECT_EQ(sensorsIn(client.receive().body), 5U);
}

TEST_F(ServeTest, FilesThatCannotBeUsedAreNamed)
{
    const auto problem = [](const std::vector<std::string>& arguments) {
        const Ended ended = failing(arguments);
        EXPECT_EQ(ended.code, 1);
        EXPECT_EQ(ended.out, "");
        return ended.err;
    };
    const std::string text = secret("text", "no PEM\n");
    EXPECT_EQ(problem(withModel({"--certificate", "/none.crt", "--key", text})),
        "sensorctl: /none.crt: No such file or directory\n");
    EXPECT_EQ(problem(withModel({"--certificate", text, "--key", text})),
        "sensorctl: " + text + ": no certificate in PEM form: Base64 unexpected header error.\n");
    EXPECT_EQ(problem(withModel({"--passwords", "/none"})),
        "sensorctl: /none: No such file or directory\n");
    EXPECT_EQ(problem(withModel({"--passwords", text})),
        "sensorctl: " + text + ":1: it is no user:hash\n");
    const std::string open = folder_.write("open", userLine);
    ::chmod(open.c_str(), 0644);
    EXPECT_EQ(problem(withModel({"--passwords", open})),
        "sensorctl: " + open +
            ": others than its owner can change it, or anybody can read it "
            "(chmod 600 or 640 mends that)\n");
    EXPECT_EQ(
        problem({"--model", text}), "sensorctl: model file " + text +
                                        ": line 1, column 2: syntax error while parsing value - "
                                        "invalid literal; last read: 'no'\n");
}

TEST_F(ServeTest, ProviderThatIsNoneIsReportedAtTheStart)
{
    const auto problem = [&](const std::string& file) {
        const Ended ended = failing(withModel({"--port", "0", "--provider", file}));
        EXPECT_EQ(ended.code, 1);
        EXPECT_EQ(ended.out, "");
        return ended.err;
    };
    const std::string text = folder_.write("c.pem", std::string(100, '-'));
    EXPECT_EQ(problem(text), "sensorctl: " + text + ": invalid ELF header\n");
    EXPECT_EQ(problem("/none.so"),
        "sensorctl: /none.so: cannot open shared object file: No such file or directory\n");
    EXPECT_EQ(problem("/bin/ls"),
        "sensorctl: /bin/ls: cannot dynamically load position-independent executable\n");
    EXPECT_EQ(problem(systemLibrary),
        "sensorctl: " + systemLibrary + ": no factory SensorProfileProvider_Create_InstanceMI\n");
}

TEST_F(ServeTest, OptionsThatMakeNoSenseAreWrongUsage)
{
    for (const std::vector<std::string>& arguments :
        {std::vector<std::string>{"--certificate", "x"}, {"--key", "x"}, {"--address", "localhost"},
            {"--port", "65536"}, {"--port", "-1"}, {"--port", "http"}, {"--workers", "0"},
            {"--max-body", "lots"}, {"--grace-period", "0"}, {"--unknown"}, {"positional"}}) {
        const Ended ended = failing(withModel(arguments));
        EXPECT_EQ(ended.code, 2) << arguments[0] << ended.err;
        EXPECT_THAT(
            ended.err, AllOf(StartsWith("sensorctl: "),
                           EndsWith(" (" + sensorctl + " serve --help says what is possible)\n")));
    }
}

TEST_F(ServeTest, HelpHasTheDefaults)
{
    const Ended ended = run({"serve", "--help"});
    EXPECT_EQ(ended.code, 0);
    for (const std::string text :
        {"127.0.0.1", "::1", "--port N=5988", "--tls-port N=5989", "default: everybody"})
        EXPECT_THAT(ended.out, HasSubstr(text));
}

TEST_F(ServeTest, HelpFitsOnAScreen)
{
    constexpr std::size_t rows = 24;
    EXPECT_LT(linesOf(run({"serve", "--help"}).out).size(), rows);
}

TEST_F(ServeTest, MistakesInTheCommandLineComeFirst)
{
    const Ended ended = failing({"--address", "192.0.2.1", "--model", "/no/such/model",
        "--certificate", "/no/such/file", "--key", "/no/such/file"});
    EXPECT_EQ(ended.code, 2);
    EXPECT_THAT(ended.err, StartsWith("sensorctl: other machines can reach 192.0.2.1, "))
        << ended.err;
    EXPECT_EQ(linesOf(ended.err).size(), 1U) << ended.err;
}

TEST_F(ServeTest, CheckReadsTheFilesAndServesNobody)
{
    const std::string passwords = secret("passwords", userLine);
    const Ended right = failing(encrypted("localhost", {"--passwords", passwords, "--check"}));
    EXPECT_EQ(right.code, 0);
    EXPECT_EQ(right.out + right.err, "");
    folder_.write("passwords", "ann\n");
    const Ended wrong = failing(withModel({"--passwords", passwords, "--check"}));
    EXPECT_EQ(wrong.code, 1);
    EXPECT_THAT(wrong.err, StartsWith("sensorctl: " + passwords + ":1: "));
    const std::string settings = folder_.write("serve.conf", "prot = 1\n");
    EXPECT_EQ(failing(withModel({"--config", settings, "--check"})).code, 2);
}

TEST_F(ServeTest, HangupReadsPasswordsAndCertificateAgain)
{
    const std::string passwords = secret("passwords", "bob" + userLine.substr(3));
    ServerProcess server(encrypted("one", {"--passwords", passwords}));
    EXPECT_EQ(TlsClient(server.port("https")).subject(), "CN=one");
    secret("passwords", userLine);
    makeCertificate((folder_.path() / "one").string(), "renewed");
    server.signal(SIGHUP);
    ASSERT_TRUE(server.waitForLog("read the passwords in " + passwords + " again"));
    EXPECT_EQ(TlsClient(server.port("https")).subject(), "CN=renewed");
    EXPECT_EQ(ask(HttpClient(server.port()), request(asAnn)).status, 200);

    secret("passwords", "nonsense");
    std::filesystem::remove(folder_.path() / "one.key");
    server.signal(SIGHUP);
    ASSERT_TRUE(
        server.waitForLog("passwords:1: it is no user:hash; what was read before stays in force"));
    EXPECT_THAT(server.log(),
        HasSubstr("one.key: No such file or directory; what was read before stays in force"));
    EXPECT_EQ(TlsClient(server.port("https")).subject(), "CN=renewed");
    EXPECT_EQ(ask(HttpClient(server.port()), request(asAnn)).status, 200);
    EXPECT_EQ(server.end(SIGTERM).code, 0);
}

TEST_F(ServeTest, ConfigurationFileSaysWhatOptionsSay)
{
    const std::string file = folder_.write("serve.conf",
        "# the server\n\nport = 0\n  address=127.0.0.1\r\naddress = 127.0.0.2\nmodel = " +
            smallModel() + "\nmax-body = 2048\nuser = " + ::getpwuid(::geteuid())->pw_name + "\n");
    {
        const ServerProcess server({"--config", file});
        EXPECT_THAT(server.output(), AllOf(HasSubstr("http://127.0.0.1:"),
                                         HasSubstr("http://127.0.0.2:"), Not(HasSubstr("::1"))));
        EXPECT_EQ(sensorsIn(ask(HttpClient(server.port())).body), 5U);
        EXPECT_EQ(ask(HttpClient(server.port()),
                      "POST /cimom HTTP/1.1\r\nHost: localhost\r\nContent-Type: text/xml\r\n"
                      "CIMOperation: MethodCall\r\nContent-Length: 2049\r\n\r\n" +
                          std::string(2049, ' '))
                      .status,
            413);
    }
    // The command line has precedence.
    const ServerProcess server({"--config", file, "--address", "127.0.0.3"});
    EXPECT_THAT(server.output(),
        AllOf(HasSubstr("http://127.0.0.3:"), Not(HasSubstr("http://127.0.0.1:"))));
}

TEST_F(ServeTest, MistakesInTheConfigurationFileAreNamedWithTheirLine)
{
    const auto problem = [&](const std::string& line) {
        const Ended ended =
            failing({"--config", folder_.write("serve.conf", "# first\n" + line + "\n")});
        EXPECT_EQ(ended.code, 2) << line; // the unit does not restart the service then
        const std::size_t begin = ended.err.find("serve.conf");
        const std::size_t advice = ended.err.find(" (" + sensorctl + " serve --help says");
        return begin == std::string::npos ? ended.err : ended.err.substr(begin, advice - begin);
    };
    EXPECT_EQ(problem("prot = 1"), "serve.conf:2: there is no setting \"prot\"");
    EXPECT_EQ(problem("config = x"), "serve.conf:2: there is no setting \"config\"");
    EXPECT_EQ(problem("help = 1"), "serve.conf:2: there is no setting \"help\"");
    EXPECT_EQ(problem("check = 1"), "serve.conf:2: there is no setting \"check\"");
    EXPECT_EQ(problem("port"), "serve.conf:2: it is no `name = value`");
    EXPECT_EQ(problem("port ="), "serve.conf:2: port has no value");
    EXPECT_EQ(problem("port = 1\nport = 2"), "serve.conf:3: a second line for port");
    EXPECT_THAT(problem("port = many"), StartsWith("serve.conf:2: "));
    EXPECT_THAT(problem("workers = 0"), StartsWith("serve.conf:2: "));
}

TEST_F(ServeTest, ConfigurationFileThatCannotBeReadIsAFailure)
{
    for (const auto& [file, reason] : std::map<std::string, std::string>{
             {"/none", "/none: No such file"}, {"/", "/: it cannot be read"}}) {
        const Ended ended = failing({"--config", file});
        EXPECT_EQ(ended.code, 1);
        EXPECT_THAT(ended.err, HasSubstr(reason));
    }
}

} // namespace
