/*
 * Reads enemy and bullet records from JSON text and refuses a file that breaks a rule. Each entry
 * is first parsed alone, with ranges and choices checked field by field; checks across entries
 * follow once both lists are full, so a record may refer to one further down the file. Failures
 * found here leave through Throw as an EnemyDataError, and the first one ends the load.
 * ShippedRoster keeps one loaded roster for the whole program.
 */
#include "content/enemies/EnemyData.h"

#include <set>

#include "content/LevelData.h"
#include "content/enemies/EnemySounds.h"
#include "content/JsonFields.h"

namespace bowhold::content {
namespace {

// Also handed to the JSON helpers as their failure callback, so the errors they report through it
// have the same type as those raised here.
[[noreturn]] void Throw(const std::string& line) { throw EnemyDataError(line); }

// The position of a name in this list is cast straight to ATTACKTYPE, so the order must follow the
// enum's values.
const std::vector<std::string_view> kAttacks = {"RANGE", "MELEE", "THROW", "NONE"};
// RAGDOLL is left out: a ragdolled body stays shown, so the level would never see it gone.
const std::vector<std::string_view> kDeaths = {"NORMAL", "DESTROY", "BLOWUP"};
// Only the starts that end in a walk toward the fortress: a parachute start stays idle for good
// and a right-walker leaves the field, and either would hold the level open.
const std::vector<std::string_view> kStarts = {"NONE", "BURROWUP", "WALK_LEFT"};
// Positions are cast to SKILL in ReadWitch, so keep this order in step with the enum.
const std::vector<std::string_view> kSkills = {"Restore", "QuickFire", "Summon"};

// Goes through a table instead of a cast because kStarts holds a selection of the starts. Both
// lists must keep the same order, and the index must be a position in kStarts, 0 to 2.
STARTBEHAVIOR StartOf(int index) {
    static const STARTBEHAVIOR kValues[] = {STARTBEHAVIOR::NONE, STARTBEHAVIOR::BURROWUP, STARTBEHAVIOR::WALK_LEFT};
    return kValues[index];
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& n : names)
        if (n == name) return true;
    return false;
}

// Each length falls back to the default in ClipLengths, so an entry that gives only "walk" keeps 1
// s for "idle" and 0.35 s for "hit".
ClipLengths ReadClips(const JsonFields& f) {
    ClipLengths clips;
    if (!f.Has("clips")) return clips;
    const JsonFields c = f.Object("clips", "clips");
    c.Allow({"idle", "walk", "attack", "hit", "die"});
    clips.idle = c.Positive("idle", clips.idle);
    clips.walk = c.Positive("walk", clips.walk);
    clips.attack = c.Positive("attack", clips.attack);
    clips.hit = c.Positive("hit", clips.hit);
    clips.die = c.Positive("die", clips.die);
    return clips;
}

// Checks names at load time, so a misspelt sound stops the load with the field and the name in the
// message.
std::vector<std::string> ReadSoundList(const JsonFields& s, const char* key) {
    std::vector<std::string> names = s.Strings(key);
    for (const std::string& name : names)
        if (!Contains(EnemySoundNames(), name)) s.FailField(key, "names an unknown sound " + QuoteJson(name));
    return names;
}

EnemySounds ReadSounds(const JsonFields& f) {
    EnemySounds sounds;
    if (!f.Has("sounds")) return sounds;
    const JsonFields s = f.Object("sounds", "sounds");
    s.Allow({"die", "dieBlow", "spawn", "attack"});
    sounds.die = ReadSoundList(s, "die");
    sounds.dieBlow = ReadSoundList(s, "dieBlow");
    sounds.spawn = ReadSoundList(s, "spawn");
    sounds.attack = ReadSoundList(s, "attack");
    return sounds;
}

// The flags start out true and a listed effect clears its own, so order and repeats do not matter
// and an empty list leaves the enemy open to all four.
void ReadImmunities(const JsonFields& f, EnemyData& e) {
    for (const std::string& effect : f.Strings("immune")) {
        if (effect == "freeze") e.canBeFreeze = false;
        else if (effect == "poison") e.canBePoison = false;
        else if (effect == "burn") e.canBeBurn = false;
        else if (effect == "shock") e.canBeShock = false;
        else f.FailField("immune", "names an unknown effect " + QuoteJson(effect) + " (freeze, poison, burn, shock)");
    }
}

MinionData ReadMinion(const JsonFields& f) {
    const JsonFields m = f.Object("minion", "minion");
    m.Allow({"enemy", "max", "delayMin", "delayMax"});
    MinionData minion;
    // Kept as plain text here; CheckReferences looks it up later, since the minion's entry may not
    // have been parsed yet.
    minion.enemy = m.String("enemy");
    minion.max = m.Int("max", minion.max, 1);
    minion.delayMin = m.Float("delayMin", minion.delayMin, 0);
    minion.delayMax = m.Float("delayMax", minion.delayMax, 0);
    // Compares the values after defaults are filled in: giving only a "delayMin" of 7 fails
    // against the default "delayMax" of 6. Equal delays pass.
    if (minion.delayMax < minion.delayMin) m.Fail("\"delayMax\" must not be below \"delayMin\"");
    return minion;
}

WitchData ReadWitch(const JsonFields& f) {
    const JsonFields w = f.Object("witch", "witch");
    w.Allow({"rate", "skills", "specialBullet", "giantHand", "cannon", "restoreSkillTime", "restorePercent",
             "summonTime"});
    WitchData witch;
    witch.rate = w.Int("rate", witch.rate, 1);
    for (const std::string& skill : w.Strings("skills")) {
        // Stays -1 when no name matches. "QuickFire" is found at position 1 and becomes the SKILL
        // of value 1. A skill listed twice is stored twice, in file order.
        int index = -1;
        for (size_t i = 0; i < kSkills.size(); ++i)
            if (kSkills[i] == skill) index = static_cast<int>(i);
        if (index < 0) w.FailField("skills", "names an unknown skill " + QuoteJson(skill));
        witch.skills.push_back(static_cast<SKILL>(index));
    }
    if (witch.skills.empty()) w.FailField("skills", "must name at least one skill");
    witch.specialBullet = w.String("specialBullet");
    witch.giantHand = w.String("giantHand");
    witch.cannon = w.String("cannon");
    witch.restoreSkillTime = w.Float("restoreSkillTime", witch.restoreSkillTime, 0);
    witch.restorePercent = w.Float("restorePercent", witch.restorePercent, 0, 100);
    witch.summonTime = w.Float("summonTime", witch.summonTime, 0);
    return witch;
}

// Reads the attack kind first because the default reach and the rule for "bullet" depend on it.
void ReadAttack(const JsonFields& f, EnemyData& e) {
    e.attack = static_cast<ATTACKTYPE>(f.Choice("attack", kAttacks, 1));
    // Replaces the default in EnemyData: without a "reach" field a MELEE enemy gets 1 unit and the
    // other kinds get 5.
    const float defaultReach = e.attack == ATTACKTYPE::MELEE ? 1.0f : 5.0f;
    e.damage = f.Int("damage", e.damage, 0);
    e.reach = f.Positive("reach", defaultReach);
    e.rate = f.Float("rate", e.rate, 0);
    e.bullet = f.String("bullet", "");
    // Together these two tests make a bullet name present exactly when the attack is RANGE, which
    // lets CheckReferences test the name alone.
    if (e.attack == ATTACKTYPE::RANGE && e.bullet.empty()) f.Fail("a RANGE attack needs a \"bullet\"");
    if (e.attack != ATTACKTYPE::RANGE && !e.bullet.empty()) f.FailField("bullet", "is only for RANGE attacks");
    e.volleys = f.Int("volleys", e.volleys, 1);
    e.volleyRate = f.Float("volleyRate", e.volleyRate, 0);
    e.muzzles = f.Int("muzzles", e.muzzles, 0);
    // The call above sets just the lower bound, so the upper one is tested here: 3 passes, 4
    // fails.
    if (e.muzzles > 3) f.FailField("muzzles", "must be at most 3, got " + std::to_string(e.muzzles));
}

EnemyData ParseEnemy(const json& node, size_t index, std::string_view file) {
    // Label for error messages, counted from 1. It is worked out before any field is read, so even
    // an entry that is no object can be reported: the third one without a usable name is "enemy
    // entry 3".
    std::string place = "enemy entry " + std::to_string(index + 1);
    if (node.is_object() && node.contains("name") && node["name"].is_string())
        place = "enemy " + QuoteJson(node["name"].get<std::string>());
    const JsonFields f(node, file, place, Throw);
    f.Allow({"name", "rig", "tint", "size", "fly", "health", "walkSpeed", "killPoint", "killHeadShoot", "attack",
             "damage", "reach", "rate", "bullet", "volleys", "volleyRate", "muzzles", "die", "start", "knockback",
             "immune", "poisonSlow", "chaseDelay", "clips", "sounds", "minion", "witch"});
    EnemyData e;
    e.name = f.String("name");
    e.rig = f.String("rig");
    if (!Contains(EnemyRigNames(), e.rig)) f.FailField("rig", "names an unknown rig " + QuoteJson(e.rig));
    e.tint = f.Colour("tint", e.tint);
    e.size = f.Positive("size", e.size);
    e.fly = f.Float("fly", e.fly, 0, 10);
    e.health = f.Int("health", e.health, 1);
    e.walkSpeed = f.Float("walkSpeed", e.walkSpeed, 0, 20);
    e.killPoint = f.Int("killPoint", e.killPoint, 0);
    e.killHeadShoot = f.Int("killHeadShoot", e.killHeadShoot, 0);
    // ReadAttack passes a fallback for this field, so it is this test that makes it mandatory.
    if (!f.Has("attack")) f.Fail("missing field \"attack\"");
    ReadAttack(f, e);
    // The position in kDeaths is cast as it stands, so that list must match the enum's values; the
    // start below goes through StartOf. The fallbacks 0 and 2 mean NORMAL and WALK_LEFT.
    e.die = static_cast<DIEBEHAVIOR>(f.Choice("die", kDeaths, 0));
    e.start = StartOf(f.Choice("start", kStarts, 2));
    e.knockback = f.Bool("knockback", e.knockback);
    ReadImmunities(f, e);
    e.poisonSlow = f.Float("poisonSlow", e.poisonSlow, 0, 1);
    e.chaseDelay = f.Float("chaseDelay", e.chaseDelay, 0, 60);
    e.clips = ReadClips(f);
    e.sounds = ReadSounds(f);
    // The assignment inside the condition is meant: it records whether the block is present and
    // reads it only then. Without the block the nested record holds defaults, so test the flag
    // before using it.
    if ((e.hasMinion = f.Has("minion"))) e.minion = ReadMinion(f);
    if ((e.hasWitch = f.Has("witch"))) e.witch = ReadWitch(f);
    return e;
}

// Follows the pattern of ParseEnemy. Damage may be 0, but size, speed and lifetime must be above
// zero.
BulletData ParseBullet(const json& node, size_t index, std::string_view file) {
    std::string place = "bullet entry " + std::to_string(index + 1);
    if (node.is_object() && node.contains("name") && node["name"].is_string())
        place = "bullet " + QuoteJson(node["name"].get<std::string>());
    const JsonFields f(node, file, place, Throw);
    f.Allow({"name", "art", "tint", "size", "speed", "damage", "timeToLive"});
    BulletData b;
    b.name = f.String("name");
    b.art = f.String("art");
    b.tint = f.Colour("tint", b.tint);
    b.size = f.Positive("size", b.size);
    b.speed = f.Positive("speed", b.speed);
    b.damage = f.Int("damage", b.damage, 0);
    b.timeToLive = f.Positive("timeToLive", b.timeToLive);
    return b;
}

// For checks made after parsing, when no JsonFields is at hand to add the file and entry to the
// message.
[[noreturn]] void FailAt(std::string_view file, const std::string& place, const std::string& problem) {
    Throw(std::string(file) + ": " + place + ": " + problem);
}

std::string EnemyPlace(const EnemyData& e) { return "enemy " + QuoteJson(e.name); }

// Names that records refer to must be entries of the same file, of the right kind.
void CheckReferences(const EnemyRoster& roster, std::string_view file) {
    // Needs both lists complete. Only existence is checked, through the same lookups other code
    // can use.
    for (const EnemyData& e : roster.enemies) {
        if (!e.bullet.empty() && !roster.FindBullet(e.bullet))
            FailAt(file, EnemyPlace(e), "field \"bullet\" names an unknown bullet " + QuoteJson(e.bullet));
        if (e.hasMinion && !roster.FindEnemy(e.minion.enemy))
            FailAt(file, EnemyPlace(e), "minion names an unknown enemy " + QuoteJson(e.minion.enemy));
        // Everything below this line applies to witches alone.
        if (!e.hasWitch) continue;
        if (e.attack != ATTACKTYPE::RANGE) FailAt(file, EnemyPlace(e), "the witch's skills need a RANGE attack");
        if (!roster.FindBullet(e.witch.specialBullet))
            FailAt(file, EnemyPlace(e), "witch names an unknown bullet " + QuoteJson(e.witch.specialBullet));
        // Both are enemy entries, unlike the special bullet above; looping over pointers avoids
        // copying the strings.
        for (const std::string* name : {&e.witch.giantHand, &e.witch.cannon})
            if (!roster.FindEnemy(*name)) FailAt(file, EnemyPlace(e), "witch names an unknown enemy " + QuoteJson(*name));
    }
}

// One set serves both lists, so a bullet may not take an enemy's name either. The lookups return
// the first match, so a second entry of the same name could never be found.
void CheckUnique(const EnemyRoster& roster, std::string_view file) {
    std::set<std::string> seen;
    for (const EnemyData& e : roster.enemies)
        if (!seen.insert(e.name).second) FailAt(file, EnemyPlace(e), "defined twice");
    for (const BulletData& b : roster.bullets)
        if (!seen.insert(b.name).second) FailAt(file, "bullet " + QuoteJson(b.name), "defined twice");
}

// Gathers all the absent names before failing, so a single message lists them together, separated
// by commas.
void CheckRoster(const EnemyRoster& roster, std::string_view file) {
    std::string missing;
    for (const std::string& name : RequiredEnemyNames())
        if (!roster.FindEnemy(name)) missing += (missing.empty() ? "" : ", ") + QuoteJson(name);
    for (const std::string& name : RequiredBulletNames())
        if (!roster.FindBullet(name)) missing += (missing.empty() ? "" : ", ") + QuoteJson(name);
    if (!missing.empty()) Throw(std::string(file) + ": missing templates: " + missing);
}

// A missing list counts as empty, while a present value of another type, null included, is an
// error. The result refers into root or to the static empty array, so root must outlive its use.
const json& ReadList(const json& root, const char* key, std::string_view file) {
    static const json kEmpty = json::array();
    auto it = root.find(key);
    if (it == root.end()) return kEmpty;
    if (!it->is_array()) Throw(std::string(file) + ": field \"" + key + "\" must be an array");
    return *it;
}

}  // namespace

