/*
 * Checks a file store that works under one documents folder: whole writes, appends, line reads,
 * renames, removals and copies from outside, with failures injected by name and operation. Each
 * test gets a fresh temporary folder and compares what the store reports with the bytes found on
 * disk by plain streams. A whole write goes to a sibling ending in .tmp and is then renamed over
 * the target, which is why many tests look for that leftover. The second fixture turns on deferred
 * commits, where the rename waits for commitPending, for another use of the same name, for the end
 * of deferral or for the end of the store.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::ReadStatus;

// The documents folder lies one level below the root, so a test can put files outside the store's
// reach that are still deleted with the rest.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name keep test processes running side by side out of each
        // other's folders.
        path_ = fs::temp_directory_path() / ("zandrel-files-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        fs::create_directories(path_ / "documents");
    }
    ~TempDir() {
        std::error_code ec;
        // With an error code remove_all reports a failure there instead of throwing a filesystem
        // error, which would end the program if it left a destructor.
        fs::remove_all(path_, ec);
    }
    const fs::path& root() const { return path_; }
    fs::path documents() const { return path_ / "documents"; }

private:
    fs::path path_;
};

// Reads past the store, in binary mode so that line endings arrive as they are on disk. A missing
// file gives an empty string, so compare with non-empty text or check existence separately.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void putBytes(const fs::path& path, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
}

class FilesTest : public ::testing::Test {
protected:
    TempDir dir;
    engine::Log log;
    // Declared last and so destroyed first: a store with deferred commits still writes when it
    // ends, and needs the folder and the log for that.
    Files files{dir.documents(), log};

    std::vector<std::string> linesOf(const std::string& name) {
        auto r = files.readLines(name);
        // EXPECT is needed here because the fatal ASSERT macros only work in functions that return
        // void.
        EXPECT_EQ(r.status, ReadStatus::Ok) << name;
        return r.lines;
    }
};

TEST_F(FilesTest, InjectedWriteFailureKeepsTheOldFileAndLeavesNoTemporary) {
    ASSERT_TRUE(files.writeWhole("data.txt", "old 1\nold 2\n"));

    // The injected failure is tied to a name and an operation and is used up by the next matching
    // call.
    files.failNext("data.txt", Files::Op::Write);
    EXPECT_FALSE(files.writeWhole("data.txt", "new\n"));
    EXPECT_EQ(linesOf("data.txt"), (std::vector<std::string>{"old 1", "old 2"}));
    EXPECT_FALSE(fs::exists(dir.documents() / "data.txt.tmp"));
    EXPECT_TRUE(log.contains("cannot write data.txt"));

    // failNext is spent; a standing failure lasts until cleared.
    EXPECT_TRUE(files.writeWhole("data.txt", "second\n"));
    files.setFailure("data.txt", Files::Op::Write, true);
    EXPECT_FALSE(files.writeWhole("data.txt", "third\n"));
    EXPECT_FALSE(files.writeWhole("data.txt", "fourth\n"));
    EXPECT_EQ(linesOf("data.txt"), (std::vector<std::string>{"second"}));
    files.setFailure("data.txt", Files::Op::Write, false);
    EXPECT_TRUE(files.writeWhole("data.txt", "fifth\n"));
    EXPECT_EQ(linesOf("data.txt"), (std::vector<std::string>{"fifth"}));
}

TEST_F(FilesTest, RealWriteFailuresReportFalseAndCleanUp) {
    // The target is a non-empty folder: the final rename fails.
    fs::create_directories(dir.documents() / "busy" / "inside");
    EXPECT_FALSE(files.writeWhole("busy", "text"));
    EXPECT_FALSE(fs::exists(dir.documents() / "busy.tmp"));
    EXPECT_TRUE(fs::is_directory(dir.documents() / "busy" / "inside"));

    // A file stands where a folder is needed.
    ASSERT_TRUE(files.writeWhole("plain", "x"));
    // No folder can be made where the file "plain" stands, and the attempt must not damage that
    // file.
    EXPECT_FALSE(files.writeWhole("plain/child.txt", "text"));
    EXPECT_EQ(bytesOf(dir.documents() / "plain"), "x");
}

TEST_F(FilesTest, MissingAndUnreadableAreTold) {
    fs::create_directories(dir.documents() / "folder");
    ASSERT_TRUE(files.writeWhole("present.txt", "x\n"));
    // One byte over the limit is unreadable, while the file below, of exactly the limit, still
    // reads: the bound is inclusive.
    putBytes(dir.documents() / "huge.txt", std::string(engine::kMaxReadBytes + 1, 'a'));
    putBytes(dir.documents() / "cap.txt", std::string(engine::kMaxReadBytes, 'a'));

    EXPECT_EQ(files.readLines("absent.txt").status, ReadStatus::Missing);
    // A missing folder on the way counts as a missing file, not as a read error.
    EXPECT_EQ(files.readLines("nested/absent.txt").status, ReadStatus::Missing);
    EXPECT_EQ(files.readLines("folder").status, ReadStatus::Unreadable);
    EXPECT_EQ(files.readLines("huge.txt").status, ReadStatus::Unreadable);
    EXPECT_EQ(files.readLines("cap.txt").status, ReadStatus::Ok);

    files.failNext("present.txt", Files::Op::Read);
    // The status changes for this one read, and no lines come with a failed one.
    const auto failed = files.readLines("present.txt");
    EXPECT_EQ(failed.status, ReadStatus::Unreadable);
    EXPECT_TRUE(failed.lines.empty());
    EXPECT_EQ(files.readLines("present.txt").status, ReadStatus::Ok);

    // A read failure on a file that is not there still says Missing.
    files.setFailure("absent.txt", Files::Op::Read, true);
    EXPECT_EQ(files.readLines("absent.txt").status, ReadStatus::Missing);
}

TEST_F(FilesTest, LinesSplitAtLineFeedsWithCarriageReturnsDropped) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    // One carriage return before a line feed or at the end of the text is dropped, so "a\r\r\n"
    // keeps its first. A closing line feed adds no empty line, blank lines inside stay, and an
    // empty file has no lines. The text with a zero byte needs its explicit length of 9, since the
    // plain constructor would stop at the zero.
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r", {"a"}},
        {"a\r\r\n", {"a\r"}},
        {"", {}},
        {"\n", {""}},
        {"x\n\n\ny", {"x", "", "", "y"}},
        {"one, two\tthree \n", {"one, two\tthree "}},
        {std::string("nul\0byte\n", 9), {std::string("nul\0byte", 8)}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(files.writeWhole("case.txt", c.text));
        // The bytes on disk are unchanged, so the carriage returns go when reading, not when
        // writing.
        EXPECT_EQ(bytesOf(dir.documents() / "case.txt"), c.text);
        EXPECT_EQ(linesOf("case.txt"), c.lines) << testing::PrintToString(c.text);
    }
}

TEST_F(FilesTest, AVeryLongLineIsReadWhole) {
    const std::string longLine(1024 * 1024, 'z');
    // The carriage return comes right after the long line, so a reader that works in blocks must
    // drop it there too.
    ASSERT_TRUE(files.writeWhole("long.txt", "first\n" + longLine + "\r\nlast"));
    const auto lines = linesOf("long.txt");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], longLine);
    EXPECT_EQ(lines[2], "last");
}

TEST_F(FilesTest, NamesThatCouldLeaveTheDocumentsFolderAreRefused) {
    // This file is a sibling of the documents folder, exactly where "../outside.txt" would lead.
    putBytes(dir.root() / "outside.txt", "keep\n");
    const std::string names[] = {"../outside.txt", "/etc/passwd", "", "a/../../outside.txt", "a/..", "..",
                                 ".", "folder/", "line\nbreak", std::string("nul\0x", 5)};
    for (const auto& name : names) {
        SCOPED_TRACE(testing::PrintToString(name));
        // Without a new log for each name, the message left by the first one would satisfy the
        // check for the others.
        log = engine::Log{};
        EXPECT_FALSE(files.writeWhole(name, "evil"));
        EXPECT_FALSE(files.append(name, "evil"));
        EXPECT_FALSE(files.copyIn(dir.root() / "outside.txt", name));
        // A refused name reads as Unreadable, so a caller cannot take it for a file that merely
        // does not exist yet.
        EXPECT_EQ(files.readLines(name).status, ReadStatus::Unreadable);
        EXPECT_FALSE(files.exists(name));
        EXPECT_FALSE(files.remove(name));
        EXPECT_FALSE(files.rename(name, "moved.txt"));
        EXPECT_FALSE(files.rename("moved.txt", name));
        EXPECT_TRUE(log.contains("files: refused name"));
    }
    EXPECT_EQ(bytesOf(dir.root() / "outside.txt"), "keep\n");
    EXPECT_EQ(bytesOf("/etc/passwd").find("evil"), std::string::npos);
    // Refused calls leave nothing behind, neither a temporary nor a folder made on the way.
    EXPECT_TRUE(fs::is_empty(dir.documents()));
}

TEST_F(FilesTest, SubfoldersAreCreatedOnWrite) {
    ASSERT_TRUE(files.writeWhole("outbox/0001.txt", "caption\n"));
    EXPECT_TRUE(files.exists("outbox/0001.txt"));
    EXPECT_EQ(linesOf("outbox/0001.txt"), (std::vector<std::string>{"caption"}));
    // Append creates missing folders as well, at more than one level, and the second call adds to
    // the same file.
    ASSERT_TRUE(files.append("logs/deep/a.log", "1\n"));
    ASSERT_TRUE(files.append("logs/deep/a.log", "2\n"));
    EXPECT_EQ(linesOf("logs/deep/a.log"), (std::vector<std::string>{"1", "2"}));
}

TEST_F(FilesTest, RenameReplacesAndReportsFailures) {
    EXPECT_FALSE(files.rename("absent", "target"));
    EXPECT_FALSE(files.exists("target"));

    ASSERT_TRUE(files.writeWhole("data.txt", "record\n"));
    ASSERT_TRUE(files.writeWhole("data.txt.bad", "older\n"));
    // A failure set on either end of the rename, the source or the target, stops it and leaves
    // both files as they were.
    for (const std::string failingName : {"data.txt", "data.txt.bad"}) {
        files.failNext(failingName, Files::Op::Rename);
        EXPECT_FALSE(files.rename("data.txt", "data.txt.bad")) << failingName;
        EXPECT_EQ(linesOf("data.txt"), (std::vector<std::string>{"record"}));
        EXPECT_EQ(linesOf("data.txt.bad"), (std::vector<std::string>{"older"}));
    }
    EXPECT_TRUE(files.rename("data.txt", "data.txt.bad"));
    EXPECT_FALSE(files.exists("data.txt"));
    EXPECT_EQ(linesOf("data.txt.bad"), (std::vector<std::string>{"record"}));
    // Renaming also creates the folder the new name needs.
    EXPECT_TRUE(files.rename("data.txt.bad", "attic/data.txt"));
    EXPECT_TRUE(files.exists("attic/data.txt"));
}

TEST_F(FilesTest, RemoveReportsWhetherAFileWent) {
    ASSERT_TRUE(files.writeWhole("gone.txt", "x"));
    // After a failed removal the file is still there. The last call of the test gives false for
    // another reason: nothing is left to remove.
    files.failNext("gone.txt", Files::Op::Remove);
    EXPECT_FALSE(files.remove("gone.txt"));
    EXPECT_TRUE(files.exists("gone.txt"));
    EXPECT_TRUE(files.remove("gone.txt"));
    EXPECT_FALSE(files.exists("gone.txt"));
    EXPECT_FALSE(files.remove("gone.txt"));
}

TEST_F(FilesTest, CopyInCopiesBytesExactlyAndKeepsTheOldCopyOnFailure) {
    // The length is given because the data holds a zero byte; 16 also takes in the zero that ends
    // the literal. The carriage return and line feed would show up any text-mode translation.
    const std::string picture("\xff\xd8\xff\xe0\0\r\n\x1a binary", 16);
    putBytes(dir.root() / "picture.jpg", picture);
    fs::create_directories(dir.root() / "folder.jpg");

    ASSERT_TRUE(files.copyIn(dir.root() / "picture.jpg", "outbox/0001.jpg"));
    EXPECT_EQ(bytesOf(dir.documents() / "outbox" / "0001.jpg"), picture);

    EXPECT_FALSE(files.copyIn(dir.root() / "absent.jpg", "outbox/0002.jpg"));
    // A folder is no valid source either, and like the missing file it must not leave an empty
    // target.
    EXPECT_FALSE(files.copyIn(dir.root() / "folder.jpg", "outbox/0002.jpg"));
    EXPECT_FALSE(files.exists("outbox/0002.jpg"));

    putBytes(dir.root() / "other.jpg", "other");
    // The failure is set on the target's name inside the documents folder, not on the source path.
    files.failNext("outbox/0001.jpg", Files::Op::Write);
    EXPECT_FALSE(files.copyIn(dir.root() / "other.jpg", "outbox/0001.jpg"));
    EXPECT_EQ(bytesOf(dir.documents() / "outbox" / "0001.jpg"), picture);
    EXPECT_FALSE(files.exists("outbox/0001.jpg.tmp"));
}

TEST_F(FilesTest, AppendFailureLeavesTheFileAsItWas) {
    ASSERT_TRUE(files.append("events.log", "one\n"));
    files.failNext("events.log", Files::Op::Write);
    EXPECT_FALSE(files.append("events.log", "two\n"));
    EXPECT_TRUE(files.append("events.log", "three\n"));
    // No part of "two" was left behind, so "three" follows straight after "one".
    EXPECT_EQ(linesOf("events.log"), (std::vector<std::string>{"one", "three"}));
}

// With deferred commits the sync and the rename wait for commitPending; the
// file on disk keeps its old bytes until then, but every reader through
// Files gets the new ones.
class DeferredFilesTest : public FilesTest {
protected:
    // The old text is written before deferral starts, so it is on disk at once and gives each test
    // a known state.
    void SetUp() override {
        ASSERT_TRUE(files.writeWhole("data.txt", "old\n"));
        files.setDeferredCommits(true);
    }
    // Looks at the disk directly, because reading through the store would commit the pending write
    // and change what is being tested.
    std::string onDisk(const char* name = "data.txt") { return bytesOf(dir.documents() / name); }
};

TEST_F(DeferredFilesTest, AWriteWaitsForTheCommitAndTheLastOfSeveralWins) {
    ASSERT_TRUE(files.writeWhole("data.txt", "first\n"));
    ASSERT_TRUE(files.writeWhole("data.txt", "second\n"));
    EXPECT_EQ(onDisk(), "old\n");
    // The second write replaces the pending one for that name instead of queueing another.
    EXPECT_EQ(files.pendingCommits(), 1u) << "two saves, one sync";
    EXPECT_TRUE(files.commitPending());
    EXPECT_EQ(onDisk(), "second\n");
    EXPECT_FALSE(fs::exists(dir.documents() / "data.txt.tmp"));
    EXPECT_EQ(files.pendingCommits(), 0u);
    EXPECT_TRUE(files.commitPending()) << "nothing left is no failure";
}

TEST_F(DeferredFilesTest, EveryOtherUseOfAPendingNameCommitsItFirst) {
    struct Use {
        const char* what;
        std::function<void(Files&)> use;
        const char* file;  // where the new bytes end up
    };
    const std::vector<Use> uses{
        {"read", [](Files& f) { EXPECT_EQ(f.readLines("data.txt").lines, std::vector<std::string>{"new"}); }, "data.txt"},
        {"exists", [](Files& f) { EXPECT_TRUE(f.exists("data.txt")); }, "data.txt"},
        {"append", [](Files& f) { EXPECT_TRUE(f.append("data.txt", "more\n")); }, "data.txt"},
        {"rename", [](Files& f) { EXPECT_TRUE(f.rename("data.txt", "data.txt.bad")); }, "data.txt.bad"},
    };
    for (const Use& u : uses) {
        ASSERT_TRUE(files.writeWhole("data.txt", "new\n"));
        ASSERT_TRUE(files.writeWhole("other.txt", "other\n"));
        u.use(files);
        // Four bytes are compared because the append case has added "more" after them.
        EXPECT_EQ(bytesOf(dir.documents() / u.file).substr(0, 4), "new\n") << u.what;
        // The one left is other.txt: using data.txt has committed that name alone.
        EXPECT_EQ(files.pendingCommits(), 1u) << u.what << ": other names still wait";
        ASSERT_TRUE(files.commitPending());
        // The rename case leaves no data.txt behind, and the others leave new text in it, so each
        // round ends by restoring the old contents.
        ASSERT_TRUE(files.writeWhole("data.txt", "old\n"));
        ASSERT_TRUE(files.commitPending());
    }
    ASSERT_TRUE(files.writeWhole("data.txt", "new\n"));
    // Removing a pending name must also drop its temporary, or a later commit could bring the file
    // back.
    EXPECT_TRUE(files.remove("data.txt"));
    EXPECT_FALSE(fs::exists(dir.documents() / "data.txt"));
    EXPECT_FALSE(fs::exists(dir.documents() / "data.txt.tmp"));
}

TEST_F(DeferredFilesTest, AWriteFailureIsToldAtOnceAndAFailedCommitKeepsTheOldFile) {
    // The temporary is still written in the call: its failure is the caller's to hear.
    files.failNext("data.txt", Files::Op::Write);
    EXPECT_FALSE(files.writeWhole("data.txt", "new\n"));
    EXPECT_EQ(files.pendingCommits(), 0u);
    EXPECT_FALSE(fs::exists(dir.documents() / "data.txt.tmp"));

    // The rename over a non-empty folder fails at the commit.
    fs::create_directories(dir.documents() / "busy" / "inside");
    // The write succeeds because its temporary could be written; that the target cannot be
    // replaced shows only at the commit.
    EXPECT_TRUE(files.writeWhole("busy", "text"));
    EXPECT_FALSE(files.commitPending());
    EXPECT_TRUE(log.contains("cannot write busy"));
    EXPECT_FALSE(fs::exists(dir.documents() / "busy.tmp"));
    EXPECT_TRUE(fs::is_directory(dir.documents() / "busy" / "inside"));
    EXPECT_EQ(onDisk(), "old\n");
}

TEST_F(DeferredFilesTest, NothingPendingIsLostWhenDeferralEndsOrTheFilesGo) {
    ASSERT_TRUE(files.writeWhole("data.txt", "new\n"));
    // Turning deferral off commits what is waiting, and the next write goes straight to disk.
    files.setDeferredCommits(false);
    EXPECT_EQ(onDisk(), "new\n");
    ASSERT_TRUE(files.writeWhole("data.txt", "at once\n"));
    EXPECT_EQ(onDisk(), "at once\n") << "not deferred any more";

    {
        // A second store on the same folder ends with this block while its write is still pending,
        // so its destructor has to commit it.
        Files other(dir.documents(), log);
        other.setDeferredCommits(true);
        ASSERT_TRUE(other.writeWhole("data.txt", "last\n"));
    }
    EXPECT_EQ(onDisk(), "last\n");
}

}  // namespace
