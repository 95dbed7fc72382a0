/*
 * Keeps one list of pointers for each component type, and the overloads pick the list by the
 * pointer's type. The lists own nothing, so a component has to be removed before its memory goes.
 * The getters hand out the live list itself: adding or removing a component while looping over its
 * list breaks the loop. There is no lock, so calls belong on one thread.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

namespace tps {
namespace {

// A static inside the function is built at first use, whatever order the program's other statics
// start in.
template <class T>
std::vector<T*>& List() {
  static std::vector<T*> list;
  return list;
}

template <class T>
void AddTo(T* item) {
  auto& list = List<T>();
  // A second Add keeps the first place, so one Remove is enough.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void RemoveFrom(T* item) {
  auto& list = List<T>();
  // Scenes are torn down newest first, so the search starts at the back.
  auto it = std::find(list.rbegin(), list.rend(), item);
  // A reverse iterator's base is one element further on, hence the step: in [A, B, C], finding B
  // has its base at C, and the next one's base is B. An item not in the list is ignored, so
  // disabling and then destroying works.
  if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

void RenderRegistry::Add(MeshRenderer* renderer) {
  AddTo(renderer);
}
void RenderRegistry::Add(Camera* camera) {
  AddTo(camera);
}
void RenderRegistry::Add(Light* light) {
  AddTo(light);
}
void RenderRegistry::Add(ParticleEmitter* emitter) {
  AddTo(emitter);
}
void RenderRegistry::Add(ScreenFilter* filter) {
  AddTo(filter);
}
void RenderRegistry::Add(SkinnedMeshRenderer* renderer) {
  AddTo(renderer);
}
void RenderRegistry::Remove(MeshRenderer* renderer) {
  RemoveFrom(renderer);
}
void RenderRegistry::Remove(Camera* camera) {
  RemoveFrom(camera);
}
void RenderRegistry::Remove(Light* light) {
  RemoveFrom(light);
}
void RenderRegistry::Remove(ParticleEmitter* emitter) {
  RemoveFrom(emitter);
}
void RenderRegistry::Remove(ScreenFilter* filter) {
  RemoveFrom(filter);
}
void RenderRegistry::Add(ContactShade* shade) {
  AddTo(shade);
}
void RenderRegistry::Remove(ContactShade* shade) {
  RemoveFrom(shade);
}
void RenderRegistry::Remove(SkinnedMeshRenderer* renderer) {
  RemoveFrom(renderer);
}

const std::vector<MeshRenderer*>& RenderRegistry::Renderers() {
  return List<MeshRenderer>();
}
const std::vector<Camera*>& RenderRegistry::Cameras() {
  return List<Camera>();
}
const std::vector<Light*>& RenderRegistry::Lights() {
  return List<Light>();
}
const std::vector<ParticleEmitter*>& RenderRegistry::Emitters() {
  return List<ParticleEmitter>();
}
const std::vector<ScreenFilter*>& RenderRegistry::Filters() {
  return List<ScreenFilter>();
}
const std::vector<ContactShade*>& RenderRegistry::ContactShades() {
  return List<ContactShade>();
}
const std::vector<SkinnedMeshRenderer*>& RenderRegistry::SkinnedRenderers() {
  return List<SkinnedMeshRenderer>();
}

}  // namespace tps
