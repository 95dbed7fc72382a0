/*
 * Hands a reminder to the desktop over D-Bus, or refuses with a reason in a browser build, where
 * no connection is ever held. Elsewhere Connect opens a private session-bus connection and keeps
 * it in bus_ only once the notification service is found to have an owner. Show then sends one
 * Notify call over it and waits for the answer. Failures come back as false with the text in why.
 */
#include "platform/services/DesktopNotifier.h"

#if defined(__EMSCRIPTEN__)
// A page has no session bus: reminders are kept in the store and shown by a native start.
namespace tps {

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::Connect(std::string& why) {
  why = "a browser has no desktop notification service";
  return false;
}

bool DesktopNotifier::Show(const std::string&, const Notification&, const std::string&, std::string& why) {
  why = "a browser has no desktop notification service";
  return false;
}

}  // namespace tps
#else
#include <dbus/dbus.h>

#include <cstdlib>

namespace tps {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kReplyMilliseconds = 3000;

// Expects an error libdbus has filled in; the text is copied first because freeing the error
// releases it.
std::string Message(DBusError& error) {
  std::string text = error.message ? error.message : "unknown error";
  dbus_error_free(&error);
  return text;
}

}  // namespace

DesktopNotifier::~DesktopNotifier() {
  if (!bus_) return;
  // libdbus wants a private connection closed by its owner before the last reference goes.
  dbus_connection_close(bus_);
  dbus_connection_unref(bus_);
}

bool DesktopNotifier::Connect(std::string& why) {
  if (bus_) return true;
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
    why = "no session bus (DBUS_SESSION_BUS_ADDRESS is not set)";
    return false;
  }
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (!bus) {
    why = "the session bus cannot be reached: " + Message(error);
    return false;
  }
  // By default libdbus ends the whole process when a connection obtained this way drops; with that
  // off, losing the session bus only makes later calls fail.
  dbus_connection_set_exit_on_disconnect(bus, false);
  const bool owned = dbus_bus_name_has_owner(bus, kService, &error);
  if (dbus_error_is_set(&error)) {
    why = "the session bus did not answer: " + Message(error);
  } else if (!owned) {
    why = std::string("nothing on the session bus serves ") + kService;
  }
  // A failed query also returns false, so this one branch releases the connection both after an
  // error and when the name has no owner.
  if (!owned) {
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return false;
  }
  bus_ = bus;
  return true;
}

bool DesktopNotifier::Show(const std::string& appName, const Notification& notification,
                           const std::string& icon, std::string& why) {
  if (!bus_) {
    why = "not connected";
    return false;
  }
  DBusMessage* call = dbus_message_new_method_call(kService, kPath, kService, "Notify");
  if (!call) {
    why = "out of memory";
    return false;
  }
  // Notify(app_name s, replaces_id u, app_icon s, summary s, body s, actions as, hints a{sv}, timeout i)
  const char* app = appName.c_str();
  const char* iconText = icon.c_str();
  const char* title = notification.title.c_str();
  const char* body = notification.text.c_str();
  // Zero replaces no earlier notification, and the timeout of -1 leaves the display time to the
  // service.
  dbus_uint32_t replaces = 0;
  dbus_int32_t timeout = -1;
  DBusMessageIter args, actions, hints;
  dbus_message_iter_init_append(call, &args);
  bool ok = dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &app) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &iconText) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &title) &&
            dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &body);
  // The signature demands both arrays even with nothing in them, so each is opened and closed
  // empty.
  ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions) &&
       dbus_message_iter_close_container(&args, &actions);
  ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints) &&
       dbus_message_iter_close_container(&args, &hints);
  ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
  if (!ok) {
    dbus_message_unref(call);
    why = "out of memory";
    return false;
  }
  DBusError error;
  dbus_error_init(&error);
  // Blocks the caller for up to 3000 ms; an error reply also arrives here as null, with error set.
  DBusMessage* reply = dbus_connection_send_with_reply_and_block(bus_, call, kReplyMilliseconds, &error);
  dbus_message_unref(call);
  if (!reply) {
    why = Message(error);
    return false;
  }
  dbus_message_unref(reply);
  return true;
}

}  // namespace tps
#endif
