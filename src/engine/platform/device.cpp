/*
 * Answers questions about the machine and holds the settings for quality and frame rate. The
 * machine's description is read once, on first use, into one record that `SetInfo` can replace.
 * The two settings are corrected as they are stored, so their readers need no checks of their own.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"

namespace {

constexpr int kDefaultFrameRate = 60;

int qualityLevel = Device::kBestQuality;
int targetFrameRate = kDefaultFrameRate;

// The product name ends at the first line break, and a text without one is kept whole. If nothing
// is left, the model is the hardware name from `uname`, such as x86_64. The shader level stays 0
// until `SetInfo` supplies one.
DeviceInfo ReadInfo() {
  utsname system{};
  uname(&system);
  const std::string product = Files::Read("/sys/class/dmi/id/product_name").value_or("");
  const std::string model = product.substr(0, product.find('\n'));
  return {.model = model.empty() ? system.machine : model,
          .systemText = std::string(system.sysname) + " " + system.release};
}

DeviceInfo& Info() {
  static DeviceInfo info = ReadInfo();
  return info;
}

// The system lists an interface once for each of its addresses, and may list one with no address
// at all, hence the null check before the family is read.
bool IsOutwardNetwork(const ifaddrs& network) {
  const bool hasAddress = network.ifa_addr != nullptr &&
                          (network.ifa_addr->sa_family == AF_INET || network.ifa_addr->sa_family == AF_INET6);
  return hasAddress && (network.ifa_flags & IFF_RUNNING) != 0 && (network.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

const std::string& Device::Model() {
  return Info().model;
}

const std::string& Device::SystemText() {
  return Info().systemText;
}

int Device::ShaderLevel() {
  return Info().shaderLevel;
}

void Device::SetInfo(DeviceInfo info) {
  Info() = std::move(info);
}

int Device::QualityLevel() {
  return qualityLevel;
}

void Device::SetQualityLevel(int level) {
  qualityLevel = std::clamp(level, kBestQuality, kLowestQuality);
}

int Device::TargetFrameRate() {
  return targetFrameRate;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

bool Device::IsInternetReachable() {
  ifaddrs* networks = nullptr;
  if (getifaddrs(&networks) != 0) {
    return false;
  }
  bool reachable = false;
  for (const ifaddrs* network = networks; network != nullptr && !reachable; network = network->ifa_next) {
    reachable = IsOutwardNetwork(*network);
  }
  freeifaddrs(networks);
  return reachable;
}

bool Device::IsWebLink(const std::string& url) {
  const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
  // The byte is unsigned so that UTF-8 bytes, negative where `char` is signed, do not count as
  // control characters.
  const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
  return isWeb && !url.ends_with("://") && std::ranges::none_of(url, isBlankOrControl);
}

bool Device::OpenWebLink(const std::string& url) {
  if (!IsWebLink(url)) {
    LogWarning("Not a web link: \"" + url + "\"");
    return false;
  }
  return Window::IsOnDisplay() && SDL_OpenURL(url.c_str()) == 0;
}
