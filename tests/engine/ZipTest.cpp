// Unpacking archives: a normal one lands whole; names that lead outside, links in the archive and links
// already in the directory are refused, with nothing written outside.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Zip.h"

namespace fs = std::filesystem;

namespace {

// Builds small archives with libzip, unpacks them with extractZip and judges the result by what is
// on disk. A list of Entry values describes an archive; makeArchive turns it into a file, and
// listing and read show what came out. ZipTest lays out a root with the archive, a target two
// levels down and a separate directory, outside, that has to stay empty when an archive is
// refused. The last test touches no files and checks the path rule alone.
struct Entry {
    std::string name;
    std::string content;  // ignored for directories (names ending in "/")
    bool link = false;    // a symbolic link whose target is `content`
};

void makeArchive(const fs::path& path, const std::vector<Entry>& entries) {
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const Entry& e : entries) {
        zip_int64_t index;
        if (e.name.back() == '/') {
            index = zip_dir_add(archive, e.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // libzip does not copy the buffer and reads it only in zip_close, so the strings in
            // entries must live until then; looping over copies would leave dangling pointers.
            zip_source_t* source = zip_source_buffer(archive, e.content.data(), e.content.size(), 0);
            index = zip_file_add(archive, e.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        }
        ASSERT_GE(index, 0) << e.name;
        if (e.link) {
            // For Unix entries the file mode sits in the upper 16 bits: S_IFLNK | 0777 is 0xA1FF,
            // stored as 0xA1FF0000. The content then serves as the link's target.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
        }
    }
    ASSERT_EQ(zip_close(archive), 0);
}

std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

/// Every path below `dir`, relative, sorted.
std::vector<std::string> listing(const fs::path& dir) {
    std::vector<std::string> names;
    // The iterator would throw on a missing directory, and a refused archive may never have
    // created one.
    if (!fs::exists(dir)) return names;
    for (auto& item : fs::recursive_directory_iterator(dir))
        names.push_back(fs::relative(item.path(), dir).string());
    std::sort(names.begin(), names.end());
    return names;
}

class ZipTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("hoofhaven-zip-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "outside");
        target = root / "writable" / "promo";
        archive = root / "archive.zip";
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root, target, archive;
};

TEST_F(ZipTest, ANormalArchiveLandsWhole) {
    makeArchive(archive, {{"pics/", ""}, {"pics/a.txt", "alpha"}, {"index.csb", std::string(100000, 'x')}});
    std::string error;
    ASSERT_TRUE(engine::extractZip(archive, target, &error)) << error;
    EXPECT_EQ(listing(target), (std::vector<std::string>{"index.csb", "pics", "pics/a.txt"}));
    EXPECT_EQ(read(target / "pics/a.txt"), "alpha");
    EXPECT_EQ(read(target / "index.csb"), std::string(100000, 'x'));
    // Unpacking again replaces the files.
    makeArchive(archive, {{"pics/a.txt", "beta"}});
    ASSERT_TRUE(engine::extractZip(archive, target, &error)) << error;
    EXPECT_EQ(read(target / "pics/a.txt"), "beta");
}

TEST_F(ZipTest, ArchivesThatLeadOutsideAreRefusedWhole) {
    std::string absolute = (root / "outside" / "abs.txt").string();
    // A good entry comes first in each list, yet fine.txt must not appear either. From
    // root/writable/promo, the first bad name would land in writable/evil.txt, the second climbs
    // from pics to root and down into outside, and the link in the fourth would carry
    // link/evil.txt to root/outside.
    const std::vector<std::vector<Entry>> hostile = {
        {{"fine.txt", "ok"}, {"../evil.txt", "gotcha"}},
        {{"fine.txt", "ok"}, {"pics/../../../outside/evil.txt", "gotcha"}},
        {{"fine.txt", "ok"}, {absolute, "gotcha"}},
        {{"fine.txt", "ok"}, {"link", "../../outside", true}, {"link/evil.txt", "gotcha"}},
    };
    for (const auto& entries : hostile) {
        makeArchive(archive, entries);
        std::string error;
        EXPECT_FALSE(engine::extractZip(archive, target, &error)) << entries[1].name;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(listing(target), std::vector<std::string>{}) << entries[1].name;
        EXPECT_EQ(listing(root / "outside"), std::vector<std::string>{}) << entries[1].name;
        EXPECT_FALSE(fs::exists(root / "writable" / "evil.txt"));
    }
}

TEST_F(ZipTest, ALinkInTheDirectoryIsNotFollowedAndFailuresAreReported) {
    fs::create_directories(target);
    // The name pics/evil.txt stays inside by itself; the link already on disk is what leads it
    // out, so checking names alone would not catch it.
    fs::create_directory_symlink(root / "outside", target / "pics");
    makeArchive(archive, {{"pics/evil.txt", "gotcha"}});
    std::string error;
    EXPECT_FALSE(engine::extractZip(archive, target, &error));
    EXPECT_NE(error.find("pics"), std::string::npos) << error;
    EXPECT_EQ(listing(root / "outside"), std::vector<std::string>{});

    std::ofstream(root / "broken.zip") << "not an archive at all";
    EXPECT_FALSE(engine::extractZip(root / "broken.zip", target, &error));
    EXPECT_FALSE(error.empty());

    // A directory where a file should go: the write fails and says so.
    fs::create_directories(target / "index.csb");
    makeArchive(archive, {{"index.csb", "layout"}});
    EXPECT_FALSE(engine::extractZip(archive, target, &error));
    EXPECT_NE(error.find("index.csb"), std::string::npos) << error;
}

TEST(ContainedPathTest, OnlyRelativePathsWithoutParentParts) {
    // Only a whole part equal to two dots counts as a parent step, so a..b and ..a/b pass.
    for (const char* good : {"a", "a/b.txt", "dir/", "./a", "a..b", "..a/b"})
        EXPECT_TRUE(engine::isContainedPath(good)) << good;
    // A path that names nothing below the directory is refused too: empty, a single dot, or a/..,
    // which leads back to the directory itself.
    for (const char* bad : {"", "/", "/etc/passwd", "..", "../a", "a/../../b", "a/..", ".", "./"})
        EXPECT_FALSE(engine::isContainedPath(bad)) << bad;
}

}  // namespace
