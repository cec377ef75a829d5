/*
 * Reads host.json over the built-in defaults. Load leaves the defaults alone if the file doesn't
 * exist; otherwise Parse turns it into JSON and ReadSettings fills in the fields and checks them.
 * Problems travel as ContentError inside and leave Load as PlatformError, which Game catches to go
 * on with the defaults.
 */
#include "app/desktop/host_settings.h"

#include "engine/assets/content_files.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/platform_error.h"
#include "publisher/sdk/answer_text.h"

namespace {

Json Parse(const std::string& path) {
  const std::optional<std::string> text = Files::Read(path);
  // This text stands if the file can't be read; a parse error replaces it.
  std::string error = "it cannot be read";
  const std::optional<Json> json = text ? Json::ParseAuthored(*text, &error) : std::nullopt;
  if (!json) {
    throw ContentError(path + ": " + error);
  }
  return *json;
}

void ReadSettings(HostSettings& settings, const std::string& path) {
  // Flags and config are first taken as raw JSON, because their members are handled separately
  // below.
  Json flags = Json::MakeObject();
  Json config = Json::MakeObject();
  Fields fields;
  fields.Value("flags", flags);
  fields.Value("config", config);
  fields.Value("projectId", settings.projectId);
  fields.Value("timeEndpoints", settings.timeEndpoints);
  fields.Value("developmentHost", settings.developmentHost);
  ContentFiles::ReadFields(fields, Parse(path), path);

  Fields flagFields;
  // Binds the entries that the defaults already have, by reference, so reading writes straight
  // into the map.
  for (auto& [name, value] : settings.flags) {
    flagFields.Value(name, value);
  }
  ContentFiles::ReadFields(flagFields, flags, path + ": flags");

  if (!config.IsObject()) {
    throw ContentError(path + ": config: expected an object");
  }
  // Config takes whatever names it finds: "vlogo" replaces the default "1", and a new name is
  // added.
  for (const JsonMember& member : config.Members()) {
    settings.config[member.name] = Zn::TextOf(member.value);
  }
  for (const std::string& url : settings.timeEndpoints) {
    if (!Device::IsWebLink(url)) {
      throw ContentError(path + ": timeEndpoints: " + url + " is not an http or https address");
    }
  }
}

}  // namespace

HostSettings HostSettings::Load(const std::string& dataFolder) {
  const std::string path = dataFolder + "/host.json";
  HostSettings settings;
  try {
    if (Files::Exists(path)) {
      ReadSettings(settings, path);
    }
  } catch (const ContentError& error) {
    throw PlatformError(error.what());
  }
  return settings;
}