// Exact match in file order, or null when there is none. The pointer aims into the vector, so
// adding or removing entries can invalidate it.
const EnemyData* EnemyRoster::FindEnemy(std::string_view name) const {
    for (const EnemyData& e : enemies)
        if (e.name == name) return &e;
    return nullptr;
}

const BulletData* EnemyRoster::FindBullet(std::string_view name) const {
    for (const BulletData& b : bullets)
        if (b.name == name) return &b;
    return nullptr;
}

EnemyRoster ParseEnemyRoster(std::string_view text, std::string_view fileName, bool requireRoster) {
    const json root = ParseDataJson(text, fileName, Throw);
    JsonFields(root, fileName, "", Throw).Allow({"enemies", "bullets"});
    EnemyRoster roster;
    const json& enemies = ReadList(root, "enemies", fileName);
    for (size_t i = 0; i < enemies.size(); ++i) roster.enemies.push_back(ParseEnemy(enemies[i], i, fileName));
    const json& bullets = ReadList(root, "bullets", fileName);
    for (size_t i = 0; i < bullets.size(); ++i) roster.bullets.push_back(ParseBullet(bullets[i], i, fileName));
    // Uniqueness goes first so that each name the next check looks up stands for one entry. The
    // check for required names is optional, which lets a smaller file load.
    CheckUnique(roster, fileName);
    CheckReferences(roster, fileName);
    if (requireRoster) CheckRoster(roster, fileName);
    return roster;
}

EnemyRoster LoadEnemyRoster(const std::filesystem::path& file, bool requireRoster) {
    // The full path doubles as the label in error messages.
    const std::string name = file.string();
    return ParseEnemyRoster(ReadDataFile(file, name, Throw), name, requireRoster);
}

const EnemyRoster& ShippedRoster() {
    // Built on the first call. If loading throws, the static stays unset and the next call tries
    // again.
    static const EnemyRoster roster = LoadEnemyRoster(DataDir() / "enemies.json");
    return roster;
}

}  // namespace bowhold::content
