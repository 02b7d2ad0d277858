// Messages from page scripts to the host, answered through WebKit's reply object.
#include "platform/gtk.internal.hpp"

#include <jsc/jsc.h>

namespace tessaline::gtk {

namespace {

// Holds the reply (and the JavaScript context to build the answer in) until the host answers.
struct PendingReply {
  PendingReply(WebKitScriptMessageReply* r, GObjectPtr<JSCContext> c) : reply(r), context(std::move(c)) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  // A handler that drops its reply must not leave the page's promise waiting for ever.
  ~PendingReply() {
    if (!reply) return;
    webkit_script_message_reply_return_error_message(reply, "the host gave no answer");
    webkit_script_message_reply_unref(reply);
  }

  WebKitScriptMessageReply* reply;
  GObjectPtr<JSCContext> context;
};

void send_reply(const std::shared_ptr<PendingReply>& pending, const Result<std::string>& answer) {
  if (!pending->reply) return;  // answered already
  if (answer.ok()) {
    auto value = adopt(jsc_value_new_from_json(pending->context.get(), answer.value().c_str()));
    if (value) {
      webkit_script_message_reply_return_value(pending->reply, value.get());
    } else {
      webkit_script_message_reply_return_error_message(pending->reply, "invalid reply from the host");
    }
  } else {
    webkit_script_message_reply_return_error_message(pending->reply, answer.error().c_str());
  }
  webkit_script_message_reply_unref(pending->reply);
  pending->reply = nullptr;
}

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto* binding = static_cast<MessageBinding*>(data);
  GCharPtr json(jsc_value_to_json(value, 0));
  const char* uri = binding->view ? webkit_web_view_get_uri(binding->view) : nullptr;
  PageMessage message{binding->window_label, uri ? uri : "", is_app_page(uri), json ? json.get() : "null"};

  auto pending =
      std::make_shared<PendingReply>(webkit_script_message_reply_ref(reply), retain(jsc_value_get_context(value)));
  binding->handler(message, [pending](Result<std::string> answer) { send_reply(pending, answer); });
  return TRUE;  // the reply is ours now
}

}  // namespace

void connect_page_messages(WebKitUserContentManager* manager, bool isolated_world, MessageBinding* binding) {
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, binding->name.c_str(),
                                                                         isolated_world ? kIsolatedWorld : nullptr);
  const std::string signal = "script-message-with-reply-received::" + binding->name;
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_message), binding);
}

}  // namespace tessaline::gtk
