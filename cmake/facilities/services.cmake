# Services: ads, analytics, the rate prompt, daily rewards, notifications (local stand-ins, no library).
tps_backend(services DIRS platform/services)
