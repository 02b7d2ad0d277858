#include "core/assets/asset_paths.hpp"
#include "core/files/file_ops.hpp"
#include "core/plugins/args.hpp"
#include "core/plugins/plugins.hpp"

namespace tessaline {
namespace {

// The bytes to write: the raw body, or a "data" field given as text or as a list of bytes.
std::optional<std::string> data_to_write(const Invocation& call) {
  if (call.body) return *call.body;
  const auto& data = field(call.args, "data");
  if (data.is_string()) return data.get<std::string>();
  if (!data.is_array()) return std::nullopt;
  std::string out;
  for (const auto& b : data) {
    if (!b.is_number_integer() || b.get<std::int64_t>() < 0 || b.get<std::int64_t>() > 255) return std::nullopt;
    out.push_back(static_cast<char>(b.get<unsigned>()));
  }
  return out;
}

// The path travels percent-encoded in a header when the bytes are the body.
Result<std::string> path_to_write(const Invocation& call) {
  if (call.body) {
    auto header = call.headers.find("path");
    if (header == call.headers.end()) return Error{"write_text_file needs a path"};
    return percent_decode(header->second);
  }
  if (auto p = text_field(call.args, "path")) return *p;
  return Error{"write_text_file needs a path"};
}

}  // namespace

// In this order the grants number their file scopes: read 1, write 2, read_text_file 3,
// write_text_file 4.
const CommandTable<FsPlugin>& FsPlugin::commands() {
  using enum MainWindowGrant;
  static const CommandTable<FsPlugin> table{"fs",
                                            {{"read", &FsPlugin::by_handle, UserFolders},
                                             {"write", &FsPlugin::by_handle, UserFolders},
                                             {"read_text_file", &FsPlugin::read_text_file, UserFolders},
                                             {"write_text_file", &FsPlugin::write_text_file, UserFolders}}};
  return table;
}

// The handle commands act on files opened by "open" or "create", which no page is granted, so no
// handle can exist.
void FsPlugin::by_handle(CommandCall& call) {
  // Only a number is named back: the page's value may be of any size.
  const auto& rid = field(call.invocation.args, "rid");
  call.respond(Reply::failure("no open file with resource id " + (rid.is_number_integer() ? rid.dump() : "(none)")));
}

void FsPlugin::read_text_file(CommandCall& call) {
  auto path = text_field(call.invocation.args, "path");
  if (!path) return call.respond(Reply::failure("read_text_file needs a path"));
  auto admitted = scope_.admit(call.scope, *path);
  if (!admitted) return call.respond(Reply::failure(admitted.error()));
  auto bytes = fs_.read_file(admitted.value());
  call.respond(bytes ? Reply::of_bytes(std::move(bytes).value()) : Reply::failure(bytes.error()));
}

void FsPlugin::write_text_file(CommandCall& call) {
  auto path = path_to_write(call.invocation);
  if (!path) return call.respond(Reply::failure(path.error()));
  auto data = data_to_write(call.invocation);
  if (!data) return call.respond(Reply::failure("write_text_file needs the bytes to write"));
  auto admitted = scope_.admit(call.scope, path.value());
  if (!admitted) return call.respond(Reply::failure(admitted.error()));
  // Checked again here: a path chosen in an open dialog was never held to the save rules.
  if (!rules_.allows(admitted.value())) return call.respond(Reply::failure(forbidden_path_text(path.value())));
  Status written = replace_file(fs_, admitted.value(), *data);
  call.respond(written ? Reply::of(nullptr) : Reply::failure(written.error()));
}

}  // namespace tessaline
