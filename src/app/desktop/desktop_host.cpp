/*
 * Answers the calls that the game makes to Java. CallOnActivity looks among the configured flags
 * first and passes other calls to CallStatic, which tries a question, then analytics, then an
 * order, and hands what is left to AnswerWithFailure. Results of longer requests don't come back
 * as return values but are posted through JavaAnswers. The video and notice members remember the
 * opened pages, and decide what a new ad request or the back key does.
 */
#include "app/desktop/desktop_host.h"

#include <set>

#include "app/desktop/failure_answers.h"
#include "app/desktop/host_notice.h"
#include "app/desktop/placeholder_video.h"
#include "engine/assets/content.h"
#include "engine/core/log.h"
#include "engine/java/java_answers.h"
#include "engine/platform/application.h"
#include "engine/platform/haptics.h"
#include "publisher/glue/ad_name.h"
#include "publisher/toolui/hint_panel.h"

namespace {

using ZNTOOL::ADNAME;

// Goes by the order of the enum: whatever stands from item_mfzs to gift_mfzs counts as rewarded,
// so the place of a new enumerator matters. An unknown name is treated as NONE.
bool IsRewarded(const std::string& position) {
  const ADNAME name = ParseEnum<ADNAME>(position).value_or(ADNAME::NONE);
  return name >= ADNAME::item_mfzs && name <= ADNAME::gift_mfzs;
}

bool IsAnalytics(const std::string& method) {
  static const std::set<std::string> others = {"startLevel",       "finishLevel",        "failLevel",
                                               "onPageStart",      "onPageEnd",          "setTjParameter",
                                               "setTrackArtifact", "setCommonParameter", "setALiYunUpData"};
  return method.starts_with("TJ") || others.contains(method);
}

// Gives an empty text if there is no argument or the first is not a text, so Ask and Obey can
// compare it without checks.
std::string FirstText(const JavaCall& call) {
  const std::string* text = call.arguments.empty() ? nullptr : std::get_if<std::string>(&call.arguments[0]);
  return text ? *text : "";
}

template <class Page>
Ref<Page> OpenPage(const std::string& templateName) {
  const Ref<Page> page = Instantiate(Content::Template<Page>(templateName));
  // A page must outlast a scene change; a video that vanished with its scene would never post its
  // answer.
  page->Owner()->KeepAcrossScenes();
  return page;
}

template <class Page>
bool IsOpen(const Ref<Page>& page) {
  // A closed page may still be reachable through its Ref, so one that is about to be destroyed
  // must not count as open.
  return page && !page->Owner()->IsDoomed();
}

}  // namespace

JavaResult DesktopHost::CallStatic(const std::string& /*className*/, const JavaCall& call) {
  const std::string subject = FirstText(call);
  if (const std::optional<JavaResult> result = Ask(call.method, subject)) {
    return *result;
  }
  if (IsAnalytics(call.method)) {
    LogInfo("Analytics: " + call.ToString());
  } else if (!Obey(call.method, subject)) {
    AnswerWithFailure(call);
  }
  return {};
}

JavaResult DesktopHost::CallOnActivity(const JavaCall& call) {
  const auto flag = settings.flags.find(call.method);
  return flag == settings.flags.end() ? CallStatic("", call) : flag->second;
}

std::optional<JavaResult> DesktopHost::Ask(const std::string& method, const std::string& subject) const {
  if (method == "isAdReady") {
    // This looks at the position alone. While a video plays, another rewarded position is still
    // called ready, and OpenAd then answers it with a failure.
    return IsRewarded(subject);
  }
  if (method == "getConfigValue" || method == "getCustomSwitch" || method == "getConfigTalvexValue") {
    const auto found = settings.config.find(subject);
    return found == settings.config.end() ? "" : found->second;
  }
  if (method == "getPrjid") {
    return settings.projectId;
  }
  if (method == "getVerName" || method == "DebugVersions") {
    return std::string(Application::Version());
  }
  if (method == "isSupportExit") {
    // There is no exit dialog here. But as on a phone, the back key belongs to a page that covers the game.
    return IsOpen(video) || IsOpen(notice);
  }
  return std::nullopt;
}

bool DesktopHost::Obey(const std::string& method, const std::string& subject) {
  if (method == "openAd") {
    OpenAd(subject);
  } else if (method == "initGameConfig") {
    JavaAnswers::Post("CoreManager", "GetGameConfigCallBack", "0");
  } else if (method == "showToast") {
    HintPanel::Instance()->Show(subject);
  } else if (method == "openPrivacyPolicy") {
    OpenNotice("Desktop/PrivacyNotice");
  } else if (method.starts_with("openUserAgreement")) {
    OpenNotice("Desktop/AgreementNotice");
  } else if (method == "openExitGame") {
    CloseFrontPage();
  } else if (method == "applicationExit") {
    Application::RequestQuit();
  } else if (method.starts_with("shockPhone")) {
    Haptics::Vibrate();
  } else {
    return false;
  }
  return true;
}

void DesktopHost::OpenAd(const std::string& position) {
  if (position == EnumName(ADNAME::banner)) {
    // A banner opens no page and gets no answer.
    return;
  }
  if (IsOpen(video) && video->Position() == position) {
    // One answer serves everything that waits for the position.
    return;
  }
  // A request that can't be shown is answered at once, so that its caller doesn't wait. If a video
  // plays for item_mfzs, a request for gift_mfzs fails here and the running video goes on.
  if (IsOpen(video) || !IsRewarded(position)) {
    PlaceholderVideo::Answer(position, false);
    return;
  }
  video = OpenPage<PlaceholderVideo>("Desktop/PlaceholderVideo");
  video->Play(position);
}

void DesktopHost::OpenNotice(const std::string& templateName) {
  // The old notice is closed first, since the member can hold just one and would lose track of it.
  if (notice) {
    notice->Close();
  }
  notice = OpenPage<HostNotice>(templateName);
}

void DesktopHost::CloseFrontPage() {
  // The video goes before the notice, and one call closes one page. Closing a running video counts
  // as not watched, so its position gets a failure.
  if (IsOpen(video)) {
    video->Close();
  } else if (notice) {
    notice->Close();
  }
}
