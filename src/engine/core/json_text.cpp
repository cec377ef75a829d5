// Json to and from text.

#include <cctype>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/json.h"

/// Builds a Json from the parser's events. The parser sets the names of the methods.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  static std::optional<Json> Parse(std::string_view text, bool authored, std::string* error) {
    JsonBuilder builder(authored);
    constexpr bool kWholeText = true;
    if (nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, kWholeText,
                                  authored)) {
      return std::move(builder.root);
    }
    if (error) {
      *error = builder.reason;
    }
    return std::nullopt;
  }

  bool null() override { return Put({}); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override {
    return std::in_range<int64_t>(value) ? Put(static_cast<int64_t>(value)) : Put(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::MakeObject()); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Json::MakeArray()); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (refuseRepeats && open.back().Has(name)) {
      return Fail("the member \"" + name + "\" is given twice");
    }
    open.back().AddMember(std::move(name));
    return true;
  }

  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    // What follows the library's "[json.exception...] " tag gives the line and column.
    const std::string_view what = error.what();
    return Fail(std::string(what.substr(what.find(' ') + 1)));
  }

 private:
  /// Copying and destroying a value recurse, so outside text must not choose how deep they go.
  static constexpr size_t kDeepest = 100;

  explicit JsonBuilder(bool authored) : refuseRepeats(authored) {}

  bool Put(Json value) {
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().IsArray()) {
      open.back().Push(std::move(value));
    } else {
      open.back().members.back().value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    open.push_back(std::move(container));
    return open.size() <= kDeepest || Fail("nested too deeply");
  }

  bool Close() {
    Json container = std::move(open.back());
    open.pop_back();
    return Put(std::move(container));
  }

  bool Fail(std::string why) {
    reason = std::move(why);
    return false;
  }

  bool refuseRepeats;
  Json root;
  std::vector<Json> open;
  std::string reason;
};

namespace {

nlohmann::ordered_json ToLibraryValue(const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::Bool:
      return json.AsBool();
    case Json::Kind::Integer:
      return json.AsInt64();
    case Json::Kind::Real:
      return json.AsDouble();
    case Json::Kind::Text:
      return json.AsText();
    case Json::Kind::Array: {
      auto array = nlohmann::ordered_json::array();
      for (const Json& item : json.Items()) {
        array.push_back(ToLibraryValue(item));
      }
      return array;
    }
    case Json::Kind::Object: {
      auto object = nlohmann::ordered_json::object();
      // The library's own way in looks for the name among all the members before it.
      auto& members = static_cast<std::vector<std::pair<const std::string, nlohmann::ordered_json>>&>(
          object.get_ref<nlohmann::ordered_json::object_t&>());
      members.reserve(json.Members().size());
      for (const JsonMember& member : json.Members()) {
        if (&json[member.name] == &member.value) {
          members.emplace_back(member.name, ToLibraryValue(member.value));
        }
      }
      return object;
    }
    case Json::Kind::Null:
      break;
  }
  return nullptr;
}

/// The text with each number that JSON has not read as null: outside the texts, a word that begins as none of
/// true, false and null.
std::string WithoutForeignNumbers(std::string_view text) {
  std::string mended;
  bool isInText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool startsWord = !isInText && std::isalpha(static_cast<unsigned char>(c)) &&
                            (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1])));
    if (startsWord && !text.substr(i).starts_with("true") && !text.substr(i).starts_with("false") &&
        !text.substr(i).starts_with("null")) {
      mended.resize(mended.size() - (i > 0 && text[i - 1] == '-' ? 1 : 0));
      mended += "null";
      while (i + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[i + 1]))) {
        ++i;
      }
      continue;
    }
    mended += c;
    if (isInText && c == '\\' && i + 1 < text.size()) {
      mended += text[++i];
    } else if (c == '"') {
      isInText = !isInText;
    }
  }
  return mended;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  return JsonBuilder::Parse(text, false, error);
}

std::optional<Json> Json::ParseLenient(std::string_view text) {
  if (std::optional<Json> json = Parse(text)) {
    return json;
  }
  return Parse(WithoutForeignNumbers(text));
}

std::optional<Json> Json::ParseAuthored(std::string_view text, std::string* error) {
  return JsonBuilder::Parse(text, true, error);
}

std::string Json::Dump(int indent) const {
  return ToLibraryValue(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
