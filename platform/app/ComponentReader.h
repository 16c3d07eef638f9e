#pragma once
// Component settings from content. Each reader applies the keys present onto an existing
// component, so template copies can override single values.
#include "platform/app/JsonIn.h"

namespace vz {

class AudioSource;
class Body;
class Camera;
class Collider;
class Sprite;
class TextLabel;
class UiRect;
class LayerTable;

void readBody(Body& body, const JsonIn& in);
/// `layers` names the collider's own layer, when it has one.
void readCollider(Collider& collider, const JsonIn& in, const LayerTable& layers);
void readSprite(Sprite& sprite, const JsonIn& in);
void readText(TextLabel& text, const JsonIn& in);
void readUi(UiRect& ui, const JsonIn& in);
void readCamera(Camera& camera, const JsonIn& in);
void readAudio(AudioSource& audio, const JsonIn& in);

}  // namespace vz
