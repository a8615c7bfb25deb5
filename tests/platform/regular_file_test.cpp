// Outside files are opened only when regular, and never block on what stands in their place.
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs OpenRegularFile on real file system entries and checks its result, the error text and the
// file handle it fills. SetUp makes a temporary folder named after the process id, so test
// processes running at once do not share one, and TearDown removes it with its contents. The tests
// cover a file that opens, entries that are refused or absent, and a file without read permission.
class RegularFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("morvek-regular-file-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Path(const char* name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

TEST_F(RegularFileTest, OpensARegularFileAndReadsItWhole) {
    // The temporary stream is destroyed at the end of this statement, so the text is written and
    // the file closed before it is opened below.
    std::ofstream(Path("record")) << "1234";
    FileHandle file;
    std::string error;
    ASSERT_EQ(OpenRegularFile(Path("record").c_str(), file, error), RegularFileOpen::Opened);
    char text[8] = {};
    // Eight bytes are asked for and four arrive, which shows the file ends there; the zeroed array
    // ends the string.
    EXPECT_EQ(std::fread(text, 1, sizeof text, file.get()), 4u);
    EXPECT_STREQ(text, "1234");
}

TEST_F(RegularFileTest, RefusesWhatIsNotARegularFileWithoutWaiting) {
    // Nobody opens the pipe for writing, so a plain blocking open for reading would hang here.
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    fs::create_directory(Path("folder"));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Path("socket");
    // Strictly less, because copy adds no terminator: the zeroed address must keep one byte after
    // the path.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The error expected for this link describes its target, a device, and not the link.
    fs::create_symlink("/dev/zero", Path("zero"));

    const struct {
        std::string path;
        RegularFileOpen expected;
        const char* error;
    } cases[] = {
        {Path("absent"), RegularFileOpen::Missing, "file not found"},
        {Path("pipe"), RegularFileOpen::Refused, "is a named pipe"},
        {Path("folder"), RegularFileOpen::Refused, "is a folder"},
        {socketPath, RegularFileOpen::Refused, "cannot open: No such device or address"},
        {Path("zero"), RegularFileOpen::Refused, "is a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        FileHandle file;
        std::string error;
        EXPECT_EQ(OpenRegularFile(c.path.c_str(), file, error), c.expected);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(file, nullptr);
    }
    close(listener);
}

TEST_F(RegularFileTest, NamesAFileThatCannotBeRead) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    std::ofstream(Path("locked")) << "1";
    // TearDown can still delete the file, since removal depends on the folder's permissions.
    fs::permissions(Path("locked"), fs::perms::none);
    FileHandle file;
    std::string error;
    EXPECT_EQ(OpenRegularFile(Path("locked").c_str(), file, error), RegularFileOpen::Refused);
    EXPECT_EQ(error, "cannot open: Permission denied");
}

}  // namespace
