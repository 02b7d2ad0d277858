// What keeps the window to the app: navigations judged by core/navigation (web addresses go to
// the system's browser), files the page made itself handed over as downloads (judged by
// core/downloads), and a reload after the web process dies (core/page_recovery).
#include "core/window/downloads.hpp"
#include "platform/gtk.internal.hpp"

namespace tessaline::gtk {

namespace {

const char* request_uri(WebKitURIRequest* request) {
  const char* uri = request ? webkit_uri_request_get_uri(request) : nullptr;
  return uri ? uri : "";
}

void open_in_browser(WindowGuards& guards, const std::string& uri) {
  if (!guards.opener) return;
  if (auto opened = guards.opener->open_uri(uri); !opened) g_warning("%s", opened.error().c_str());
}

// Navigations of the window and its frames, and new windows. Frames the policy lets in cannot be
// told from the window itself here: those are checked again when their answer arrives.
gboolean judge_action(WebKitPolicyDecision* decision, bool new_window, WindowGuards& guards) {
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string uri = request_uri(webkit_navigation_action_get_request(action));
  // A file the page made itself (an export's download link) never replaces the page: it can only
  // become a download, whose name is judged before anything is saved.
  if (!new_window && is_page_file_address(uri, guards.rules)) {
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  // A blank window the page opens to write into (the printable sheet).
  if (new_window && (uri.empty() || uri == "about:blank")) {
    webkit_policy_decision_use(decision);
    return TRUE;
  }
  const NavigationVerdict verdict = judge_navigation(uri, guards.rules);
  const bool web_address = verdict == NavigationVerdict::OpenInBrowser ||
                           (verdict == NavigationVerdict::FrameOnly && uri.rfind("https:", 0) == 0);
  if (new_window || verdict == NavigationVerdict::OpenInBrowser || verdict == NavigationVerdict::Refuse) {
    webkit_policy_decision_ignore(decision);
    if (web_address)
      open_in_browser(guards, uri);
    else
      guards.log("refused a navigation to " + uri);
    return TRUE;
  }
  webkit_policy_decision_use(decision);
  return TRUE;
}

// The window shows app pages only, and nothing the web view could only save as a file.
gboolean judge_response(WebKitPolicyDecision* decision, WindowGuards& guards) {
  auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
  const std::string uri = request_uri(webkit_response_policy_decision_get_request(response));
  if (webkit_response_policy_decision_is_main_frame_main_resource(response) && !is_app_address(uri, guards.rules)) {
    webkit_policy_decision_ignore(decision);
    if (judge_navigation(uri, guards.rules) != NavigationVerdict::Refuse) open_in_browser(guards, uri);
    return TRUE;
  }
  if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
    webkit_policy_decision_ignore(decision);
    guards.log("refused to save " + uri);
    return TRUE;
  }
  return FALSE;
}

gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer data) {
  auto& guards = *static_cast<WindowGuards*>(data);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION:
      return judge_action(decision, false, guards);
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      return judge_action(decision, true, guards);
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
      return judge_response(decision, guards);
    default:
      return FALSE;
  }
}

void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer data) {
  auto& guards = *static_cast<WindowGuards*>(data);
  if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;  // the program is closing
  const CrashResponse response = guards.recovery.on_crash(CrashRecovery::Clock::now());
  guards.log(response.reload ? "the web process ended; reloading the page" : "the web process ended again");
  if (response.reload) webkit_web_view_reload(view);
  if (response.notice) guards.tell_user(*response.notice);
}

}  // namespace

void guard_window(WebKitWebView* view, WindowGuards* guards) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), guards);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), guards);
}

}  // namespace tessaline::gtk
