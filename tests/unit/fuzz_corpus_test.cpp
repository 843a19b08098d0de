// Replays the kept fuzz corpus through the fuzz targets' checks, so its inputs stay regression tests.
#include "tests/fuzz/fuzz_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Check = const char *(*)(const uint8_t *, size_t);

// Fails when the folder is missing or empty, so a moved corpus cannot pass by testing nothing.
void replay(const char *folder, Check check)
{
    const fs::path dir = fs::path(PELMORA_FUZZ_CORPUS) / folder;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    int replayed = 0;
    for (const fs::directory_entry &entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        ASSERT_TRUE(in) << entry.path();
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const char *failure = check(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
        EXPECT_EQ(failure, nullptr) << entry.path() << ": " << failure;
        ++replayed;
    }
    EXPECT_GT(replayed, 0) << "no inputs in " << dir;
}

TEST(FuzzCorpus, SettingsInputsStillPass)
{
    replay("settings", checkSettings);
}

TEST(FuzzCorpus, CommandLineInputsStillPass)
{
    replay("command_line", checkCommandLine);
}

}  // namespace
