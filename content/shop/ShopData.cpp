/*
 * Reads the shop's numbers in two steps, so that a bad file cannot leave a GameMode half changed.
 * Parse checks the whole text and collects the values in a ShopNumbers, and only then does Apply
 * copy them into the GameMode. Both walk kPrices, whose order links a parsed price to its field.
 * CreateGameMode runs the same steps on an object kept inactive until its numbers and sound are
 * set.
 */
#include "content/shop/ShopData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "content/JsonFields.h"
#include "content/LevelData.h"
#include "content/audio/ContentSounds.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "game/services/Analytics.h"
#include "game/services/GameMode.h"

namespace bowhold::content {
namespace {

// Handed to the JSON readers as their way to fail, so what they report arrives as the
// LevelDataError that CreateGameMode catches.
[[noreturn]] void Throw(const std::string& line) { throw LevelDataError(line); }

// Pairs each key in the file with the field it fills. A new price needs one entry here, and from
// then on the file must contain that key. The keys have to match the file letter for letter,
// "upgradeLongShootrice" included.
constexpr std::pair<const char*, int GameMode::*> kPrices[] = {
    {"doubleArrowPrice", &GameMode::doubleArrowPrice},
    {"tripleArrowPrice", &GameMode::tripleArrowPrice},
    {"poisonArrowPrice", &GameMode::poisonArrowPrice},
    {"freezeArrowPrice", &GameMode::freezeArrowPrice},
    {"upgradeFortressPrice", &GameMode::upgradeFortressPrice},
    {"upgradeLongShootrice", &GameMode::upgradeLongShootrice},
    {"upgradeArcherPrice", &GameMode::upgradeArcherPrice},
    {"upgradeCannonPrice", &GameMode::upgradeCannonPrice},
    {"specialFirePrice", &GameMode::specialFirePrice},
    {"specialDamagePrice", &GameMode::specialDamagePrice},
    {"specialShieldPrice", &GameMode::specialShieldPrice},
    {"specialSlowPrice", &GameMode::specialSlowPrice},
    {"isIncreasesFirePrice", &GameMode::isIncreasesFirePrice},
    {"epicPoisonCloudPrice", &GameMode::epicPoisonCloudPrice},
    {"epicFireWeaponPrice", &GameMode::epicFireWeaponPrice},
    {"epicLightningWeaponPrice", &GameMode::epicLightningWeaponPrice},
};

}  // namespace

namespace {

struct ShopNumbers {
    std::vector<int> prices;  // in the order of kPrices
    int watchVideoAdRewarded = 0;
    std::string rewardAdsId;
};

// Only reads `defaults`, which supplies the two values that the file may omit; prices have no such
// fallback.
ShopNumbers Parse(std::string_view text, std::string_view fileName, const GameMode& defaults) {
    ShopNumbers n;
    const json root = ParseDataJson(text, fileName, Throw);
    const JsonFields f(root, fileName, "", Throw);
    f.Allow({"prices", "watchVideoAdRewarded", "rewardAdsId"});
    const json* prices = f.Find("prices");
    if (!prices) f.FailField("prices", "is missing");
    const JsonFields p(*prices, fileName, "prices: ", Throw);
    std::vector<std::string_view> names;
    for (const auto& [name, field] : kPrices) names.emplace_back(name);
    for (const auto& [name, field] : kPrices) {
        // Checked first, because Int would otherwise quietly give a missing price its default of 0
        // and the item would be free.
        if (!p.Has(name)) p.FailField(name, "is missing");
        n.prices.push_back(p.Int(name, 0, 0));
    }
    // Catches the opposite mistake: a misspelt or leftover key fails with its name instead of
    // being ignored.
    for (auto it = prices->begin(); it != prices->end(); ++it)
        if (std::find(names.begin(), names.end(), it.key()) == names.end()) p.FailField(it.key().c_str(), "is not a price of the shop");
    n.watchVideoAdRewarded = f.Int("watchVideoAdRewarded", defaults.watchVideoAdRewarded, 0);
    n.rewardAdsId = f.String("rewardAdsId", defaults.rewardAdsId);
    return n;
}

void Apply(const ShopNumbers& n, GameMode& mode) {
    // prices[i] belongs to kPrices[i], since Parse pushed one value per entry in that order.
    for (size_t i = 0; i < std::size(kPrices); ++i) mode.*kPrices[i].second = n.prices[i];
    mode.watchVideoAdRewarded = n.watchVideoAdRewarded;
    mode.rewardAdsId = n.rewardAdsId;
}

}  // namespace

void ParseShopData(std::string_view text, std::string_view fileName, GameMode& mode) {
    // Parse has to return before Apply starts, so when it throws `mode` has not been touched.
    Apply(Parse(text, fileName, mode), mode);
}

GameObject* CreateGameMode() {
    const std::filesystem::path file = DataDir() / "shop.json";
    std::ifstream in(file, std::ios::binary);
    // The file is opened and read before the object is created, so this failure leaves nothing to
    // clean up.
    if (!in) throw LevelDataError(file.filename().string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();

    GameObject* obj = GameObject::Create("GameMode");
    obj->SetActive(false);  // Awake sees the numbers
    auto* mode = obj->AddComponent<GameMode>();
    ShopNumbers numbers;
    try {
        numbers = Parse(text.str(), file.filename().string(), *mode);
    } catch (const LevelDataError&) {
        // The object already exists here, so it is destroyed before the same error goes on to the
        // caller.
        Runtime::Current().Destroy(obj, 0);
        throw;
    }
    Apply(numbers, *mode);
    mode->soundReward = Sounds().reward;
    obj->AddComponent<Analytics>();
    obj->SetActive(true);
    return obj;
}

}  // namespace bowhold::content
