#pragma once

namespace pw {

class KeyMap;
class ServerObjectBase;

/// The key map of every concrete type of server object. Each is built on first use and never changes.
class ServerObjectMappings {
public:
    static const KeyMap& GetKeys(const ServerObjectBase& object);
};

} // namespace pw
