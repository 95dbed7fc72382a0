// A stand-in for the desktop's notification service (org.freedesktop.Notifications) on a private
// session bus: it writes the first Notify call's icon, title and text to the file it is given, one per
// line, and ends. It touches `<file>.ready` once it owns the name, so the game starts after it.
#include <dbus/dbus.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr const char* kName = "org.freedesktop.Notifications";

// Each value becomes a string argument of its own, in list order. libdbus wants the address of the
// value, here of the pointer itself, hence &v. Sending only queues the reply and takes its own
// reference, so ours is dropped at once; the main loop's next read_write puts it on the wire.
void ReplyStrings(DBusConnection* bus, DBusMessage* call, std::initializer_list<const char*> values) {
  DBusMessage* reply = dbus_message_new_method_return(call);
  DBusMessageIter args;
  dbus_message_iter_init_append(reply, &args);
  for (const char* v : values) dbus_message_iter_append_basic(&args, DBUS_TYPE_STRING, &v);
  dbus_connection_send(bus, reply, nullptr);
  dbus_message_unref(reply);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: notification_stub OUTPUT\n");
    return 2;
  }
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* bus = dbus_bus_get(DBUS_BUS_SESSION, &error);
  // Without queueing, a name already owned fails at once instead of leaving the stub waiting in
  // line. That outcome is a return code, not a DBusError, so error.message stays null and "name
  // taken" is printed.
  if (!bus || dbus_bus_request_name(bus, kName, DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                  DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    std::fprintf(stderr, "notification_stub: %s\n", error.message ? error.message : "name taken");
    return 1;
  }
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // loop starts.
  std::ofstream(std::string(argv[1]) + ".ready") << "ready\n";
  const std::time_t giveUp = std::time(nullptr) + 120;
  // Waits at most 500 ms a turn, so the 120 s limit is still noticed on a silent bus; a lost
  // connection also ends the loop.
  while (std::time(nullptr) < giveUp && dbus_connection_read_write(bus, 500)) {
    // One read may bring several messages, so the queue is drained before waiting again.
    while (DBusMessage* message = dbus_connection_pop_message(bus)) {
      if (dbus_message_is_method_call(message, kName, "GetCapabilities")) {
        DBusMessage* reply = dbus_message_new_method_return(message);
        DBusMessageIter args, list;
        dbus_message_iter_init_append(reply, &args);
        // Opened and closed with nothing inside, this still gives the reply its array-of-strings
        // type.
        dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &list);
        dbus_message_iter_close_container(&args, &list);
        dbus_connection_send(bus, reply, nullptr);
        dbus_message_unref(reply);
      } else if (dbus_message_is_method_call(message, kName, "GetServerInformation")) {
        ReplyStrings(bus, message, {"stub", "tests", "1", "1.2"});
      } else if (dbus_message_is_method_call(message, kName, "Notify")) {
        // The iterator takes the arguments strictly in order; those after the body are left
        // unread. The strings point into the message, so they must be written out before it is
        // released.
        const char *app = "", *icon = "", *title = "", *body = "";
        dbus_uint32_t replaces = 0;
        DBusMessageIter args;
        dbus_message_iter_init(message, &args);
        dbus_message_iter_get_basic(&args, &app);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &replaces);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &icon);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &title);
        dbus_message_iter_next(&args);
        dbus_message_iter_get_basic(&args, &body);
        std::ofstream(argv[1]) << "app=" << app << "\nicon=" << icon << "\ntitle=" << title
                               << "\ntext=" << body << "\n";
        DBusMessage* reply = dbus_message_new_method_return(message);
        dbus_uint32_t id = 1;
        dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
        dbus_connection_send(bus, reply, nullptr);
        // The process ends right after this, so the queued reply has to be pushed out here.
        dbus_connection_flush(bus);
        dbus_message_unref(reply);
        dbus_message_unref(message);
        return 0;
      }
      dbus_message_unref(message);
    }
  }
  std::fprintf(stderr, "notification_stub: no Notify call came\n");
  return 1;
}
