#pragma once
// A headless engine over a temporary assets folder, for tests that write small scene files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/engine.h"

namespace sw::testing {

class NoTextures : public TextureSource {
 public:
  int Load(const std::string& file, Vec2& size) override {
    size = {108, 108};
    live[next_] = std::filesystem::path(file).stem().string();
    return next_++;
  }
  void Unload(int texture) override { live.erase(texture); }

  std::map<int, std::string> live;  // the file names of the textures not yet unloaded

 private:
  int next_ = 0;
};

/// Plays nothing but keeps time: each sound lasts `length` seconds of Advance, loops for ever.
class NoAudio : public AudioBackend {
 public:
  int Load(const std::string& file, float& clip_length) override {
    clip_length = length;
    live[next_sound_] = std::filesystem::path(file).stem().string();
    return next_sound_++;
  }
  void Unload(int sound) override { live.erase(sound); }
  int Play(int, float volume, bool loop) override {
    voices_[next_] = {loop ? -1 : length, volume};
    return next_++;
  }
  void Stop(int voice) override { voices_.erase(voice); }
  bool Playing(int voice) const override { return voices_.contains(voice); }
  void SetVolume(int voice, float volume) override {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
  }
  void SetMasterVolume(float volume) override { master_volume = volume; }
  void Advance(float seconds) override {
    for (auto it = voices_.begin(); it != voices_.end();) {
      Voice& v = it->second;
      it = v.left >= 0 && (v.left -= seconds) <= 0 ? voices_.erase(it) : std::next(it);
    }
  }

  int voices_playing() const { return static_cast<int>(voices_.size()); }
  float volume_of(int voice) const { return voices_.at(voice).volume; }
  float length = 1;
  float master_volume = 1;
  std::map<int, std::string> live;  // the file names of the sounds not yet unloaded

 private:
  struct Voice {
    float left;  // < 0: loops
    float volume;
  };
  std::map<int, Voice> voices_;
  int next_ = 0;
  int next_sound_ = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    root_ = std::filesystem::temp_directory_path() /
            ("sw-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "scenes");
  }
  ~EngineTest() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }

  /// Writes a file under the assets folder.
  void Write(const std::string& relative, const std::string& text) {
    const auto path = root_ / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  /// Starts an engine whose build list holds the given scenes (name -> YAML text).
  Engine& Start(const std::vector<std::pair<std::string, std::string>>& scenes,
                const std::function<void(Registry&)>& add_types = {}) {
    std::string list;
    for (const auto& [name, text] : scenes) {
      Write("scenes/" + name + ".yaml", text);
      list += "- " + name + ": scenes/" + name + ".yaml\n";
    }
    Write("scenes/build.yaml", list);
    EngineOptions options;
    options.assets_root = root_.string();
    engine_ = std::make_unique<Engine>(options, textures_, audio_);
    if (add_types) add_types(engine_->registry());
    if (!scenes.empty()) engine_->LoadSceneNow(scenes.front().first);
    return *engine_;
  }

  /// Runs frames of the given length for `seconds` of real time.
  void Run(float seconds, float frame = 1.f / 60) {
    for (float t = 0; t < seconds - 1e-6f; t += frame) engine_->Step(frame);
  }

  std::filesystem::path root_;
  NoTextures textures_;
  NoAudio audio_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace sw::testing
