// What the game asks of the operating system: opening a web page or a mail, the clipboard, whether a
// network is there, the store's review prompt, push messages and the global privacy consent. One instance for the life
// of the app.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Only https: and mailto: addresses are ever opened, and never through a shell.
bool IsOpenableUrl(const std::string& url);

// Every byte outside the unreserved set (letters, digits, "-_.~") as "%XX".
std::string EscapeUri(std::string_view text);

// "mailto:" + address + "?subject=" + the subject with every byte outside the unreserved set escaped.
std::string MailUrl(const std::string& address, const std::string& subject);

// What a support mail tells of the machine: its kind and its operating system with the release.
struct DeviceInfo {
  std::string model;
  std::string operatingSystem;
};
DeviceInfo DescribeDevice();

class System {
 public:
  virtual ~System() = default;
  // False when the address is refused (not https: or mailto:) or could not be opened.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void SetClipboard(const std::string& text) = 0;
  virtual bool NetworkReachable() const = 0;
  virtual void RequestReview() = 0;
  virtual void SetPrivacyConsent(bool granted) = 0;
  // Push messaging; on the desktop it is never available.
  virtual bool PushAvailable() const = 0;
};

// Opens addresses through SDL, or, with `logOnly` (the driver), only records them in `opened`.
class DesktopSystem : public System {
 public:
  DesktopSystem(std::string storePage, bool logOnly) : storePage(std::move(storePage)), logOnly(logOnly) {}

  bool OpenUrl(const std::string& url) override;
  void SetClipboard(const std::string& text) override;
  bool NetworkReachable() const override { return networkReachable; }
  void RequestReview() override { OpenUrl(storePage); }
  void SetPrivacyConsent(bool granted) override { privacyConsent = granted; }
  bool PushAvailable() const override { return false; }

  std::vector<std::string> opened;
  bool privacyConsent = false;
  bool networkReachable = false;  // the desktop needs a network only for a named server

 private:
  std::string storePage;
  bool logOnly;
};

}  // namespace platform
