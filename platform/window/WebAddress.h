// Opening a web page in the player's browser. Only plain absolute web addresses are ever
// handed on; the desktop's opener is the window's, so a run without one (headless, tests)
// opens nothing and only says what it would have opened.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class WebAddress {
 public:
  // Takes the address to the browser; false, said in one log line, when the address is
  // refused or the desktop cannot open it.
  static bool Open(const std::string& url);
  // An absolute http:// or https:// address with a host name (and at most a port): no
  // user part before the host, which could pass one host off as another, and nothing but
  // the printable ASCII an address may hold, so no spaces, quotes or control characters.
  static bool Acceptable(std::string_view url);

  // Engine side: hands an accepted address to the desktop, true once it is on its way.
  using Opener = std::function<bool(const std::string& url)>;
  // The window sets its opener while it is open; an empty one logs the address instead.
  static void SetOpener(Opener opener);
};

}  // namespace platform
