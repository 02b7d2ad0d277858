#pragma once
// The core command groups beside "app" and "window": path operations over the user's folders,
// events between the page and the host, the release of host resources, and the groups whose
// objects this host never makes (menus, tray icons, images, extra web views), which answer that
// they are not supported.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/bridge/channels.hpp"
#include "core/bridge/command_table.hpp"
#include "core/policy/scopes.hpp"

namespace tessaline {

// "Command plugin:menu|new is not supported by this host".
std::string not_supported_text(std::string_view key);

// Lexical path work on "/"-separated paths; nothing here touches the file system. The folders a
// path may start from are the ones the file scopes name: home, download, document and desktop.
class PathCommands final : public TablePlugin<PathCommands> {
 public:
  explicit PathCommands(BaseFolders folders) : folders_(std::move(folders)) {}
  static const CommandTable<PathCommands>& commands();

 private:
  void resolve_directory(CommandCall& call);
  void resolve(CommandCall& call);
  void normalize(CommandCall& call);
  void join(CommandCall& call);
  void dirname(CommandCall& call);
  void extname(CommandCall& call);
  void basename(CommandCall& call);
  void is_absolute(CommandCall& call);
  BaseFolders folders_;
};

// Events by name: the page listens with a progress channel as the handler, and every emit, from
// the page or from the host, reaches each listener of that name through its channel as
// {"event", "id", "payload"}.
class EventCommands final : public TablePlugin<EventCommands> {
 public:
  explicit EventCommands(ChannelHub& channels) : channels_(channels) {}
  static const CommandTable<EventCommands>& commands();

  // Sends an event from the host to the page's listeners of `event`.
  void emit(const std::string& event, const nlohmann::json& payload);

 private:
  void listen(CommandCall& call);
  void unlisten(CommandCall& call);
  void emit_from_page(CommandCall& call);
  void emit_to(CommandCall& call);

  struct Listener {
    std::string event;
    ChannelHub::Channel channel;
  };
  ChannelHub& channels_;
  std::mutex mutex_;
  std::uint32_t next_id_ = 1;
  std::map<std::uint32_t, Listener> listeners_;
};

// What the host keeps for the page under a resource id, until the page closes it.
class ResourceTable {
 public:
  std::uint32_t add(std::shared_ptr<void> resource);
  // Drops the resource; false when no resource has that id.
  bool close(std::uint32_t rid);

 private:
  std::mutex mutex_;
  std::uint32_t next_rid_ = 1;
  std::map<std::uint32_t, std::shared_ptr<void>> resources_;
};

class ResourcesCommands final : public TablePlugin<ResourcesCommands> {
 public:
  explicit ResourcesCommands(ResourceTable& resources) : resources_(resources) {}
  static const CommandTable<ResourcesCommands>& commands();

 private:
  void close(CommandCall& call);
  ResourceTable& resources_;
};

// A group whose every command is answered with not_supported_text: the host adds no menu or tray
// icon, makes no images for them, and shows one web view only.
enum class UnsupportedGroup { Image, Menu, Tray, Webview };

template <UnsupportedGroup G>
class UnsupportedCommands final : public TablePlugin<UnsupportedCommands<G>> {
 public:
  static const CommandTable<UnsupportedCommands>& commands();
  void refuse(CommandCall& call) { call.respond(Reply::failure(not_supported_text(call.invocation.key))); }
};

template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Image>>&
UnsupportedCommands<UnsupportedGroup::Image>::commands();
template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Menu>>&
UnsupportedCommands<UnsupportedGroup::Menu>::commands();
template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Tray>>&
UnsupportedCommands<UnsupportedGroup::Tray>::commands();
template <>
const CommandTable<UnsupportedCommands<UnsupportedGroup::Webview>>&
UnsupportedCommands<UnsupportedGroup::Webview>::commands();

}  // namespace tessaline
