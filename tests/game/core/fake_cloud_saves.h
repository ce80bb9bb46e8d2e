// A scripted cloud: one saved game held in memory, answers queued until the test delivers them, and
// switches for failures. Lives for one test.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud_saves.h"

namespace paw::testing {

class FakeCloudSaves : public platform::CloudSaves {
 public:
  bool initialised = true;
  bool failOpen = false;
  bool failRead = false;
  std::optional<platform::CloudSaveVersion> stored;    // what the cloud holds
  std::optional<platform::CloudSaveVersion> conflict;  // a second version met at the next open
  std::vector<platform::CloudSaveVersion> writes;      // every write, in order
  int opens = 0;
  int deletes = 0;

  bool IsInitialised() const override { return initialised; }
  bool IsOpen(const platform::CloudSaveHandle& handle) const override { return handle.id == openId_; }

  void Open(const std::string& name, Resolver resolve, OpenDone done) override {
    ++opens;
    pending_.push_back([this, name, resolve, done] {
      if (failOpen) {
        done(std::nullopt);
        return;
      }
      if (conflict) {
        platform::CloudSaveVersion base = stored.value_or(platform::CloudSaveVersion{});
        if (resolve(base, *conflict) == platform::CloudConflictChoice::Remote) stored = conflict;
        conflict.reset();
      }
      openId_ = ++lastId_;
      done(platform::CloudSaveHandle{openId_, name, stored ? stored->playedTime : std::chrono::seconds(0)});
    });
  }

  void Read(const platform::CloudSaveHandle& handle, ReadDone done) override {
    pending_.push_back([this, handle, done] {
      if (failRead || !IsOpen(handle)) {
        done(std::nullopt);
        return;
      }
      done(stored ? stored->data : std::vector<std::byte>{});
    });
  }

  void Write(const platform::CloudSaveHandle& handle, std::vector<std::byte> data, std::string description,
             std::chrono::seconds playedTime, WriteDone done) override {
    platform::CloudSaveVersion version{std::move(data), std::move(description), playedTime};
    pending_.push_back([this, handle, version, done] {
      if (!IsOpen(handle)) {
        done(false);
        return;
      }
      stored = version;
      writes.push_back(version);
      openId_ = 0;  // a write commits and closes the saved game
      done(true);
    });
  }

  void Delete(const platform::CloudSaveHandle& handle, DeleteDone done) override {
    pending_.push_back([this, handle, done] {
      if (!IsOpen(handle)) {
        done(false);
        return;
      }
      stored.reset();
      ++deletes;
      openId_ = 0;
      done(true);
    });
  }

  // Delivers every answer, including those that answers lead to.
  void DeliverAll() {
    while (!pending_.empty()) {
      auto next = std::move(pending_.front());
      pending_.pop_front();
      next();
    }
  }
  size_t Pending() const { return pending_.size(); }

  static std::vector<std::byte> Bytes(const std::string& text) {
    auto begin = reinterpret_cast<const std::byte*>(text.data());
    return {begin, begin + text.size()};
  }

 private:
  std::deque<std::function<void()>> pending_;
  uint64_t openId_ = 0, lastId_ = 0;
};

}  // namespace paw::testing
