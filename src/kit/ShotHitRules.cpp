#include "kit/ShotHitRules.h"

#include <map>
#include <memory>

#include "kit/KitHooks.h"

namespace tps {
namespace {

// Looked up by tag only, never walked, so the map's order plays no part in what runs.
using TagRules = std::shared_ptr<KitHooks<const ShotHit&>>;

std::map<std::string, TagRules, std::less<>>& Rules() {
  static std::map<std::string, TagRules, std::less<>> rules;
  return rules;
}

}  // namespace

void ShotHitRules::Add(std::string tag, Rule rule) {
  std::string name = tag;
  Add(std::move(tag), std::move(name), std::move(rule));
}

void ShotHitRules::Add(std::string tag, std::string name, Rule rule) {
  auto it = Rules().find(tag);
  if (it == Rules().end())
    it = Rules().emplace(tag, std::make_shared<KitHooks<const ShotHit&>>("hit rule of tag " + tag)).first;
  it->second->Add(std::move(name), std::move(rule));
}

void ShotHitRules::Remove(std::string_view tag) {
  if (auto it = Rules().find(tag); it != Rules().end()) Rules().erase(it);
}

void ShotHitRules::Clear() {
  Rules().clear();
}

bool ShotHitRules::Has(std::string_view tag) {
  return Rules().find(tag) != Rules().end();
}

void ShotHitRules::Run(const ShotHit& hit) {
  auto it = Rules().find(hit.tag);
  if (it == Rules().end()) return;
  // Held while it runs: a rule may remove its own tag's rules.
  TagRules rules = it->second;
  GameObjectRef struck = hit.contact.gameObject;
  rules->Run([&struck] { return struck ? struck->Path() : std::string("a destroyed object"); }, hit);
}

}  // namespace tps
