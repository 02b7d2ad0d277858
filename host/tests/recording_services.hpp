#pragma once
// Recording stand-ins for the platform services, shared by the unit tests and the window test:
// the file dialog "chooses" the path the page proposed (or the one set in `pick`), message boxes
// answer with a set answer, and nothing reaches the real desktop.
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/plugins/host_services.hpp"

namespace tessaline::testing {

class RecordingDialogs final : public DialogService {
 public:
  void choose_files(FileDialogRequest request, std::function<void(std::vector<std::string>)> done) override {
    std::vector<std::string> chosen;
    std::string path = pick.value_or(request.default_path);
    // A name alone is saved in the dialog's current folder.
    if (!path.empty() && path[0] != '/' && !folder.empty()) path = folder + "/" + path;
    if (!path.empty()) chosen.push_back(path);
    {
      std::lock_guard lock(mutex_);
      files_.push_back(std::move(request));
    }
    done(std::move(chosen));
  }
  void show_message(MessageRequest request, std::function<void(bool)> done) override {
    {
      std::lock_guard lock(mutex_);
      messages_.push_back(std::move(request));
    }
    done(answer);
  }
  std::vector<FileDialogRequest> files() const {
    std::lock_guard lock(mutex_);
    return files_;
  }
  std::vector<MessageRequest> messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
  }
  bool answer = true;
  std::optional<std::string> pick;  // the user picks this instead of the proposed path
  std::string folder;               // the dialog's current folder

 private:
  mutable std::mutex mutex_;
  std::vector<FileDialogRequest> files_;
  std::vector<MessageRequest> messages_;
};

class RecordingOpener final : public UriOpener {
 public:
  Status open_uri(const std::string& uri) override {
    std::lock_guard lock(mutex_);
    opened_.push_back(uri);
    return Done{};
  }
  std::vector<std::string> opened() const {
    std::lock_guard lock(mutex_);
    return opened_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
};

class RecordingProcess final : public ProcessControl {
 public:
  void restart() override { restarts++; }
  void exit(int code) override {
    exits++;
    last_exit_code = code;
  }
  std::atomic<int> restarts{0};
  std::atomic<int> exits{0};
  std::atomic<int> last_exit_code{0};
};

}  // namespace tessaline::testing
