#pragma once
// Layout files written for a test into a folder of their own, and the trouble they report.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Screen.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"

namespace testing_support {

class LayoutTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("hoofhaven-layouts-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        engine::LayoutLoader::purgeCache();
    }
    void TearDown() override {
        engine::LayoutLoader::purgeCache();
        std::filesystem::remove_all(dir_);
        ScreenTest::TearDown();
    }
    /// Writes a file and gives its full path.
    std::string write(const std::string& name, const std::string& text) {
        auto path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }
    /// From now on trouble is collected here rather than failing the test.
    std::vector<std::string>& expectTrouble() {
        engine::setFailureHandler([this](const std::string& what) { trouble_.push_back(what); });
        return trouble_;
    }

private:
    std::filesystem::path dir_;
    std::vector<std::string> trouble_;
};

}  // namespace testing_support
