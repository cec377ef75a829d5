#include "engine/render/shader.h"

#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/assets/content_files.h"
#include "engine/render/gpu/program.h"

namespace {

std::string PathOf(const std::string& name) {
  return "shaders/" + name + ".glsl";
}

/// Includes are named from the shaders folder, and each file is taken once.
std::string Expand(const std::string& path, std::set<std::string>& included) {
  constexpr std::string_view kInclude = "#include \"";
  if (!included.insert(path).second) {
    return {};
  }
  std::string expanded;
  std::istringstream lines(ContentFiles::ReadBytes(path));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kInclude)) {
      expanded +=
          Expand("shaders/" + line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), included);
    } else {
      expanded += line + '\n';
    }
  }
  return expanded;
}

/// Kept for good: there are few, and compiling one again would stall a frame.
std::unordered_map<std::string, std::shared_ptr<Shader>>& Loaded() {
  static std::unordered_map<std::string, std::shared_ptr<Shader>> loaded;
  return loaded;
}

}  // namespace

Shader::Shader(std::string name, std::string source) : name(std::move(name)), source(std::move(source)) {
  reducible = this->source.find("#define REDUCIBLE") != std::string::npos;
}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
  std::shared_ptr<Shader>& shader = Loaded()[name];
  if (!shader) {
    std::set<std::string> included;
    shader = std::make_shared<Shader>(name, Expand(PathOf(name), included));
  }
  return shader;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
  // A shader already loaded needs no look at the disk, which a whole model's materials would make often.
  if (const auto found = Loaded().find(name); found != Loaded().end() && found->second) {
    return found->second;
  }
  return ContentFiles::Exists(PathOf(name)) ? Load(name) : nullptr;
}

const Program& Shader::Compiled(Variant variant) const {
  std::unique_ptr<Program>& program = programs[(variant.outline ? 1 : 0) + (variant.clipped ? 2 : 0)];
  if (!program || !program->Exists()) {
    const std::string definitions = std::string(variant.outline ? "#define OUTLINE\n" : "") +
                                    (variant.clipped ? "#define CLIPPED\n" : "");
    program = std::make_unique<Program>(PathOf(name), definitions, source);
  }
  return *program;
}
