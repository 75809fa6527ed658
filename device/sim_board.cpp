// Placeholder until the device link lands.
