/*
 * Points SaveLoadSystem at a directory of its own for as long as the object lives, so create it
 * before the code that loads or saves and let it outlive that code.
 */
#pragma once
// A fresh data folder for one test, removed afterwards; SaveLoadSystem writes there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/tools/saveload/SaveLoadSystem.h"

class TempDataFolder {
public:
    TempDataFolder() {
        // GoogleTest returns null here when no test is running, so the object must be built inside
        // a test.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("kestrova-test-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
        // Names of parameterised tests contain slashes, which would otherwise create nested
        // directories.
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        SaveLoadSystem::SetDataFolder(path_);
    }
    ~TempDataFolder() {
        SaveLoadSystem::SetDataFolder(std::nullopt);
        // The overload with an error code reports failure without throwing, which matters because
        // an exception leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
