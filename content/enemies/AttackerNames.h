#pragma once
// The names the player reads for attackers whose roster name is a code: each boss by its
// template (the banner over its health bar says it in capitals, the epic cards as it stands), and
// the other coded kinds by the rig they are drawn with.

#include <span>
#include <string_view>

#include "engine/Phrase.h"

namespace bowhold::content {

struct AttackerName {
    std::string_view key;  // a boss's template name, or a rig
    Phrase name;
};

std::span<const AttackerName> BossNames();
std::span<const AttackerName> KindNames();
// The boss's name, or null for a template without one.
const Phrase* BossName(std::string_view templateName);
// The name of the coded kinds drawn with that rig, or null.
const Phrase* KindName(std::string_view rig);

}  // namespace bowhold::content
