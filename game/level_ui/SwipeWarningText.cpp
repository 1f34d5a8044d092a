/*
 * Copies the line picked by the archer manager's current swipeRefusal into the label, on enable
 * and again every frame, writing only when the words differ.
 */
#include "game/level_ui/SwipeWarningText.h"

#include "engine/ui/Text.h"

namespace bowhold {

void SwipeWarningText::OnEnable() { Refresh(); }

void SwipeWarningText::Update() { Refresh(); }

void SwipeWarningText::Refresh() {
    const ArcherManager* archers = ArcherManager::Instance;
    Text* text = label.get();
    if (!archers || !text) return;
    const std::string& line = lines[static_cast<size_t>(archers->swipeRefusal)];
    if (!line.empty() && text->text != line) text->text = line;
}

}  // namespace bowhold
