/*
 * Turns the defence JSON into a DefenceData and rejects bad input with a DefenceDataError.
 * ParseDefence parses the text, limits the top-level keys, and hands each section to a small
 * parser that reads its fields over the defaults already in the struct. Reader adds points and a
 * default number range to the shared JsonFields checks. The first problem throws, so a caller gets
 * either a complete result or none.
 */
#include "content/defence/DefenceData.h"

#include <cmath>

#include "content/JsonFields.h"

namespace bowhold::content {
namespace {

constexpr float kFar = 1000;  // no position of the battlefield lies further out

// Passed to the JSON helpers as their way to fail. It never returns, and the code after a failed
// check counts on that.
[[noreturn]] void Throw(const std::string& line) { throw DefenceDataError(line); }

// Reads one JSON object. The file and place given here go to JsonFields along with the failure
// function, so a section's parser names them just once.
class Reader {
public:
    Reader(const json& node, std::string_view file, std::string place) : f_(node, file, std::move(place), Throw) {}

    const JsonFields& fields() const { return f_; }

    // A missing key keeps the fallback, but a key that is present with the wrong shape is an error
    // and does not fall back.
    Vector2 Point(const char* key, Vector2 fallback) const {
        const json* v = f_.Find(key);
        if (!v) return fallback;
        return ToPoint(*v, key);
    }
    Vector3 Point3(const char* key, Vector3 fallback) const {
        const json* v = f_.Find(key);
        if (!v) return fallback;
        const bool ok = v->is_array() && v->size() == 3 && (*v)[0].is_number() && (*v)[1].is_number() &&
                        (*v)[2].is_number();
        if (!ok) f_.FailField(key, "must be [x, y, z], got " + v->dump());
        return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
    }
    // A missing key gives an empty list; a caller that needs a certain number has to check the
    // size itself.
    std::vector<Vector2> Points(const char* key) const {
        const json* v = f_.Find(key);
        if (!v) return {};
        if (!v->is_array()) f_.FailField(key, "must be a list of [x, y], got " + v->dump());
        std::vector<Vector2> out;
        for (const json& p : *v) out.push_back(ToPoint(p, key));
        return out;
    }
    // Without explicit limits a number must lie within -1000 to 1000. A caller that passes just a
    // minimum of 0, as for damage, still has the upper limit of 1000.
    float Number(const char* key, float fallback, float min = -kFar, float max = kFar) const {
        return f_.Float(key, fallback, min, max);
    }

private:
    Vector2 ToPoint(const json& v, const char* key) const {
        // The array and size tests come first so that the indexing after them is valid, and the
        // range is tested as double before the values are narrowed to float. A coordinate of
        // exactly 1000 passes and 1000.5 fails.
        const bool ok = v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
                        std::fabs(v[0].get<double>()) <= kFar && std::fabs(v[1].get<double>()) <= kFar;
        if (!ok) f_.FailField(key, "must be [x, y] within the battlefield, got " + v.dump());
        return {v[0].get<float>(), v[1].get<float>()};
    }

