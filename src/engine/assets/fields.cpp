#include "engine/assets/fields.h"

#include <algorithm>

#include "engine/assets/records.h"
#include "engine/core/text.h"

void Fields::Add(std::string_view name, void* address, const FieldType* type) {
  fields.push_back({name, address, type});
}

void Fields::AddHandler(std::string_view name, std::function<void(Object&, const Json&)> call) {
  handlers.push_back({name, std::move(call)});
}

const Fields::Field* Fields::FindField(std::string_view name) const {
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

const Fields::Handler* Fields::FindHandler(std::string_view name) const {
  const auto found = std::ranges::find(handlers, name, &Handler::name);
  return found == handlers.end() ? nullptr : &*found;
}

void Fields::Read(const Json& json, FieldReader& reader) const {
  if (!json.IsObject() && !json.IsNull()) {
    reader.Report("expected an object");
  }
  for (const JsonMember& member : json.Members()) {
    const Problems::Scope scope(reader.GetProblems(), "." + member.name);
    const Field* field = FindField(member.name);
    if (!field && reader.IsContent()) {
      reader.Report("unknown field");
    }
    if (field && !member.value.IsNull()) {
      field->type->read(field->address, member.value, reader);
    }
  }
}

Json Fields::Write() const {
  Json json = Json::MakeObject();
  for (const Field& field : fields) {
    json.Set(field.name, field.type->write(field.address));
  }
  return json;
}

void Fields::CopyFrom(const Fields& source, const RefMap& copies) const {
  for (size_t i = 0; i < fields.size(); ++i) {
    fields[i].type->copy(fields[i].address, source.fields.at(i).address, copies);
  }
}

void Fields::ReadArgument(void* address, const FieldType& type, const Json& json) {
  if (json.IsNull()) {
    return;
  }
  Problems problems;
  FieldReader reader(problems, FieldReader::Source::Content);
  type.read(address, json, reader);
  if (!problems.IsEmpty()) {
    throw ContentError("the argument of a message: " + problems.Lines().front());
  }
}

bool ReadRecordText(const Fields& fields, std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  return json && ReadRecordJson(fields, *json);
}

bool ReadRecordJson(const Fields& fields, const Json& json) {
  if (!json.IsObject()) {
    return false;
  }
  Problems problems;
  FieldReader reader(problems, FieldReader::Source::Data);
  fields.Read(json, reader);
  return problems.IsEmpty();
}

std::vector<std::string_view> SalvageRecordJson(const Fields& fields, const Json& json) {
  std::vector<std::string_view> damaged;
  for (const JsonMember& member : json.Members()) {
    const Fields::Field* field = fields.FindField(member.name);
    if (!field || member.value.IsNull()) {
      continue;
    }
    // A field that is read in part, such as a list, goes back to what it was.
    const Json before = field->type->write(field->address);
    Problems problems;
    FieldReader reader(problems, FieldReader::Source::Data);
    field->type->read(field->address, member.value, reader);
    if (!problems.IsEmpty()) {
      field->type->read(field->address, before, reader);
      damaged.push_back(field->name);
    }
  }
  return damaged;
}

int ReadEnumField(int current, const std::vector<EnumEntry>& entries, const Json& json, FieldReader& reader) {
  if (json.IsInteger()) {
    return json.AsInt(current);
  }
  if (const std::optional<int> value = enum_detail::ValueOf(entries, json.AsText())) {
    return *value;
  }
  std::vector<std::string> names;
  for (const EnumEntry& entry : entries) {
    names.emplace_back(entry.name);
  }
  reader.Report("expected one of " + Join(names, ", "));
  return current;
}

Object* ReadRefField(const std::type_info& type, bool (*isOfType)(Object*), const Json& json,
                     FieldReader& reader) {
  if (json.IsText()) {
    return reader.Resolve(json.AsText(), type, isOfType);
  }
  if (!json.IsNull()) {
    reader.Report("expected a reference to a " + NameOfType(type));
  }
  return nullptr;
}

void ReadItems(const Json& json, FieldReader& reader, const std::function<void(const Json&)>& readItem) {
  if (!json.IsArray()) {
    reader.Report("expected a list");
  }
  for (size_t i = 0; i < json.Items().size(); ++i) {
    const Problems::Scope scope(reader.GetProblems(), "[" + std::to_string(i) + "]");
    readItem(json.Items()[i]);
  }
}

void ReadResourceField(const Json& json, FieldReader& reader,
                       const std::function<void(const std::string&)>& load) {
  if (json.IsNull()) {
    return;
  }
  if (!json.IsText()) {
    reader.Report("expected a name");
    return;
  }
  try {
    load(json.AsText());
  } catch (const ContentError& error) {
    reader.Report(error.what());
  }
}
