// The asset scheme: answers the web view's requests for app pages from the embedded store.
#include "platform/gtk.internal.hpp"

#include <cstring>
#include <string>

namespace tessaline::gtk {

namespace {

GQuark asset_error_quark() { return g_quark_from_static_string("tessaline-asset-error"); }

void answer(WebKitURISchemeRequest* request, gpointer user_data) {
  auto* handler = static_cast<AssetRequestHandler*>(user_data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  auto result = (*handler)(path ? path : "");
  if (!result) {
    GErrorPtr error(g_error_new_literal(asset_error_quark(), 404, result.error().c_str()));
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  // The body moves into GBytes without a copy; the stream frees it when WebKit is done.
  auto* body = new std::string(std::move(result.value().body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(), [](gpointer p) { delete static_cast<std::string*>(p); }, body);
  auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes));
  const auto length = static_cast<gint64>(g_bytes_get_size(bytes));
  g_bytes_unref(bytes);

  auto response = adopt(webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
  webkit_uri_scheme_response_set_content_type(response.get(), result.value().content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  if (result.value().content_security_policy) {
    soup_message_headers_append(headers, "Content-Security-Policy", result.value().content_security_policy->c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

}  // namespace

void register_asset_scheme(WebKitWebContext* context, AssetRequestHandler* handler) {
  webkit_web_context_register_uri_scheme(context, kAssetScheme, answer, handler, nullptr);
  // A secure, CORS-enabled scheme: module scripts load with crossorigin and the page gets the
  // APIs of a secure context (storage, crypto) as it would over https.
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, kAssetScheme);
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kAssetScheme);
}

bool is_app_page(const char* uri) {
  if (!uri) return false;
  const std::string prefix = std::string(kAssetScheme) + "://" + kAssetHost + "/";
  return std::strncmp(uri, prefix.c_str(), prefix.size()) == 0;
}

}  // namespace tessaline::gtk
