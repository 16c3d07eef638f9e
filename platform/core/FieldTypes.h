#pragma once
// The value types of behaviour fields that are not plain numbers or text, for behaviour
// headers: a behaviour's .cpp includes Fields.h to declare its table.
#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Life.h"
#include "platform/core/Math.h"

namespace vz {

class AudioSource;
class TextLabel;
class Sprite;
class Animator;
class Body;
class Button;
class Object;

/// The name of a template to spawn (checked by the loader, looked up at spawn).
struct TemplateRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
};

enum class Access { Public, Private };

}  // namespace vz
