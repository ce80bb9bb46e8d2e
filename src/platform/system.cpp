/*
 * Builds and vets addresses, describes the machine and hands links and clipboard text to SDL.
 * OpenUrl puts an address through IsOpenableUrl, then records it, then opens it unless logOnly is
 * set. MailUrl escapes only the subject.
 */
#include "platform/system.h"

#include <SDL.h>
#include <spdlog/spdlog.h>
#include <sys/utsname.h>

namespace platform {

bool IsOpenableUrl(const std::string& url) {
  auto startsWith = [&](const char* prefix) { return url.rfind(prefix, 0) == 0; };
  if (!(startsWith("https://") || startsWith("mailto:"))) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  return url.size() > 8;
}

std::string EscapeUri(std::string_view text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string escaped;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += char(c);
    } else {
      // '&' is 0x26 and becomes "%26"; the unsigned byte keeps both indexes within 0..15 even
      // above 0x7f.
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 15];
    }
  }
  return escaped;
}

std::string MailUrl(const std::string& address, const std::string& subject) {
  return "mailto:" + address + "?subject=" + EscapeUri(subject);
}

DeviceInfo DescribeDevice() {
  DeviceInfo device;
  device.model = "Desktop";
  device.operatingSystem = SDL_GetPlatform();
  utsname name{};
  if (uname(&name) == 0) device.operatingSystem += std::string(" ") + name.release;
  return device;
}

bool DesktopSystem::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    spdlog::warn("refused to open an address that is not https: or mailto:");
    return false;
  }
  // Recorded before the attempt, so an address that SDL fails to open is listed too, but a refused
  // one is not.
  opened.push_back(url);
  if (logOnly) {
    spdlog::info("would open {}", url);
    return true;
  }
  return SDL_OpenURL(url.c_str()) == 0;
}

void DesktopSystem::SetClipboard(const std::string& text) {
  if (!logOnly) SDL_SetClipboardText(text.c_str());
}

}  // namespace platform
