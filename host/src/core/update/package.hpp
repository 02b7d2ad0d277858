#pragma once
// What a verified package becomes: its kind told by its first bytes, the one installer taken out
// of a zip archive, written under a name the host picks, and the installer's argument vector.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/result.hpp"
#include "core/update/release.hpp"

namespace tessaline {

enum class PackageKind { Zip, Msi, Nsis };

// "PK\3\4" (also 5 6 and 7 8): zip; D0 CF 11 E0 A1 B1 1A E1: MSI; "MZ": NSIS.
Result<PackageKind> package_kind(std::string_view bytes);

struct Installer {
  PackageKind kind;  // Msi or Nsis
  std::string bytes;
};

// A zip's entry names never become paths: the archive must hold exactly one ".exe" or ".msi",
// which is read into memory within `max_bytes`.
Result<Installer> installer_from_zip(std::string_view zip, std::uint64_t max_bytes);

// The installer of a verified package, unpacked when it is a zip.
Result<Installer> installer_of(std::string_view package, std::uint64_t max_bytes);

// Writes the installer into a new private temporary folder as "<stem>.exe" or "<stem>.msi".
Result<std::filesystem::path> write_installer(const Installer& installer, std::string_view stem);

struct InstallerCommand {
  std::string program;
  std::vector<std::string> args;
};

// NSIS: the mode's arguments, "/UPDATE", "/ARGS" and the program's arguments, then installerArgs.
InstallerCommand nsis_command(const std::string& installer, InstallMode mode,
                              const std::vector<std::string>& program_args,
                              const std::vector<std::string>& installer_args);

// MSI: msiexec from SYSTEMROOT (or alone) with "/i", the package, the mode's argument,
// "/promptrestart", installerArgs, "AUTOLAUNCHAPP=True" and "LAUNCHAPPARGS=" with the program's
// arguments.
InstallerCommand msi_command(const std::string& package, InstallMode mode, const std::vector<std::string>& program_args,
                             const std::vector<std::string>& installer_args, const char* system_root);

// The Windows command line of a vector, by the standard quoting rules (CommandLineToArgvW); a
// "LAUNCHAPPARGS=" property is written as msiexec reads it, its inner quotes doubled.
std::string windows_command_line(const InstallerCommand& command);

// Starts an installer. The Windows one starts it and ends this program with exit code 0; other
// systems have no installer to start.
class InstallerLauncher {
 public:
  virtual ~InstallerLauncher() = default;
  virtual Status launch(const InstallerCommand& command) = 0;
};

// The shipped Linux program: refuses, so the program keeps running unchanged.
class RefusingInstallerLauncher final : public InstallerLauncher {
 public:
  Status launch(const InstallerCommand& command) override;
};

}  // namespace tessaline
