#pragma once
// The program's compiled-in settings. Nothing here is read at run time: a deployment that uses
// other cloud hosts or another web service changes these values and rebuilds.
#include <cstdint>
#include <span>
#include <string_view>

namespace tessaline::settings {

// Identity.
inline constexpr std::string_view kProductName = "Tessaline";
inline constexpr std::string_view kVersionText = "0.3.6";
inline constexpr std::string_view kIdentifier = "com.tessaline.app";
inline constexpr std::string_view kPackageName = "tessaline";
inline constexpr std::string_view kAuthors = "you";
inline constexpr std::string_view kDescription = "Tessaline - Design wall for quilters";

// The one window.
inline constexpr std::string_view kMainWindowLabel = "main";
inline constexpr std::string_view kEntryPage = "index.html";
inline constexpr double kMainWindowWidth = 1280;
inline constexpr double kMainWindowHeight = 900;

// Build and packaging only.
inline constexpr std::string_view kDevServerUrl = "http://localhost:5173/";
inline constexpr std::string_view kWebAssetFolder = "../dist";
inline constexpr std::string_view kBundleIcons[] = {"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                                    "icons/icon.icns", "icons/icon.ico"};

// Hosts the web UI talks to. Domains stand for any of their subdomains.
inline constexpr std::string_view kIdentityScriptHost = "apis.google.com";
inline constexpr std::string_view kIdentityAccountsHost = "accounts.google.com";
inline constexpr std::string_view kDatabaseDomain = "firebaseio.com";
inline constexpr std::string_view kCloudApiDomain = "googleapis.com";
inline constexpr std::string_view kAppDomain = "firebaseapp.com";
inline constexpr std::string_view kFileStorageHost = "firebasestorage.googleapis.com";
inline constexpr std::string_view kWebServiceHost = "tessaline.app";
inline constexpr std::string_view kFunctionHosts[] = {"us-central1-tessaline-app.cloudfunctions.net"};
// The invisible reCAPTCHA of phone sign-in loads its script from these hosts and shows its frame
// from the first; without them the second sign-in factor cannot work inside the host.
inline constexpr std::string_view kPhoneCheckScriptHosts[] = {"www.google.com", "www.gstatic.com"};
inline constexpr std::string_view kPhoneCheckFrameHosts[] = {"www.google.com"};
// Local and test builds only: the first port of the local cloud stack (cloud/stack) that the
// embedded web UI talks to on 127.0.0.1; its pages may connect to that stack's ports and no other
// loopback address. Release builds leave TESSALINE_LOCAL_CLOUD_STACK unset: 0, no loopback at all.
#ifdef TESSALINE_LOCAL_CLOUD_STACK
inline constexpr std::uint16_t kLocalCloudStackPort = TESSALINE_LOCAL_CLOUD_STACK;
#else
inline constexpr std::uint16_t kLocalCloudStackPort = 0;
#endif

// Updates.
inline constexpr std::string_view kUpdatePath = "/api/app-update/{{target}}/{{arch}}/{{current_version}}";
// The release signing key (base64 of the minisign public-key file). A build configured with the
// maker's public-key file (TESSALINE_UPDATE_PUBKEY_FILE) carries it; without one, the update
// plug-in accepts no package.
#ifdef TESSALINE_UPDATE_PUBKEY
inline constexpr std::string_view kUpdatePublicKey = TESSALINE_UPDATE_PUBKEY;
#else
inline constexpr std::string_view kUpdatePublicKey = "";
#endif
// The authority the update service's certificate must chain to: a PEM file, or empty for the
// system's authorities.
inline constexpr std::string_view kUpdateTrustedCa = "";
inline constexpr std::uint64_t kUpdateMaxPackageBytes = 256ULL * 1024 * 1024;
inline constexpr long kUpdateConnectTimeoutSeconds = 15;
inline constexpr long kUpdateStallTimeoutSeconds = 30;
// A whole check, and a whole package download: an answer that trickles in (a byte now and then
// never trips the stall limit) fails at last, and the banner says so.
inline constexpr long kUpdateCheckDeadlineSeconds = 60;
inline constexpr long kUpdateDownloadDeadlineSeconds = 900;

// The system this program is built for, as the update service names it.
#if defined(_WIN32)
inline constexpr std::string_view kUpdateTarget = "windows";
inline constexpr std::string_view kBundleType = "nsis";
#elif defined(__APPLE__)
inline constexpr std::string_view kUpdateTarget = "darwin";
inline constexpr std::string_view kBundleType = "unknown";
#else
inline constexpr std::string_view kUpdateTarget = "linux";
inline constexpr std::string_view kBundleType = "unknown";
#endif
#if defined(__x86_64__) || defined(_M_X64)
inline constexpr std::string_view kUpdateArch = "x86_64";
#elif defined(__aarch64__) || defined(_M_ARM64)
inline constexpr std::string_view kUpdateArch = "aarch64";
#elif defined(__i386__) || defined(_M_IX86)
inline constexpr std::string_view kUpdateArch = "i686";
#else
inline constexpr std::string_view kUpdateArch = "unknown";
#endif

}  // namespace tessaline::settings
