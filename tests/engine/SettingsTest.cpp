/*
 * Exercises Settings through a declare, set or loadFile, then get sequence, and checks both the
 * values returned and the lines written to the Log. The fixture builds a new Log and Settings for
 * each test, so declarations and log lines do not carry over between tests. Tests that need file
 * input write exact bytes to a temporary file, which is removed when its holder goes out of scope.
 * Declaring a key comes first in these tests, since an undeclared key reads as empty even after a
 * set.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Settings;

class TempFile {
public:
    explicit TempFile(const std::string& bytes) {
        std::random_device rd;
        // Two random draws go into the name so that test processes running at once are unlikely to
        // share a file.
        path_ = fs::temp_directory_path() / ("zandrel-settings-" + std::to_string(rd()) + "-" + std::to_string(rd()) + ".ini");
        // Binary mode keeps "\r\n" and the byte order mark exactly as given. The stream is a
        // temporary, so it is flushed and closed at the end of this statement, before loadFile
        // opens the path.
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~TempFile() {
        // With an error_code, a failed removal is reported in ec instead of being thrown as a
        // filesystem_error out of the destructor.
        std::error_code ec;
        fs::remove(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class SettingsTest : public ::testing::Test {
protected:
    // Must stay above settings: members are initialised in declaration order, and settings takes
    // this log in its constructor.
    engine::Log log;
    Settings settings{log};
};

TEST_F(SettingsTest, DefaultsOverridesAndEmptyMeansNotSet) {
    settings.declare("portal.url", "https://example.invalid/portal");
    settings.declare("store.link", "");
    EXPECT_EQ(settings.get("portal.url"), "https://example.invalid/portal");
    EXPECT_TRUE(settings.isSet("portal.url"));
    EXPECT_FALSE(settings.isSet("store.link"));

    settings.set("store.link", "https://example.invalid/store");
    EXPECT_TRUE(settings.isSet("store.link"));
    // An explicit empty value hides the non-empty default rather than falling back to it.
    settings.set("portal.url", "");
    EXPECT_FALSE(settings.isSet("portal.url"));
    EXPECT_EQ(settings.get("portal.url"), "");

    // Declaring again keeps the value set and cannot drop the secret flag.
    settings.declare("store.link", "other default", true);
    settings.declare("store.link", "other default", false);
    EXPECT_EQ(settings.get("store.link"), "https://example.invalid/store");
    EXPECT_TRUE(settings.isSecret("store.link"));
    EXPECT_FALSE(settings.isSecret("portal.url"));
}

TEST_F(SettingsTest, UndeclaredKeysGiveEmptyAndAreLoggedOnce) {
    EXPECT_EQ(settings.get("nobody.declared"), "");
    EXPECT_EQ(settings.get("nobody.declared"), "");
    settings.set("nobody.declared", "value-xyz");
    EXPECT_EQ(settings.get("nobody.declared"), "");
    EXPECT_FALSE(settings.isSet("nobody.declared"));
    EXPECT_FALSE(settings.isSecret("nobody.declared"));
    // Six calls touched the undeclared key, yet one line is expected. The exact text below also
    // shows that the rejected value is not quoted.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "settings: undeclared key nobody.declared");
}

TEST_F(SettingsTest, FileLinesAreParsedByTheirForm) {
    struct Case {
        std::string line;
        std::string key;
        std::string expected;
    };
    // Expected "default" means the line assigned nothing. The first '=' splits key from value, so
    // "k = a = b" gives "a = b", and '#' starts a comment only at the front of a line, so "#frag"
    // survives.
    const Case cases[] = {
        {"k = value", "k", "value"},
        {"k=value", "k", "value"},
        {"  k  =   spaced value  ", "k", "spaced value"},
        {"\tk\t=\tv\t", "k", "v"},
        {"k = https://example.invalid/a?b=c#frag", "k", "https://example.invalid/a?b=c#frag"},
        {"k = a = b", "k", "a = b"},
        {"k =", "k", ""},
        {"k = value\r", "k", "value"},
        {"# k = commented", "k", "default"},
        {"; k = commented", "k", "default"},
        {"   # k = indented comment", "k", "default"},
        {"", "k", "default"},
        {"\xEF\xBB\xBFk = after mark", "k", "after mark"},
    };
    for (const auto& c : cases) {
        // A new log and Settings per row keep an earlier row's value or message from deciding this
        // one.
        engine::Log caseLog;
        Settings s(caseLog);
        s.declare(c.key, "default");
        TempFile file(c.line + "\n");
        ASSERT_TRUE(s.loadFile(file.path()));
        EXPECT_EQ(s.get(c.key), c.expected) << testing::PrintToString(c.line);
        EXPECT_TRUE(caseLog.lines().empty()) << testing::PrintToString(c.line);
    }
}

TEST_F(SettingsTest, LaterLinesWinAndAnEmptyValueUnsetsADefault) {
    settings.declare("product.key", "PLACEHOLDER", true);
    settings.declare("a", "1");
    // If the carriage return were kept, "a" would read "3\r" and product.key would count as set.
    TempFile file("a = 2\r\na = 3\r\nproduct.key =\r\n");
    ASSERT_TRUE(settings.loadFile(file.path()));
    EXPECT_EQ(settings.get("a"), "3");
    EXPECT_FALSE(settings.isSet("product.key"));
}

TEST_F(SettingsTest, NoValueEverReachesTheLog) {
    settings.declare("product.key", "DEFAULTKEYDEFAULTKEY22", true);
    settings.declare("product.secret", "DEFAULTSECRET", true);
    settings.declare("portal.url", "https://default.invalid/");
    const std::vector<std::string> values = {
        "Q1W2E3R4T5Y6U7I8O9P0AS", "s3cr3tS3CR3Ts3cr3tS3CR3Ts3cr3tS3CR3Ts3cr3tX", "https://portal.invalid/?token=zz9",
        "LEAKED-IN-UNKNOWN-KEY",  "LEAKED-MALFORMED-NO-EQUALS",                "LEAKED-AFTER-BAD-KEY",
        "LEAKED-EMPTY-KEY",
    };
    const std::string text = "# settings of the release\n"
                             "product.key = " + values[0] + "\n"
                             "product.secret=" + values[1] + "\n"
                             "portal.url = " + values[2] + "\n"
                             "analytics.kee = " + values[3] + "\n" +
                             values[4] + "\n"
                             "bad key! = " + values[5] + "\n"
                             " = " + values[6] + "\n";
    TempFile file(text);
    ASSERT_TRUE(settings.loadFile(file.path()));

    EXPECT_EQ(settings.get("product.key"), values[0]);
    EXPECT_EQ(settings.get("product.secret"), values[1]);
    EXPECT_EQ(settings.get("portal.url"), values[2]);
    EXPECT_TRUE(log.contains("unknown key analytics.kee on line 5"));
    EXPECT_TRUE(log.contains("malformed line 6"));
    EXPECT_TRUE(log.contains("malformed line 7"));
    EXPECT_TRUE(log.contains("malformed line 8"));
    for (const auto& line : log.lines())
        for (const auto& value : values) {
            EXPECT_EQ(line.find(value), std::string::npos) << line;
            EXPECT_EQ(line.find(value.substr(0, 8)), std::string::npos) << line;
        }
    for (const char* defaultValue : {"DEFAULTKEY", "DEFAULTSECRET", "default.invalid"})
        EXPECT_FALSE(log.contains(defaultValue));
}

TEST_F(SettingsTest, AMissingFileIsReportedAndChangesNothing) {
    settings.declare("a", "1");
    EXPECT_FALSE(settings.loadFile(fs::temp_directory_path() / "zandrel-no-such-settings.ini"));
    EXPECT_EQ(settings.get("a"), "1");
    EXPECT_TRUE(log.contains("settings: cannot read"));
}

TEST_F(SettingsTest, TheCommittedFileParsesCleanly) {
    // Empty defaults mean that a non-empty result below can only have come from the file.
    for (const char* key : {"host.platform", "host.window", "host.documents_dir", "host.assets", "host.font_fallback",
                            "host.renderer"})
        settings.declare(key, "");
    settings.declare("analytics.key", "", true);

    ASSERT_TRUE(settings.loadFile(fs::path(ZANDREL_SOURCE_DIR) / "data" / "settings.ini"));
    // Only malformed lines fail here; a key not declared above may still be logged as unknown.
    for (const auto& line : log.lines()) EXPECT_EQ(line.find("malformed"), std::string::npos) << line;
    EXPECT_EQ(settings.get("host.platform"), "Android");
    EXPECT_EQ(settings.get("host.window"), "540x960");
    EXPECT_EQ(settings.get("host.renderer"), "auto");
    EXPECT_FALSE(settings.isSet("host.documents_dir"));
    EXPECT_TRUE(settings.isSet("analytics.key"));
}

}  // namespace
