#pragma once
// What the plug-ins need from the desktop platform. The GTK backend implements these; tests and
// the window-test build use recording fakes. Every method may be called from a worker thread:
// an implementation that must touch the toolkit goes to the main thread itself.
#include <functional>
#include <string>
#include <vector>

#include "core/base/result.hpp"

namespace tessaline {

struct FileFilter {
  std::string name;
  std::vector<std::string> extensions;
};

struct FileDialogRequest {
  bool save = false;
  bool multiple = false;
  bool directory = false;
  std::string title;
  std::string default_path;
  std::vector<FileFilter> filters;
};

enum class MessageButtons { Ok, OkCancel, YesNo };

struct MessageRequest {
  std::string title;
  std::string message;
  std::string kind;  // "info", "warning" or "error"
  MessageButtons buttons = MessageButtons::Ok;
};

class DialogService {
 public:
  virtual ~DialogService() = default;
  // Answers with the chosen paths; none when the user cancelled.
  virtual void choose_files(FileDialogRequest request, std::function<void(std::vector<std::string>)> done) = 0;
  // Answers true for OK or Yes.
  virtual void show_message(MessageRequest request, std::function<void(bool)> done) = 0;
};

class UriOpener {
 public:
  virtual ~UriOpener() = default;
  // Hands an address to the system's handler for its scheme, never to a command shell.
  virtual Status open_uri(const std::string& uri) = 0;
};

class ProcessControl {
 public:
  virtual ~ProcessControl() = default;
  virtual void restart() = 0;
  virtual void exit(int code) = 0;
};

}  // namespace tessaline
