/*
 * Reads, writes and copies an object through a list of its members, each an address with its
 * type's functions. Read walks the JSON's members and looks each up by name, while Write and
 * CopyFrom walk the list itself. Problems gather in the reader under the path of the member at
 * fault, so one bad member need not stop the rest. The free functions choose the strictness:
 * content reports unknown names, data passes over them, and salvage also puts back values that
 * could not be read.
 */
#include "engine/assets/fields.h"

#include <algorithm>

#include "engine/assets/records.h"
#include "engine/core/lists.h"
#include "engine/core/text.h"

void Fields::Add(std::string_view name, void* address, const FieldType* type, bool isKey) {
  fields.push_back({name, address, type, isKey});
}

void Fields::AddHandler(std::string_view name, std::function<void(Object&, const Json&)> call) {
  handlers.push_back({name, std::move(call)});
}

const Fields::Field* Fields::FindField(std::string_view name) const {
  // The first of two equal names wins. The pointer goes into the vector, so a later Add may
  // invalidate it.
  const auto found = std::ranges::find(fields, name, &Field::name);
  return found == fields.end() ? nullptr : &*found;
}

const Fields::Handler* Fields::FindHandler(std::string_view name) const {
  const auto found = std::ranges::find(handlers, name, &Handler::name);
  return found == handlers.end() ? nullptr : &*found;
}

void Fields::Read(const Json& json, FieldReader& reader) const {
  // Null stands for a missing record, but no salvaged list holds one.
  bool isWhole = json.IsObject() || (json.IsNull() && !reader.IsSalvaging());
  if (!isWhole) {
    reader.Report("expected an object");
  }
  std::vector<std::string_view> keysRead;
  for (const JsonMember& member : json.Members()) {
    const Problems::Scope scope(reader.GetProblems(), "." + member.name);
    const Field* field = FindField(member.name);
    if (!field && reader.IsContent()) {
      reader.Report("unknown field");
    }
    // A null member is passed over and the field keeps its value. In a salvaging read, a key
    // counts as present only if nothing was reported while reading it.
    if (field && !member.value.IsNull() && ReadMember(*field, member.value, reader) && field->isKey) {
      keysRead.push_back(field->name);
    }
  }
  for (const Field& field : fields) {
    // Clearing isWhole also ends the search: with two keys missing, only the first in list order
    // is reported.
    if (reader.IsSalvaging() && field.isKey && !Contains(keysRead, field.name) && isWhole) {
      reader.Report("no " + std::string(field.name) + " that can be read");
      isWhole = false;
    }
  }
  // Nested records share this reader and set the same flag, so it is set last, after their reads.
  reader.SetRecordWhole(isWhole);
}

bool Fields::ReadMember(const Field& field, const Json& json, FieldReader& reader) {
  if (!reader.IsSalvaging()) {
    field.type->read(field.address, json, reader);
    return true;
  }
  // Success is judged by the number of reported lines, so a problem deep inside a nested value
  // also marks this member as not read.
  const size_t reportedBefore = reader.GetProblems().Lines().size();
  // A record or list keeps what it could read; any other value goes back to what it was.
  const Json before = field.type->readsInParts ? Json() : field.type->write(field.address);
  field.type->read(field.address, json, reader);
  if (reader.GetProblems().Lines().size() == reportedBefore) {
    return true;
  }
  if (!field.type->readsInParts) {
    // The restoring read must not report to the caller, nor be a salvaging one, which would refuse
    // an enum number without a name even though the field held it before.
    Problems unused;
    FieldReader restorer(unused, FieldReader::Source::Data);
    field.type->read(field.address, before, restorer);
  }
  return false;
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
    // Fields are paired by position, so both lists must come from the same Describe in the same
    // order. A shorter source makes at() throw.
    fields[i].type->copy(fields[i].address, source.fields.at(i).address, copies);
  }
}

void Fields::ReadArgument(void* address, const FieldType& type, const Json& json) {
  // The method then gets the value-initialised argument that Message made, such as 0 for a number.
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
  // Fields::Read accepts null as a missing record, so it is refused here. When a later problem
  // gives false, the fields that could be read have already changed.
  if (!json.IsObject()) {
    return false;
  }
  Problems problems;
  FieldReader reader(problems, FieldReader::Source::Data);
  fields.Read(json, reader);
  return problems.IsEmpty();
}

std::vector<std::string> SalvageRecordJson(const Fields& fields, const Json& json) {
  Problems problems;
  FieldReader reader(problems, FieldReader::Source::Salvage);
  fields.Read(json, reader);
  return problems.Lines();
}

std::vector<std::string> SalvageRecordText(const Fields& fields, std::string_view text) {
  bool isWhole = true;
  const std::optional<Json> json = Json::ParseSalvaging(text, &isWhole);
  if (!json) {
    return {"no JSON value"};
  }
  std::vector<std::string> lost = SalvageRecordJson(fields, *json);
  if (!isWhole) {
    lost.insert(lost.begin(), "the text is cut short or damaged");
  }
  return lost;
}

int ReadEnumField(int current, const std::vector<EnumEntry>& entries, const Json& json, FieldReader& reader) {
  // Others may send a value that has no name; what the game saved is always one of them.
  const auto isNamed = [&](int value) { return std::ranges::count(entries, value, &EnumEntry::value) > 0; };
  const int64_t number = json.AsInt64();
  // The range test guards the cast: 4294967296 would turn into 0 as an int. An enum without
  // entries takes any number that fits.
  if (json.IsInteger() && std::in_range<int>(number) &&
      (!reader.IsSalvaging() || entries.empty() || isNamed(static_cast<int>(number)))) {
    return static_cast<int>(number);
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
    // Only a ContentError becomes a report; any other exception passes on to the caller.
    load(json.AsText());
  } catch (const ContentError& error) {
    reader.Report(error.what());
  }
}
