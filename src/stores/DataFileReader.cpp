#include "stores/DataFileReader.h"

#include <fstream>
#include <sstream>

#include "kit/WeaponCatalog.h"

namespace tps {

void DataFileReader::Error(const std::string& pointer, const std::string& message) {
  errors_.push_back(fileName_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

bool DataFileReader::Parse(std::string_view text, Json& root) {
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    Error("", std::string("not valid JSON: ") + e.what() + " (fix the syntax at that byte)");
    return false;
  }
  return true;
}

const DataFileReader::Json* DataFileReader::TopList(const Json& root, const char* key) {
  if (!root.is_object() || !root.contains(key) || !root[key].is_array()) {
    Error("", std::string("expected {\"") + key + "\": [ ... ]} at the top level");
    return nullptr;
  }
  for (auto it = root.begin(); it != root.end(); ++it)
    if (it.key() != key)
      Error("/" + it.key(), std::string("unknown key (the file holds only \"") + key + "\")");
  const Json& list = root[key];
  if (list.empty()) Error(std::string("/") + key, "the list is empty (add at least one entry)");
  return &list;
}

void DataFileReader::UnknownKeys(const Json& o, const std::string& at,
                                 std::initializer_list<const char*> known) {
  for (auto it = o.begin(); it != o.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    if (!found) Error(at + "/" + it.key(), "unknown key (check its spelling against docs/stores.md)");
  }
}

bool DataFileReader::IsObject(const Json& o, const std::string& at, const char* example) {
  if (o.is_object()) return true;
  Error(at, std::string("expected an object ") + example + ", got " + o.dump());
  return false;
}

bool DataFileReader::Int(const Json& o, const std::string& at, const char* key, int& out, int min) {
  auto it = o.find(key);
  if (it == o.end()) {
    Error(at, std::string("no \"") + key + "\" (add a whole number of at least " + std::to_string(min) + ")");
    return false;
  }
  if (!it->is_number_integer()) {
    Error(at + "/" + key,
          "expected a whole number, got " + it->dump() + " (write it without quotes or a decimal point)");
    return false;
  }
  long long v = it->get<long long>();
  if (v < min || v > 1000000000LL) {
    Error(at + "/" + key, std::to_string(v) + " is out of range (use a whole number of at least " +
                              std::to_string(min) + ")");
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

bool DataFileReader::Fraction(const Json& o, const std::string& at, const char* key, float& out) {
  auto it = o.find(key);
  if (it == o.end()) return false;
  if (!it->is_number()) {
    Error(at + "/" + key, "expected a number, got " + it->dump() + " (write it without quotes)");
    return false;
  }
  double v = it->get<double>();
  if (v < 0 || v > 1) {
    Error(at + "/" + key, it->dump() + " is out of range (a bar is a fill fraction from 0 to 1)");
    return false;
  }
  out = static_cast<float>(v);
  return true;
}

bool DataFileReader::Text(const Json& o, const std::string& at, const char* key, std::string& out) {
  auto it = o.find(key);
  if (it == o.end()) {
    Error(at, std::string("no \"") + key + "\" (add it as text in double quotes)");
    return false;
  }
  if (!it->is_string() || it->get<std::string>().empty()) {
    Error(at + "/" + key, "expected text, got " + it->dump() + " (write it in double quotes, not empty)");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool DataFileReader::ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

std::filesystem::path DataFileReader::DataFolder() {
  return WeaponCatalog::File().parent_path();
}

}  // namespace tps
