/*
 * Turns a downloaded update package into an installer file and the command that runs it.
 * installer_of recognises the format by its first bytes and unpacks a zip, write_installer puts
 * the result in a fresh temporary folder, and nsis_command or msi_command lists the arguments.
 * windows_command_line then joins these into one string, so the builders leave their arguments
 * unquoted, except for the program arguments that msi_command packs into a single property.
 * Signatures are not checked here, so verification must come first.
 */
#include "core/update/package.hpp"

#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace tessaline {

namespace {

// Only the name is lowered, so `suffix` must be given in lower case.
bool ends_with_ci(std::string_view name, std::string_view suffix) {
  if (name.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char s, char n) { return std::tolower(static_cast<unsigned char>(n)) == s; });
}

Result<std::filesystem::path> private_temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tessaline-update-XXXXXX").string();
  // mkdtemp replaces the X's inside `pattern` and creates the folder for this user only; the
  // changed string is the path returned.
  if (mkdtemp(pattern.data()) == nullptr) return Error{"could not make a temporary folder for the update"};
  return std::filesystem::path(pattern);
}

struct ZipCloser {
  void operator()(void* z) const { unzClose(z); }
};

const char* mode_argument_msi(InstallMode mode) {
  switch (mode) {
    case InstallMode::BasicUi:
      return "/qb+";
    case InstallMode::Quiet:
      return "/quiet";
    case InstallMode::Passive:
      return "/passive";
  }
  // Reached only for a value outside the enumerators.
  return "/passive";
}

// Quotes by the rules of the usual Windows argument parser, where backslashes are special only
// before a quote. `C:\my dir\` becomes `"C:\my dir\\"`, since a single last backslash would escape
// the closing quote; `a"b c` becomes `"a\"b c"`. An empty argument becomes `""`, or it would
// vanish from the line.
std::string quote_argument(std::string_view arg) {
  if (!arg.empty() && arg.find_first_of(" \t\n\v\"") == std::string_view::npos) return std::string(arg);
  std::string out = "\"";
  size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    out.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, '\\');  // before the closing quote
  out += '"';
  return out;
}

std::string joined(const std::vector<std::string>& args) {
  std::string line;
  for (const auto& a : args) {
    if (!line.empty()) line += ' ';
    line += quote_argument(a);
  }
  return line;
}

// Shared by msi_command, which writes this property, and windows_command_line, which recognises it
// to quote it differently.
constexpr std::string_view kLaunchArgs = "LAUNCHAPPARGS=";

}  // namespace

Result<PackageKind> package_kind(std::string_view b) {
  // The second and third forms are an empty and a spanned archive; an empty one is thus still a
  // zip here and fails later, when no installer is found in it.
  if (b.size() >= 4 && b[0] == 'P' && b[1] == 'K' &&
      ((b[2] == 3 && b[3] == 4) || (b[2] == 5 && b[3] == 6) || (b[2] == 7 && b[3] == 8))) {
    return PackageKind::Zip;
  }
  constexpr unsigned char msi[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  if (b.size() >= 8 &&
      std::equal(msi, msi + 8, b.begin(), [](unsigned char m, char c) { return m == static_cast<unsigned char>(c); })) {
    return PackageKind::Msi;
  }
  // These letters open Windows executables in general, so such a file is handled as an NSIS
  // installer without further proof.
  if (b.size() >= 2 && b[0] == 'M' && b[1] == 'Z') return PackageKind::Nsis;
  return Error{"invalid updater binary format"};
}

Result<Installer> installer_from_zip(std::string_view zip, std::uint64_t max_bytes) {
  // minizip reads files; the archive (already verified) goes into a private folder first.
  auto folder = private_temp_folder();
  if (!folder) return Error{folder.error()};
  const auto path = folder.value() / "package.zip";
  // Declared before `archive`, so on each return the archive is closed first and the folder
  // removed after. The error_code overload keeps the destructor from throwing.
  struct Cleanup {
    std::filesystem::path p;
    ~Cleanup() {
      std::error_code e;
      std::filesystem::remove_all(p, e);
    }
  } cleanup{folder.value()};
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before minizip opens it.
  std::ofstream(path, std::ios::binary).write(zip.data(), static_cast<std::streamsize>(zip.size()));
  std::unique_ptr<void, ZipCloser> archive(unzOpen(path.c_str()));
  if (!archive) return Error{"The update archive cannot be read"};
  std::optional<Installer> found;
  int count = 0;
  for (int at = unzGoToFirstFile(archive.get()); at == UNZ_OK; at = unzGoToNextFile(archive.get())) {
    char name[1024];
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) {
      return Error{"The update archive cannot be read"};
    }
    // The entry's name is used only for its ending and never as a path to write to.
    const std::string_view entry(name);
    const bool exe = ends_with_ci(entry, ".exe"), msi = ends_with_ci(entry, ".msi");
    if (!exe && !msi) continue;
    // A second installer makes the choice ambiguous: the loop ends with a count of 2 and the first
    // one is discarded below.
    if (++count > 1) break;
    // The size stated in the archive is checked before that much memory is allocated.
    if (info.uncompressed_size > max_bytes) return Error{too_large_text(max_bytes)};
    std::string bytes(info.uncompressed_size, '\0');
    if (unzOpenCurrentFile(archive.get()) != UNZ_OK) return Error{"The update archive cannot be read"};
    const int read = unzReadCurrentFile(archive.get(), bytes.data(), static_cast<unsigned>(bytes.size()));
    const int closed = unzCloseCurrentFile(archive.get());  // checks the entry's CRC
    // Both tests are needed: minizip compares the CRC only when the entry was read to its end, so
    // a short read must be caught by its length.
    if (read != static_cast<int>(bytes.size()) || closed != UNZ_OK) return Error{"The update archive is damaged"};
    found = Installer{msi ? PackageKind::Msi : PackageKind::Nsis, std::move(bytes)};
  }
  if (count != 1) return Error{"The update archive must hold exactly one installer (.exe or .msi)"};
  // A count of 1 means `found` is set, because failures while reading that entry have already
  // returned.
  return std::move(*found);
}

