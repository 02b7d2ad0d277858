#include "core/plugins/plugin_set.hpp"

#include <utility>

namespace tessaline {
namespace {

using BuiltGroup = std::unique_ptr<Plugin>;

// One command group: the commands it declares and how the set builds it from the shared parts.
struct GroupRow {
  CommandGroup (*declared)();
  BuiltGroup (*build)(GroupParts&);
};

template <class G>
GroupRow group(BuiltGroup (*build)(GroupParts&)) {
  return {[] { return G::commands().declared(); }, build};
}

template <class G, class... A>
BuiltGroup built(A&&... parts) {
  return std::make_unique<G>(std::forward<A>(parts)...);
}

template <UnsupportedGroup U>
GroupRow unsupported() {
  return group<UnsupportedCommands<U>>([](GroupParts&) { return built<UnsupportedCommands<U>>(); });
}

// Every command group, in registration order: the order dispatch asks them and the policy lists
// them. The plug-ins, then the core groups in the order path, event, (window, from the platform),
// webview, app, resources, image, menu, and tray, which the host does not build. A new group is
// one row here.
const std::vector<GroupRow>& group_rows() {
  static const std::vector<GroupRow> rows = {
      group<ShellPlugin>([](GroupParts& p) { return built<ShellPlugin>(p.services.opener); }),
      group<DialogPlugin>(
          [](GroupParts& p) { return built<DialogPlugin>(p.services.dialogs, p.services.fs, p.chosen, p.save_rules); }),
      group<FsPlugin>([](GroupParts& p) { return built<FsPlugin>(p.services.fs, p.scope, p.save_rules); }),
      group<ProcessPlugin>([](GroupParts& p) { return built<ProcessPlugin>(p.services.process); }),
      group<UpdaterPlugin>(
          [](GroupParts& p) { return built<UpdaterPlugin>(p.channels, p.resources, p.services.update); }),
      group<PathCommands>([](GroupParts& p) { return built<PathCommands>(p.services.folders); }),
      group<EventCommands>([](GroupParts& p) { return built<EventCommands>(p.channels); }),
      unsupported<UnsupportedGroup::Webview>(),
      group<AppCommands>([](GroupParts& p) { return built<AppCommands>(p.services.identity); }),
      group<ResourcesCommands>([](GroupParts& p) { return built<ResourcesCommands>(p.resources); }),
      unsupported<UnsupportedGroup::Image>(),
      unsupported<UnsupportedGroup::Menu>(),
      unsupported<UnsupportedGroup::Tray>(),
  };
  return rows;
}

}  // namespace

PluginSet::PluginSet(const GrantTable& table, HostServices services, unsigned workers)
    : save_rules_(services.fs, services.folders),
      scope_(services.fs, services.folders, chosen_),
      pool_(workers),
      dispatcher_(table, pool_) {
  GroupParts parts{services, chosen_, save_rules_, scope_, channels_, resources_};
  for (const auto& row : group_rows()) {
    groups_.push_back(row.build(parts));
    dispatcher_.add(*groups_.back());
    if (auto* events = dynamic_cast<EventCommands*>(groups_.back().get())) events_ = events;
  }
  // Last, the progress channels, which the page fetches from and which declare no commands.
  dispatcher_.add(channels_);
}

const std::vector<CommandGroup>& plugin_command_groups() {
  static const std::vector<CommandGroup> groups = [] {
    std::vector<CommandGroup> declared;
    for (const auto& row : group_rows()) declared.push_back(row.declared());
    return declared;
  }();
  return groups;
}

std::vector<std::string> PluginSet::page_scripts() const {
  std::vector<std::string> scripts;
  for (const Plugin* p : dispatcher_.plugins()) {
    if (auto s = p->page_script(); !s.empty()) scripts.push_back(std::move(s));
  }
  return scripts;
}

}  // namespace tessaline
