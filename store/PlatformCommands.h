#pragma once

#include <functional>
#include <map>
#include <string>

namespace store {

// Named platform commands. A handler answers a string; fire-and-forget callers ignore it.
class PlatformCommands {
  public:
    using Handler = std::function<std::string()>;

    void add(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
    bool has(const std::string& name) const { return handlers_.count(name) != 0; }
    // Runs the command; false when no such command is registered.
    bool run(const std::string& name, std::string* answer = nullptr) const;

  private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace store
