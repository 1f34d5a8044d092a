/*
 * Finds its Text if none is set, then rewrites the label only when the balance has changed or the
 * label is empty, sparing needless text updates.
 */
#include "game/shop/CoinCounter.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalValue.h"

namespace bowhold {

void CoinCounter::Refresh() {
    if (!text) text = GetComponent<Text>();
    Text* label = text.get();
    if (!label) return;
    const int coins = GlobalValue::SavedCoins();
    if (coins == shown_ && !label->text.empty()) return;
    shown_ = coins;
    label->text = std::to_string(coins);
}

}  // namespace bowhold
