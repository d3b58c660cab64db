#include "platform/window/WebAddress.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/scene/Log.h"

namespace platform {

namespace {

// Longer than any page address a browser keeps without complaint.
constexpr size_t kMaxLength = 2048;
constexpr std::array<std::string_view, 2> kSchemes = {"http://", "https://"};
// Printable, yet never part of an address (RFC 3986): a space or one of these means the
// text is not an address, or was built from something it should not have been.
constexpr std::string_view kNeverInAddress = " \"<>\\^`{|}";

WebAddress::Opener& InstalledOpener() {
  static WebAddress::Opener opener;
  return opener;
}

bool AddressCharacters(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) {
    return c > 0x20 && c < 0x7f && kNeverInAddress.find(c) == std::string_view::npos;
  });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
           return std::tolower(static_cast<unsigned char>(c)) == lower;
         });
}

// What follows the scheme, up to the path, query or fragment.
std::string_view Authority(std::string_view url) {
  for (std::string_view scheme : kSchemes) {
    if (StartsWithNoCase(url, scheme)) {
      const std::string_view rest = url.substr(scheme.size());
      return rest.substr(0, rest.find_first_of("/?#"));
    }
  }
  return {};
}

// Dot-separated labels of letters, digits and inner hyphens ("zorvek.example", "127.0.0.1").
bool HostName(std::string_view host) {
  size_t start = 0;
  while (true) {
    const size_t end = std::min(host.find('.', start), host.size());
    const std::string_view label = host.substr(start, end - start);
    const bool fine = !label.empty() && label.front() != '-' && label.back() != '-' &&
                      std::all_of(label.begin(), label.end(), [](char c) {
                        return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
                      });
    if (!fine) return false;
    if (end == host.size()) return true;
    start = end + 1;
  }
}

bool Port(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  return std::stoi(std::string(port)) <= 65535;
}

}  // namespace

bool WebAddress::Acceptable(std::string_view url) {
  if (url.size() > kMaxLength || !AddressCharacters(url)) return false;
  const std::string_view authority = Authority(url);
  const size_t colon = authority.find(':');
  if (!HostName(authority.substr(0, colon))) return false;
  return colon == std::string_view::npos || Port(authority.substr(colon + 1));
}

bool WebAddress::Open(const std::string& url) {
  if (!Acceptable(url)) {
    Log::Line("refusing to open \"" + Log::Excerpt(url) + "\": not a plain http or https web address");
    return false;
  }
  const Opener& opener = InstalledOpener();
  if (!opener) {
    Log::Line("would open " + url);
    return true;
  }
  return opener(url);
}

void WebAddress::SetOpener(Opener opener) { InstalledOpener() = std::move(opener); }

}  // namespace platform
