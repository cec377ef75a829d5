// Json to and from text.

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/json.h"

/// Builds a Json from the parser's events. The parser sets the names of the methods.
///
/// When salvaging, damage costs no more than the smallest part that it lies in: a cut keeps every value that
/// was complete before it, and a number out of range or a value nested too deeply costs the record that holds
/// it, or the item that it is. A record left incomplete or damaged is left out of its list, and kept
/// elsewhere with what it holds.
class JsonBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  static std::optional<Json> Parse(std::string_view text, bool authored, std::string* error) {
    JsonBuilder builder(authored);
    if (builder.Run(text)) {
      return std::move(builder.root);
    }
    if (error) {
      *error = builder.reason;
    }
    return std::nullopt;
  }

  static std::optional<Json> Salvage(std::string text, bool* isWhole) {
    std::set<size_t> nullsForNumbers;
    for (;;) {
      JsonBuilder builder(false);
      builder.isSalvaging = true;
      builder.nullsForNumbers = nullsForNumbers;
      if (builder.Run(text)) {
        *isWhole = *isWhole && builder.isWhole;
        return std::move(builder.root);
      }
      *isWhole = false;
      // A number out of range stops the parser: it is read again as null, which costs its record as above.
      if (builder.overflow && nullsForNumbers.size() < kMostNumbersOutOfRange) {
        text.replace(builder.overflow->start, builder.overflow->length, "null");
        nullsForNumbers.insert(builder.nullsSeen);
        continue;
      }
      return builder.Finish();
    }
  }

  bool null() override {
    if (nullsForNumbers.contains(nullsSeen++)) {
      return Lose(Cost::Item);
    }
    return Put({});
  }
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
    if (skipped > 0) {
      return true;
    }
    if (refuseRepeats && open.back().value.Has(name)) {
      return Fail("the member \"" + name + "\" is given twice");
    }
    open.back().value.AddMember(std::move(name));
    return true;
  }

  bool parse_error(size_t position, const std::string& token,
                   const nlohmann::json::exception& error) override {
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow && position >= token.size()) {
      overflow = Span{position - token.size(), token.size()};
    }
    // What follows the library's "[json.exception...] " tag gives the line and column.
    const std::string_view what = error.what();
    return Fail(std::string(what.substr(what.find(' ') + 1)));
  }

 private:
  /// Copying and destroying a value recurse, so outside text must not choose how deep they go.
  static constexpr size_t kDeepest = 100;
  /// Each is parsed again from the start, so a text cannot make this take long.
  static constexpr size_t kMostNumbersOutOfRange = 16;

  struct Container {
    Json value;
    /// It holds something that could not be read, so it is no record to use as an item of a list.
    bool isDamaged = false;
  };

  struct Span {
    size_t start;
    size_t length;
  };

  explicit JsonBuilder(bool authored) : refuseRepeats(authored) {}

  bool Run(std::string_view text) {
    constexpr bool kWholeText = true;
    return nlohmann::json::sax_parse(text, this, nlohmann::json::input_format_t::json, kWholeText,
                                     refuseRepeats);
  }

  bool Put(Json value) {
    if (skipped > 0) {
      return true;
    }
    if (open.empty()) {
      root = std::move(value);
    } else if (open.back().value.IsArray()) {
      open.back().value.Push(std::move(value));
    } else {
      open.back().value.members.back().value = std::move(value);
    }
    return true;
  }

  /// What a value that cannot be read costs: as an item, itself, else the record that holds it.
  enum class Cost { Item, Record };

  bool Lose(Cost cost) {
    isWhole = false;
    if (skipped > 0 || open.empty() || (cost == Cost::Item && open.back().value.IsArray())) {
      return true;
    }
    const auto record = std::ranges::find_if(
        open.rbegin(), open.rend(), [](const Container& container) { return container.value.IsObject(); });
    if (record != open.rend()) {
      record->isDamaged = true;
    }
    return open.back().value.IsArray() || Put({});
  }

  bool Open(Json container) {
    if (skipped > 0 || (isSalvaging && open.size() == kDeepest)) {
      ++skipped;
      return true;
    }
    open.push_back({std::move(container)});
    return open.size() <= kDeepest || Fail("nested too deeply");
  }

  bool Close() {
    if (skipped > 0) {
      return --skipped > 0 || Lose(Cost::Record);
    }
    Container closed = std::move(open.back());
    open.pop_back();
    return PutClosed(std::move(closed));
  }

  /// A damaged record is no item of a list; elsewhere it is kept, with what it holds.
  bool PutClosed(Container closed) {
    const bool isItem = !open.empty() && open.back().value.IsArray();
    if (closed.isDamaged && closed.value.IsObject() && isItem) {
      isWhole = false;
      return true;
    }
    return Put(std::move(closed.value));
  }

  /// What the text held before the parser stopped: each open list and record keeps what it had whole, and
  /// each open record counts as damaged. Nothing when it stopped before anything was begun.
  std::optional<Json> Finish() {
    skipped = 0;
    while (!open.empty()) {
      Container closed = std::move(open.back());
      open.pop_back();
      if (closed.value.IsObject() && !closed.value.Members().empty() &&
          closed.value.members.back().value.IsNull()) {
        // A member whose value was cut short.
        closed.value.members.pop_back();
        closed.value.Reindex();
      }
      closed.isDamaged = true;
      PutClosed(std::move(closed));
    }
    if (root.IsNull()) {
      return std::nullopt;
    }
    return std::move(root);
  }

  bool Fail(std::string why) {
    reason = std::move(why);
    return false;
  }

  bool refuseRepeats;
  bool isSalvaging = false;
  bool isWhole = true;
  Json root;
  std::vector<Container> open;
  /// How many values are being passed over inside one that lies too deep.
  size_t skipped = 0;
  size_t nullsSeen = 0;
  /// The nulls, counted from the first, that stand for numbers out of range.
  std::set<size_t> nullsForNumbers;
  std::optional<Span> overflow;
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

std::optional<Json> Json::ParseSalvaging(std::string_view text, bool* isWhole) {
  bool whole = true;
  if (std::optional<Json> json = Parse(text)) {
    *isWhole = whole;
    return json;
  }
  whole = false;
  std::optional<Json> json = JsonBuilder::Salvage(WithoutForeignNumbers(text), &whole);
  *isWhole = whole;
  return json;
}

std::optional<Json> Json::ParseAuthored(std::string_view text, std::string* error) {
  return JsonBuilder::Parse(text, true, error);
}

std::string Json::Dump(int indent) const {
  return ToLibraryValue(*this).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