// `max_bytes` limits only what is unpacked from a zip; a bare installer is copied as it is.
Result<Installer> installer_of(std::string_view package, std::uint64_t max_bytes) {
  auto kind = package_kind(package);
  if (!kind) return Error{kind.error()};
  if (kind.value() == PackageKind::Zip) return installer_from_zip(package, max_bytes);
  return Installer{kind.value(), std::string(package)};
}

// On success the temporary folder stays, since the installer must still be run from it; on a
// failed write it is removed.
Result<std::filesystem::path> write_installer(const Installer& installer, std::string_view stem) {
  auto folder = private_temp_folder();
  if (!folder) return Error{folder.error()};
  const auto path = folder.value() / (std::string(stem) + (installer.kind == PackageKind::Msi ? ".msi" : ".exe"));
  std::ofstream out(path, std::ios::binary);
  out.write(installer.bytes.data(), static_cast<std::streamsize>(installer.bytes.size()));
  // Closing flushes the buffer, so an error such as a full disk shows in the stream state only
  // after this.
  out.close();
  if (!out) {
    std::error_code e;
    std::filesystem::remove_all(folder.value(), e);
    return Error{"could not write the update installer"};
  }
  ::chmod(path.c_str(), 0700);
  return path;
}

// BasicUi adds no mode flag. Passive with the program argument "a.tessaline" gives /P /R /UPDATE
// /ARGS a.tessaline; the program's arguments must follow /ARGS.
InstallerCommand nsis_command(const std::string& installer, InstallMode mode,
                              const std::vector<std::string>& program_args,
                              const std::vector<std::string>& installer_args) {
  InstallerCommand c{installer, {}};
  if (mode == InstallMode::Quiet) c.args = {"/S", "/R"};
  if (mode == InstallMode::Passive) c.args = {"/P", "/R"};
  c.args.emplace_back("/UPDATE");
  c.args.emplace_back("/ARGS");
  c.args.insert(c.args.end(), program_args.begin(), program_args.end());
  c.args.insert(c.args.end(), installer_args.begin(), installer_args.end());
  return c;
}

InstallerCommand msi_command(const std::string& package, InstallMode mode, const std::vector<std::string>& program_args,
                             const std::vector<std::string>& installer_args, const char* system_root) {
  // With a system root the full path is used, so no search can pick another msiexec.exe; a null
  // root falls back to the bare name.
  InstallerCommand c{system_root ? std::string(system_root) + "\\System32\\msiexec.exe" : "msiexec.exe",
                     {"/i", package, mode_argument_msi(mode), "/promptrestart"}};
  c.args.insert(c.args.end(), installer_args.begin(), installer_args.end());
  c.args.emplace_back("AUTOLAUNCHAPP=True");
  // The program's arguments are quoted one by one and packed into a single property value, to be
  // split again when the program is started.
  c.args.push_back(std::string(kLaunchArgs) + joined(program_args));
  return c;
}

std::string windows_command_line(const InstallerCommand& command) {
  std::string line = quote_argument(command.program);
  for (const auto& a : command.args) {
    line += ' ';
    // msiexec wants quotes around the value only, with inner quotes doubled, not escaped by a
    // backslash. The program argument `my file` arrives as `LAUNCHAPPARGS="my file"` and leaves as
    // `LAUNCHAPPARGS="""my file"""`.
    if (a.rfind(kLaunchArgs, 0) == 0) {
      std::string value = a.substr(kLaunchArgs.size());
      std::string doubled;
      for (const char ch : value) doubled += ch == '"' ? std::string("\"\"") : std::string(1, ch);
      line += std::string(kLaunchArgs) + "\"" + doubled + "\"";
    } else {
      line += quote_argument(a);
    }
  }
  return line;
}

// Ignores the command and starts nothing, so callers get an ordinary error to show.
Status RefusingInstallerLauncher::launch(const InstallerCommand&) {
  return Error{"Installing an update is possible only in the Windows program; this program keeps running unchanged"};
}

}  // namespace tessaline
