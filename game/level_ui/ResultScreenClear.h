#pragma once
// What a result screen clears away: once a run has ended, no tutorial card, hint dialog, warning
// strip or lesson pointer stays over the celebration or the result panel, and none can open
// later (a card that would come after its delay is switched off with its owner).

namespace bowhold {

class MenuManager;

void ClearHelpForResult(MenuManager& menu);

}  // namespace bowhold