    JsonFields f_;
};

// Reads the fields that archers, cannons and weapons have in common. It does not limit the keys,
// because the allowed set differs between its callers.
void ReadShot(const Reader& r, ShooterData& s) {
    s.damageMin = r.Number("damageMin", s.damageMin, 0);
    s.damageMax = r.Number("damageMax", s.damageMax, 0);
    // Compares the values after defaults are applied, so a file that gives just one of them can
    // fail against the other's default: a minimum of 10 with a \"damageMax\" of 8 is refused,
    // while equal values pass.
    if (s.damageMax < s.damageMin) r.fields().Fail("\"damageMax\" must not be below \"damageMin\"");
    s.shootRate = r.Number("shootRate", s.shootRate, 0.05f, 60);
    s.force = r.Number("force", s.force, 0.1f, 100);
    s.gravityScale = r.Number("gravityScale", s.gravityScale, 0, 20);
}

// The last parameter arrives holding the defaults and is returned with the file's values laid over
// them.
ShooterData ParseWeapon(const json& node, std::string_view file, const std::string& place, ShooterData s) {
    Reader r(node, file, place);
    r.fields().Allow({"ball", "position", "damageMin", "damageMax", "shootRate", "force", "gravityScale"});
    s.ball = r.fields().String("ball", s.ball);
    s.position = r.Point("position", s.position);
    ReadShot(r, s);
    return s;
}

std::vector<ShooterData> ParseWeapons(const Reader& root, const char* key, std::string_view file, size_t count) {
    const json* list = root.fields().Find(key);
    // The null test must come first, and the loop below relies on FailField throwing, since it
    // reads through the pointer.
    if (!list || !list->is_array() || list->size() != count)
        root.fields().FailField(key, "must be a list of " + std::to_string(count) + " weapons");
    std::vector<ShooterData> out;
    // Places are counted from 1 for the reader of a message, so the first entry is \"weapons 1\".
    // The empty braces start each entry from ShooterData's own defaults and not from the
    // \"cannon\" section.
    for (size_t i = 0; i < list->size(); ++i)
        out.push_back(ParseWeapon((*list)[i], file, std::string(key) + " " + std::to_string(i + 1), {}));
    return out;
}

void ParseFortress(const json& node, std::string_view file, FortressData& d) {
    Reader r(node, file, "fortress");
    r.fields().Allow({"maxHealth", "position", "size", "shakeAmount"});
    // Passes its own upper limit of ten million, as the usual 1000 would be too low for health.
    d.maxHealth = r.Number("maxHealth", d.maxHealth, 1, 1e7f);
    d.position = r.Point("position", d.position);
    d.size = r.Point("size", d.size);
    // Point accepts zero and negative coordinates, so the size needs this extra test.
    if (d.size.x <= 0 || d.size.y <= 0) r.fields().FailField("size", "must be positive");
    d.shakeAmount = r.Number("shakeAmount", d.shakeAmount, 0, 2);
}

void ParseArcher(const json& node, std::string_view file, ArcherData& d) {
    Reader r(node, file, "archer");
    // The shot fields are shared with the cannons, but \"ball\" and \"position\" are left out of
    // the list: the archers' places come from the separate \"archers\" list.
    r.fields().Allow({"damageMin", "damageMax", "shootRate", "force", "gravityScale", "stepCheck", "stepAngle", "scale",
                      "poisonTime", "poisonDamagePerSec", "freezeTime"});
    ReadShot(r, d.shot);
    d.stepCheck = r.Number("stepCheck", d.stepCheck, 0.01f, 10);
    d.stepAngle = r.Number("stepAngle", d.stepAngle, 0.01f, 45);
    d.scale = r.Number("scale", d.scale, 0.1f, 5);
    d.poisonTime = r.Number("poisonTime", d.poisonTime, 0, 60);
    d.poisonDamagePerSec = r.Number("poisonDamagePerSec", d.poisonDamagePerSec, 0);
    d.freezeTime = r.Number("freezeTime", d.freezeTime, 0, 60);
}

// Returns the defaults overlaid with the file's values. Equal ends are refused too, so from 3 to 3
// fails and a parsed zone has a width above zero.
ZoneData ParseZone(const json& node, std::string_view file, const char* place, ZoneData z) {
    Reader r(node, file, place);
    r.fields().Allow({"fromX", "toX", "height"});
    z.fromX = r.Number("fromX", z.fromX);
    z.toX = r.Number("toX", z.toX);
    z.height = r.Number("height", z.height, 0.1f);
    if (z.toX <= z.fromX) r.fields().Fail("\"toX\" must lie right of \"fromX\"");
    return z;
}

void ParseBomb(const json& node, std::string_view file, BombData& d) {
    Reader r(node, file, "bomb");
    r.fields().Allow({"damage", "rest", "radius", "mass"});
    d.damage = r.fields().Int("damage", d.damage, 0);
    d.rest = r.Point("rest", d.rest);
    d.radius = r.Number("radius", d.radius, 0.05f, 3);
    d.mass = r.Number("mass", d.mass, 0.01f, 100);
}

// The zone's fields lie beside the damages and mounts in one object, so they are read here one by
// one; ParseZone would apply its own, shorter list of keys to the same node.
void ParseGuns(const json& node, std::string_view file, GunsData& d) {
    Reader r(node, file, "guns");
    r.fields().Allow({"fireDamage", "eletricDamage", "fromX", "toX", "height", "fireGun", "eletricGun"});
    d.fireDamage = r.fields().Int("fireDamage", d.fireDamage, 0);
    d.eletricDamage = r.fields().Int("eletricDamage", d.eletricDamage, 0);
    d.zone.fromX = r.Number("fromX", d.zone.fromX);
    d.zone.toX = r.Number("toX", d.zone.toX);
    d.zone.height = r.Number("height", d.zone.height, 0.1f);
    if (d.zone.toX <= d.zone.fromX) r.fields().Fail("\"toX\" must lie right of \"fromX\"");
    d.fireGun = r.Point("fireGun", d.fireGun);
    d.eletricGun = r.Point("eletricGun", d.eletricGun);
}

// Holds its zone flat as well, with the same rule that the right end lies beyond the left.
void ParseRain(const json& node, std::string_view file, RainData& d) {
    Reader r(node, file, "arrowRain");
    r.fields().Allow({"damage", "fromX", "toX", "height", "rate"});
    d.damage = r.Number("damage", d.damage, 0);
    d.zone.fromX = r.Number("fromX", d.zone.fromX);
    d.zone.toX = r.Number("toX", d.zone.toX);
    d.zone.height = r.Number("height", d.zone.height, 0.1f);
    if (d.zone.toX <= d.zone.fromX) r.fields().Fail("\"toX\" must lie right of \"fromX\"");
    d.rate = r.Number("rate", d.rate, 0, 10000);
}

void ParseShake(const json& node, std::string_view file, ShakeData& d) {
    Reader r(node, file, "shake");
    r.fields().Allow({"strength", "time", "decay"});
    d.strength = r.Point3("strength", d.strength);
    d.time = r.Number("time", d.time, 0, 10);
    d.decay = r.Number("decay", d.decay, 0, 1);
}

// Makes a section compulsory, although fields inside it may be left out and keep their defaults.
// The reference points into the parsed document, which must outlive its use.
const json& Section(const JsonFields& root, const char* key) {
    const json* node = root.Find(key);
    if (!node) root.FailField(key, "is missing");
    return *node;
}

}  // namespace

// The document stays alive as a local for the whole parse, and the result is built up in one
// struct that is returned at the end.
DefenceData ParseDefence(std::string_view text, std::string_view fileName) {
    const json root = ParseDataJson(text, fileName, Throw);
    const Reader r(root, fileName, "");
    const JsonFields& f = r.fields();
    f.Allow({"fortress", "archer", "archers", "cannon", "cannons", "weapons", "superWeapons", "bomb", "sensor",
             "fireZone", "poisonZone", "guns", "arrowRain", "shake"});
    DefenceData d;
    ParseFortress(Section(f, "fortress"), fileName, d.fortress);
    ParseArcher(Section(f, "archer"), fileName, d.archer);
    d.archers = r.Points("archers");
    // An absent list arrives here empty and fails the same test as one of the wrong length.
    if (d.archers.size() != 5) f.FailField("archers", "must hold the places of five archers");
    d.cannon = ParseWeapon(Section(f, "cannon"), fileName, "cannon", d.cannon);
    // Tested after the defaults are merged, so it catches both a missing ball and one given as an
    // empty string.
    if (d.cannon.ball.empty()) f.FailField("cannon", "needs a \"ball\"");
    // Any number of cannon places is accepted, none included, whereas the two weapon lists must
    // have exactly 4 and 2 entries.
    d.cannons = r.Points("cannons");
    d.weapons = ParseWeapons(r, "weapons", fileName, 4);
    d.superWeapons = ParseWeapons(r, "superWeapons", fileName, 2);
    ParseBomb(Section(f, "bomb"), fileName, d.bomb);
    d.sensor = ParseZone(Section(f, "sensor"), fileName, "sensor", d.sensor);
    d.fireZone = ParseZone(Section(f, "fireZone"), fileName, "fireZone", d.fireZone);
    d.poisonZone = ParseZone(Section(f, "poisonZone"), fileName, "poisonZone", d.poisonZone);
    ParseGuns(Section(f, "guns"), fileName, d.guns);
    ParseRain(Section(f, "arrowRain"), fileName, d.arrowRain);
    ParseShake(Section(f, "shake"), fileName, d.shake);
    return d;
}

// Messages carry the bare file name and not the whole path.
DefenceData LoadDefence(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return ParseDefence(ReadDataFile(file, name, Throw), name);
}

// Loads on the first call and returns the same object from then on. If loading throws, the static
// stays unset and the next call tries again.
const DefenceData& ShippedDefence() {
    static const DefenceData data = LoadDefence(DataDir() / "defence.json");
    return data;
}

}  // namespace bowhold::content
