// What a verified package becomes: its kind, the one installer of a zip, and the installer's
// argument vector for each kind and mode.
#include <gtest/gtest.h>

#include "core/update/package.hpp"
#include "update/update_support.hpp"

namespace tessaline {
namespace {

using testing::make_zip;

// The length is given explicitly: 8 signature bytes and the 4 characters of " msi". The space also
// ends the last hex escape, which would otherwise take in following hex digits.
const std::string kMsiMagic("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 msi", 12);

TEST(UpdatePackage, KindByFirstBytes) {
  // All three zip signatures count, whatever follows them. The two letters "PK" alone and empty
  // input are too short to decide on and have to be refused like a script.
  const std::pair<std::string, std::optional<PackageKind>> cases[] = {
      {std::string("PK\3\4rest", 8), PackageKind::Zip},
      {std::string("PK\5\6", 4), PackageKind::Zip},
      {std::string("PK\7\x08", 4), PackageKind::Zip},
      {kMsiMagic, PackageKind::Msi},
      {"MZ\x90", PackageKind::Nsis},
      {"#!/bin/sh\nrm -rf ~", std::nullopt},
      {"PK", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [bytes, kind] : cases) {
    const auto k = package_kind(bytes);
    // Turns the result into an optional, so one comparison covers both the recognised and the
    // refused cases.
    EXPECT_EQ(k.ok() ? std::optional(k.value()) : std::nullopt, kind) << bytes;
    if (!k) {
      EXPECT_EQ(k.error(), "invalid updater binary format");
    }
  }
}

// The first entry name climbs out of its folder and ends in upper case: the installer is still
// found, and the result carries only its kind and bytes, not that path.
TEST(UpdatePackage, AZipGivesItsOneInstaller) {
  const auto nsis =
      installer_of(make_zip({{"readme.txt", "hi"}, {"../../../Tessaline_0.4.0_x64-setup.EXE", "MZ nsis"}}), 1 << 20);
  ASSERT_TRUE(nsis.ok()) << nsis.error();
  EXPECT_EQ(nsis.value().kind, PackageKind::Nsis);
  EXPECT_EQ(nsis.value().bytes, "MZ nsis");
  const auto msi = installer_of(make_zip({{"Tessaline.msi", kMsiMagic}}), 1 << 20);
  ASSERT_TRUE(msi.ok());
  EXPECT_EQ(msi.value().kind, PackageKind::Msi);

  // Two installers and none at all are refused with the same message, so the code never has to
  // choose between candidates.
  for (const auto& entries : std::vector<std::vector<std::pair<std::string, std::string>>>{
           {{"a.exe", "MZ"}, {"b.msi", kMsiMagic}}, {{"notes.txt", "x"}}}) {
    const auto refused = installer_of(make_zip(entries), 1 << 20);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(), "The update archive must hold exactly one installer (.exe or .msi)");
  }
  EXPECT_FALSE(installer_of(make_zip({}), 1 << 20).ok());
  // 4096 equal bytes pack into far less than 1024, so it is the unpacked size that goes over the
  // limit here.
  EXPECT_FALSE(installer_of(make_zip({{"big.exe", std::string(4096, 'M')}}), 1024).ok());
}

TEST(UpdatePackage, TheInstallerIsWrittenUnderTheHostsName) {
  const auto path = write_installer({PackageKind::Msi, kMsiMagic}, "tessaline-update");
  ASSERT_TRUE(path.ok()) << path.error();
  EXPECT_EQ(path.value().filename(), "tessaline-update.msi");
  EXPECT_EQ(testing::read_file(path.value()), kMsiMagic);
  // Removes the parent folder with everything in it, which relies on write_installer putting the
  // file in a folder of its own.
  std::filesystem::remove_all(path.value().parent_path());
}

// The mode decides only the leading switches: /P or /S, each with /R, and neither for BasicUi. The
// program's own arguments follow /ARGS as separate, unquoted elements, and the installer's extra
// ones come last.
TEST(UpdatePackage, NsisArgumentsPerMode) {
  const std::vector<std::string> program = {"--flag", "two words"};
  const struct {
    InstallMode mode;
    std::vector<std::string> args;
  } cases[] = {
      {InstallMode::Passive, {"/P", "/R", "/UPDATE", "/ARGS", "--flag", "two words", "/extra"}},
      {InstallMode::Quiet, {"/S", "/R", "/UPDATE", "/ARGS", "--flag", "two words", "/extra"}},
      {InstallMode::BasicUi, {"/UPDATE", "/ARGS", "--flag", "two words", "/extra"}},
  };
  for (const auto& c : cases) {
    const auto cmd = nsis_command("C:\\Temp\\u\\tessaline-update.exe", c.mode, program, {"/extra"});
    EXPECT_EQ(cmd.program, "C:\\Temp\\u\\tessaline-update.exe");
    EXPECT_EQ(cmd.args, c.args);
  }
  // /ARGS is there even when no arguments follow it.
  EXPECT_EQ(nsis_command("i.exe", InstallMode::Passive, {}, {}).args,
            (std::vector<std::string>{"/P", "/R", "/UPDATE", "/ARGS"}));
}

// The mode changes a single switch and the rest of the vector stays the same. The Windows folder
// gives the full path of msiexec; with a null folder the bare name is used.
TEST(UpdatePackage, MsiArgumentsPerMode) {
  const std::pair<InstallMode, const char*> modes[] = {
      {InstallMode::Passive, "/passive"}, {InstallMode::Quiet, "/quiet"}, {InstallMode::BasicUi, "/qb+"}};
  for (const auto& [mode, arg] : modes) {
    const auto cmd = msi_command("C:\\T\\u.msi", mode, {"a b"}, {}, "C:\\Windows");
    EXPECT_EQ(cmd.program, "C:\\Windows\\System32\\msiexec.exe");
    EXPECT_EQ(cmd.args, (std::vector<std::string>{"/i", "C:\\T\\u.msi", arg, "/promptrestart", "AUTOLAUNCHAPP=True",
                                                  "LAUNCHAPPARGS=\"a b\""}));
  }
  EXPECT_EQ(msi_command("u.msi", InstallMode::Passive, {}, {}, nullptr).program, "msiexec.exe");
}

TEST(UpdatePackage, WindowsCommandLinesQuoteByTheStandardRules) {
  const struct {
    InstallerCommand command;
    std::string line;
  } cases[] = {
      {{"C:\\Program Files\\x.exe", {"/P", "", "a\"b", "c d\\", "e\\\\\"f", "plain\\path"}},
       R"("C:\Program Files\x.exe" /P "" "a\"b" "c d\\" "e\\\\\"f" plain\path)"},
      {msi_command("C:\\T\\u.msi", InstallMode::Passive, {"--open", "my \"quilt\".tessaline"}, {}, "C:\\Windows"),
       R"(C:\Windows\System32\msiexec.exe /i C:\T\u.msi /passive /promptrestart AUTOLAUNCHAPP=True )"
       R"(LAUNCHAPPARGS="--open ""my \""quilt\"".tessaline""")"},
  };
  for (const auto& c : cases) EXPECT_EQ(windows_command_line(c.command), c.line);
}

// Launching here has to come back with an error and not end the process, since the message says
// the program keeps running.
TEST(UpdatePackage, TheLinuxProgramRefusesToInstall) {
  RefusingInstallerLauncher launcher;
  const auto s = launcher.launch({"/tmp/x.exe", {}});
  ASSERT_FALSE(s.ok());
  EXPECT_NE(s.error().find("keeps running unchanged"), std::string::npos);
}

}  // namespace
}  // namespace tessaline
