#pragma once
// A world for core game tests: a fresh data folder, the core types registered, a Mediator
// in the scene and the analytics sink reset.
//
// A restart is a second world on the first one's data folder: keep the folder handle,
// let the first world go, then make the next one with it.
//
//   GameTestWorld::DataFolder folder;
//   { GameTestWorld first(folder); ... }
//   GameTestWorld restarted(folder);
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/CoreGameTypes.h"
#include "game/core/Mediator.h"
#include "game/services/AnalyticsService.h"

class GameTestWorld {
public:
    static constexpr float kDt = 0.02f;

    // A folder named after the running test, emptied when made and removed when the last
    // handle to it goes.
    class DataFolder {
    public:
        DataFolder() : path_(std::make_shared<Owner>()) {}
        const std::filesystem::path& Path() const { return path_->path; }

    private:
        struct Owner {
            Owner() {
                const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
                std::string name = std::string("kestrova-game-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name();
                for (char& c : name)
                    if (c == '/') c = '_';
                path = std::filesystem::temp_directory_path() / name;
                std::filesystem::remove_all(path);
            }
            ~Owner() {
                std::error_code ec;
                std::filesystem::remove_all(path, ec);
            }
            std::filesystem::path path;
        };
        std::shared_ptr<Owner> path_;
    };

    GameTestWorld() : GameTestWorld(DataFolder()) {}
    explicit GameTestWorld(DataFolder folder) : folder_(std::move(folder)) {
        world.SetDataFolder(folder_.Path());
        Kestrova::RegisterCoreGameTypes(engine::TypeRegistry::Global());
        AnalyticsService::Instance().Reset();
        mediator = &world.GetScene().CreateObject("Mediator").AddComponent<Kestrova::Mediator>();
    }
    ~GameTestWorld() { AnalyticsService::Instance().Reset(); }

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    const DataFolder& Data() const { return folder_; }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Tick(kDt);
    }

    template <class T>
    T& Add(const std::string& name) {
        return world.GetScene().CreateObject(name).AddComponent<T>();
    }

private:
    DataFolder folder_; // first member: it outlives the world

public:
    engine::World world;
    Kestrova::Mediator* mediator = nullptr;
};
