/*
 * Holds the parts of the manager that do more than pass a call on: they turn text from mInterface
 * into maps and structs, build the texts it is given, and test rectangles against the screen. Text
 * that cannot be read becomes a default or empty result rather than an error. The per-frame
 * countdown is separate from all this and uses only timer.
 */
#include "publisher/core/core_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/xml_element.h"
#include "engine/ui/canvas.h"
#include "publisher/core/core_android.h"
#include "publisher/sdk/flat_json.h"
#include "publisher/sdk/timer_task.h"

namespace Zn {
namespace {

/// A text this short holds no launch option.
constexpr size_t kShortestLaunchOptions = 4;

/// The elements that are reached from `element` by a path of names, in document order.
std::vector<XmlElement> ElementsAt(const XmlElement& element, const std::vector<std::string>& path) {
  std::vector<XmlElement> reached = {element};
  for (const std::string& name : path) {
    // The exchange hands over the last level's matches and empties reached, so the loop can push
    // the next level while it walks the old one. For the path root, channel, key, three passes
    // leave just the key elements.
    for (const XmlElement& parent : std::exchange(reached, {})) {
      for (const XmlElement& child : parent.Children()) {
        if (child.Name() == name) {
          reached.push_back(child);
        }
      }
    }
  }
  return reached;
}

}  // namespace

void CoreManager::init() {
  UseInterface<CoreAndroid>();
}

void CoreManager::OnFrame() {
  timer -= Clock::DeltaTime();
  if (timer <= 0) {
    // Set back to 1 rather than increased by 1, so time past zero is dropped: a frame of 3.5
    // seconds gives one heartbeat, not three.
    timer = 1;
    Extend::TimerTask::InitTimer();
  }
}

TextMap CoreManager::GetLaunchOption() {
  const std::string text = mInterface->GetLaunchOption();
  LogInfo("GetLaunchOption option 1: " + text);
  if (text.size() <= kShortestLaunchOptions) {
    return {};
  }
  LogInfo("GetLaunchOption option 2: " + ReplaceAll(text, "\"", ""));
  // Read as JSON rather than cut at every ',' and ':', which would cut an address among them at its colon.
  return FromFlatJson(text);
}

std::string CoreManager::getGameConfigXmlByKey(const std::string& key) {
  const std::optional<XmlElement> document = XmlElement::Parse(getAssetsFileData("GameConfig.xml"));
  if (!document) {
    return "";
  }
  const std::vector<XmlElement> found = ElementsAt(*document, {"root", GetChannel(), key});
  return found.empty() ? "" : found.front().InnerText();
}

UpdateInfo CoreManager::GetUpdateInfo() {
  const std::string text = mInterface->getUpdateInfo();
  LogInfo("ApkUpdate coremanager info = " + text);
  const UpdateInfo info = ReadAnswer<UpdateInfo>(text).value_or(UpdateInfo());
  LogInfo("ApkUpdate UpdateInfo info = " + info.server);
  return info;
}

void CoreManager::ReportIntegralAll(IntegralReportCallback callback) {
  // Without a points answer nothing is sent, and the callback is dropped without being called. A
  // report leaves the orders in place, so a second call sends them again.
  if (!order) {
    return;
  }
  Json report = Json::MakeArray();
  for (const OrdertListItem& item : order->ordertList) {
    Json entry;
    entry.Set("orderId", std::string(item.orderId));
    entry.Set("status", "2");
    report.Push(entry);
  }
  LogInfo("Integral Report = " + report.Dump());
  getIntegralReportCallFun = std::move(callback);
  mInterface->ReportIntegral(report.Dump());
}

void CoreManager::RequestPermission(const std::vector<std::string>& names, PermissionCallback callback) {
  const std::string joined = Join(names, "#");
  LogInfo("CoreManager RequestPermission per = " + joined);
  requestPermissionCallBack = std::move(callback);
  mInterface->RequestPermission(joined);
}

SafeArea CoreManager::GetScreenSafeRect() {
  return ReadAnswer<SafeArea>(mInterface->GetScreenSafeRect()).value_or(SafeArea());
}

Ref<Canvas> CoreManager::FindRootCanvas(Ref<UiRect> rect) {
  return rect ? rect->RootCanvas() : nullptr;
}

std::optional<CanvasBox> CoreManager::ConvertNativeParam(Ref<UiRect> rect) {
  return CanvasBox::Measure(rect, CanvasBox::Point::Pivot);
}

bool CoreManager::SafeAreaCheck(Ref<UiRect> rect) {
  const SafeArea safe = GetScreenSafeRect();
  const std::optional<CanvasBox> measured = ConvertNativeParam(rect);
  if (!measured) {
    return false;
  }
  const CanvasBox box = measured->InPixels();
  // Touching edges count as inside: x 100 and width 40 span 80 to 120, which passes when safe.left
  // is 80 and safe.right is 120.
  return box.x - box.width / 2 >= safe.left && box.x + box.width / 2 <= safe.right &&
         box.y - box.height / 2 >= safe.top && box.y + box.height / 2 <= safe.bottom;
}

}  // namespace Zn
